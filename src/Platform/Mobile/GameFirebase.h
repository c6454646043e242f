#pragma once
// The one gate to the Firebase service: the notifications and the Firebase
// analytics wait on it. The first Init checks the SDK (unless the server
// switched Firebase off for the player); its outcome stands for the whole run.

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class GameFirebase {
public:
    static GameFirebase& Instance();

    // Resolved once Firebase is ready; rejected for the rest of the run when
    // the SDK is unavailable or the server disabled it.
    engine::Promise<void> Init();

    bool IsInitialized = false;

    // Forgets the run's outcome (tests).
    static void Reset();

private:
    GameFirebase() = default;
    void OnChecked(const std::string& status);

    std::optional<engine::Promise<void>> _initPromise;
    std::string _dependencyStatus = "UnavailableOther";
};
