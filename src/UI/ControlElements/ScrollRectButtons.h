#pragma once
// Arrow buttons that fling a scroll list toward their end and, when asked,
// hide at the end they move toward.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ScrollRect;
}

class BasicButton;

class ScrollRectButtons : public engine::Component {
public:
    // Set on the template; each arrow is optional.
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    engine::Handle<BasicButton> upBtn;
    engine::Handle<BasicButton> downBtn;
    // UI units per second.
    float scrollSpeed = 1500;
    bool AutoHideButtons = true;

    // Applies the visibility rule with the list's present position.
    void UpdateButtonsVisibility();

protected:
    void Start() override;

private:
    // Sets the list gliding along `axis` (0: x, 1: y) in `direction`.
    void BindArrow(BasicButton* button, int axis, float direction);
    void ApplyVisibility(engine::Vector2 position);

    engine::CompositeDisposable _subscriptions;
};
