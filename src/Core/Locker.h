#pragma once
// Blocks the player's input while something must not be interrupted: a request
// waiting for its answer, a tutorial step, a purchase, a window opening. It sits
// on the full-screen blocking layer of the HUD; each holder locks it under a key
// of its own, and the layer is up while any key is held and the locker is enabled.
// Keys are not counted: holders of the same key share one lock. Main thread only.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

class UserMap;

class Locker : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_KEY = "def";

    void Lock(std::string_view key = DEFAULT_KEY);
    // `force` is accepted for callers that pass it; a key is always released at once.
    void Unlock(std::string_view key = DEFAULT_KEY, bool force = false);
    bool IsLocked() const;
    // Whether the key is held, enabled or not; never for an empty key.
    bool IsLockedByKey(std::string_view key) const;
    // Drops every key; called when a map has finished loading (the map is not used).
    void ClearAllLocks(const UserMap* userMap = nullptr);

    // The locker's own switch (the exit dialog turns it off so the layer cannot
    // cover it); it hides the component's enabled flag on purpose.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

protected:
    // Listens for finished map loads, which drop every key whoever held it.
    void Awake() override;
    // Game::Locker forgets a locker that goes.
    void OnDestroy() override;

private:
    // The layer's object is active exactly when the locker is locked.
    void UpdateLayer();

    std::vector<std::string> _lockedByKey;
    bool _enabled = true;
    engine::Disposable _mapLoaded;
};
