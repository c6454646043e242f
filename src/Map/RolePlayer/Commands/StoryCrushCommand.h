#pragma once
// Breaks a story object for its component. With a walk, the character goes
// up to the object (or is put on the nearest free cell around it, faded out
// and in), turns to it and plays its tool animation with the tool's sound
// while the object jumps; without, it only calls back. Either way the object
// holds the lock key "go_to_and_crush" from the first step to the last, also
// when a step fails, and the callback gets the taps allowed: the smaller of
// the object's taps left and the player's story energy. Containers come
// before lockers, lockers before the rest.

#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "Core/Ads/AdOptions.h"
#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

class MapObjectStory;

class StoryCrushCommand : public RoleCommandBase {
public:
    static constexpr const char* LOCK_KEY = "go_to_and_crush";
    static constexpr float JUMP_TIME = 0.3f;
    static constexpr float FADE_TIME = 0.3f;

    // Takes the taps allowed; a pending promise holds the command until it settles.
    using OnCompleteDelegate = std::function<engine::Promise<void>(int)>;

    StoryCrushCommand(BaseCommandController& controller, MapObjectStory& mapObject, bool needGo,
        OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions);

    const void* Target() const override;
    std::string Name() const override { return "exp_crash"; }
    int Priority() const override;
    bool CanExecute() const override;
    int CountLeft() const;
    const std::optional<AdOptions>& Options() const { return _adOptions; }
    // The sound of a tool animation; empty for none.
    static std::string ToolSound(const std::string& playerAnim);

protected:
    void Execute() override;

private:
    engine::Promise<void> Go() const;
    engine::Promise<void> StartCrash() const;
    // The nearest free cell around the object's inside area; none without one.
    std::optional<IsoCell> NearestFreeCell() const;
    std::string PlayerAnim() const;
    void SetLock(bool locked) const;

    engine::Handle<MapObjectStory> _mapObject;
    bool _needGo;
    OnCompleteDelegate _onComplete;
    std::optional<AdOptions> _adOptions;
};
