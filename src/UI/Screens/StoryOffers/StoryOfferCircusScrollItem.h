#pragma once
// One task in the circus window's strip: the task's character, a marker
// tinted by task number, a lock until the task is enabled and a tick once it
// is done.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
class OffersPanel;
class SpineSkeletonGraphicAnimationController;
class UserStoryOfferCircusTask;

class StoryOfferCircusScrollItem : public engine::Component {
public:
    static constexpr float TICK_FADE_SECONDS = 0.3f;
    static constexpr float TICK_SCALE_SECONDS = 1.0f;
    static constexpr float TICK_START_SCALE = 1.5f;

    engine::Handle<engine::Image> pipka;
    engine::Handle<engine::Image> zamok;
    engine::Handle<engine::Image> tick;
    engine::GameObject* animContainer = nullptr;
    // Kept for the window resource; the item never reads it.
    engine::Handle<OffersPanel> panel;

    virtual const UserStoryOfferCircusTask* Data() const { return _data; }
    virtual void Data(const UserStoryOfferCircusTask* data) { _data = data; }
    // Binds the task, takes its character under the container (keeping its local
    // placement), tints the marker of tasks 1 to 5 and refreshes.
    virtual void SetData(const UserStoryOfferCircusTask* data, SpineSkeletonGraphicAnimationController* anim);
    // The lock while the task is not enabled, the tick once it is done; nothing without a task.
    void OnUpdate();
    // The tick fades and scales in; resolved when the scaling ends.
    engine::Promise<void> AnimComplete();

private:
    const UserStoryOfferCircusTask* _data = nullptr;
};
