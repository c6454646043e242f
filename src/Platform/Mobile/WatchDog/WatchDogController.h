#pragma once
// The application-not-responding watchdog of the game. None runs until the
// server asks for one; from then on it gets every log line.

#include "Platform/Mobile/WatchDog/VTROWatchDog.h"

#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

class WatchDogController {
public:
    virtual ~WatchDogController() = default;

    // Adds the watchdog to the game's main object and starts it with the report
    // address of this player, network, version and system.
    void InitWatchDog(std::int32_t timeoutInterval);
    static std::string ReportUrl();

    // Null until InitWatchDog.
    engine::Handle<VTROWatchDog> WatchDog;
};
