#pragma once
// The base of a party guest's task bubbles: bound to the guest's map object and
// placed at the top of its collider, shown at scale 0 until its content has
// loaded, then scaled in; closing scales it out before it goes.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

class GuestBubble : public UiPanelBase {
public:
    float FadeDuration = 0.2f;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj, bool needScalingOnStart) override;
    void Close() override;
    // Resolved once the bubble's content has loaded.
    virtual engine::Promise<void> ContentLoadPromise() = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CloseNow() { UiPanelBase::Close(); }

    // The scale the bubble shows at: its world-space canvas scale when it starts.
    engine::Vector3 _shownScale{1, 1, 1};
    bool _destroyed = false;
    bool _scalingOut = false;
};
