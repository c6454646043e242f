#pragma once
// An obstacle the farm starts with (tree, stump, rock, swamp) that the player
// clears with the tools its level asks for, with story energy or after an
// advert. Each way plays a short removal animation; the model's server command
// is held back until that animation is over, or until it fails or the object goes.

#include "Map/MapObject.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"

#include <string>

class AdOptions;

class MapObjectPresetRemovable : public MapObject {
public:
    static constexpr const char* ENERGY_TOOL = "Energy";

    engine::Event<> OnFinishRemove;
    // Settles once every removal started so far has released its server command.
    static engine::Promise<void> RemovingPromise;

    bool IsFunctional() const override { return true; }
    // The scene's loader placeholder, while the art reloads.
    engine::GameObject* OnReloadContent() override;
    void OnClick() override;
    void PlaySoundOnClick() override;

    // With the level's tool items; false, starting nothing, when the model refuses.
    bool Remove();
    bool RemoveForEnergy();
    bool RemoveForAdvert(const AdOptions& adOptions);
    void OnFinishRemoveAction();
    // The removal animation of the tool; resolves once it completes or is stopped.
    engine::Promise<void> ObjectAnimation(const std::string& itemModelId, float yCoord);
    void PlaySoundRemove(const std::string& itemModelId);

    // To turn means to rotate the content about z. The y angle of a mirrored
    // object is already in the iso object's mirrored scale, so a turn shows
    // mirrored without it.
    engine::Promise<void> ObjectAnimationAxe(float yCoord);
    engine::Promise<void> ObjectAnimationSaw(float yCoord);
    engine::Promise<void> ObjectAnimationToAlpha(float duration, float delay);
    engine::Promise<void> ObjectAnimationEnergy();

    // Alpha of the art's animation controller, else of the object itself.
    float ContentAlpha();
    void SetContentAlpha(float alpha);

protected:
    void OnDestroy() override;
    engine::Tween FadeTo(float alpha, float duration);

private:
    // Everything after the model took the removal: untouchable, the animation
    // once the content is there, off the map, and the command released.
    void StartRemoval(const std::string& tool, engine::Promise<void> delay, bool playSound);
    engine::Promise<void> PlayRemoval(const std::string& tool, float yCoord, bool playSound);
    engine::Promise<void> ObjectAnimationChop(float step, float pause);
    engine::Tween Turn(float z, float duration);
    engine::Promise<void> Animate(engine::Sequence sequence);

    engine::Sequence _removeAnimation;
};
