#pragma once
// Breaks a story object for its component: with a walk, the character goes up
// to the object and the object jumps; without, it only calls back. It runs
// only on an object that takes taps, is not removed and that the player can
// pay for with story energy, and ends by calling back with the energy allowed:
// the smaller of the object's clicks left and the player's story energy. The
// object holds the lock key "go_to_and_crush" while the command runs.

#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "Core/Ads/AdOptions.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

class MapObjectStory;

class StoryCrushCommand : public RoleCommandBase {
public:
    static constexpr const char* LOCK_KEY = "go_to_and_crush";
    static constexpr float JUMP_TIME = 0.3f;

    // Takes the energy allowed; a pending promise holds the command until it settles.
    using OnCompleteDelegate = std::function<engine::Promise<void>(int)>;

    StoryCrushCommand(BaseCommandController& controller, MapObjectStory& mapObject, bool needGo,
        OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions);

    const IsoObject* Target() const override;
    int Priority() const override { return 1; }
    bool CanExecute() const override;
    // The smaller of the object's clicks left and the player's story energy.
    int CountLeft() const;

    const std::optional<AdOptions>& Options() const { return _adOptions; }

protected:
    void Execute() override;

private:
    engine::Promise<void> Go() const;
    engine::Promise<void> StartCrash() const;
    void SetLock(bool locked) const;

    engine::Handle<MapObjectStory> _mapObject;
    bool _needGo;
    OnCompleteDelegate _onComplete;
    std::optional<AdOptions> _adOptions;
};
