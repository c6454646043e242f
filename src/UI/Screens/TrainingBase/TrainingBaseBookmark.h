#pragma once
// One bookmark of the training base: an animal's head, or the lock of the
// placeholder, with a badge for an animal not bought, racing or training. The
// selected look lives under the row's active box, the other under its inactive box.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class BasicButton;
class UserRacingAnimal;

class TrainingBaseBookmark : public engine::Component {
public:
    engine::Handle<engine::GameObject> activeLook;
    engine::Handle<engine::GameObject> inactiveLook;
    engine::Handle<engine::Image> activeBookmarkHeadImage;
    engine::Handle<engine::Image> inactiveBookmarkHeadImage;
    engine::Handle<engine::Image> activeLockImage;
    engine::Handle<engine::Image> inactiveLockImage;
    engine::Handle<engine::Image> activeTrainingImage;
    engine::Handle<engine::Image> inactiveTrainingImage;
    engine::Handle<engine::Image> activeRaceImage;
    engine::Handle<engine::Image> inactiveRaceImage;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::RectTransform> activeParentRectTransform;
    engine::Handle<engine::RectTransform> inactiveParentRectTransform;

    int ID = 0;
    // None for the placeholder.
    std::shared_ptr<UserRacingAnimal> Animal;
    bool EnabledBookmark = true;

    void Init(int id, std::shared_ptr<UserRacingAnimal> animal, engine::RectTransform* activeParent,
        engine::RectTransform* inactiveParent);
    void UpdateState();
    void Enable();
    void Disable();
    void PlaySoundClickNavi();
    // The head of the slot still to come, while it has no art.
    static engine::Sprite LockedStandIn();

private:
    void SetLook(bool selected);
};
