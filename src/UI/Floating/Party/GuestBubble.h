#pragma once
// The base of a party guest's task bubbles: bound to the guest's map object and
// placed at the top of its collider, shown at scale 0 until its content has
// loaded, then scaled in; closing scales it out before it goes.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Sprite.h"

#include <optional>

class GuestTask;

namespace engine {
class Image;
} // namespace engine

class GuestBubble : public UiPanelBase {
public:
    float FadeDuration = 0.2f;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj, bool needScalingOnStart) override;
    void Close() override;
    // Resolved once the bubble's content has loaded.
    virtual engine::Promise<void> ContentLoadPromise() = 0;

protected:
    // The wish's picture: the goods' icon or the clothes' one, or their
    // stand-in where there is no art, so that the bubble still says what the
    // guest wants. Rejected for a task with no picture path.
    static engine::Promise<std::optional<engine::Sprite>> LoadTaskIcon(engine::Image* image, const GuestTask& task);

    void OnStart() override;
    void OnDestroy() override;

private:
    void CloseNow() { UiPanelBase::Close(); }

    // The scale the bubble shows at: its world-space canvas scale when it starts.
    engine::Vector3 _shownScale{1, 1, 1};
    bool _destroyed = false;
    bool _scalingOut = false;
};
