/*
 * Each arrow click gives the scroll list a push by setting its velocity, and the list then does
 * the moving. Start binds the arrows that exist and, with AutoHideButtons, passes reported
 * positions to ApplyVisibility, which weighs the content and view sizes as well.
 */
#include "UI/ControlElements/ScrollRectButtons.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Utils/Util.h"

#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

// The arrows keep the list just off its ends, so inertia always has room.
constexpr float ArrowEdge = 0.0001f;

} // namespace

void ScrollRectButtons::Start()
{
    if (!scrollRect) {
        return;
    }
    // The content moves against the way the arrow points.
    BindArrow(leftBtn.Get(), 0, 1);
    BindArrow(rightBtn.Get(), 0, -1);
    BindArrow(upBtn.Get(), 1, -1);
    BindArrow(downBtn.Get(), 1, 1);
    if (AutoHideButtons) {
        _subscriptions.Add(
            scrollRect->OnValueChanged().Subscribe([this](engine::Vector2 position) { ApplyVisibility(position); }));
        ApplyVisibility(scrollRect->NormalizedPosition());
    }
}

void ScrollRectButtons::UpdateButtonsVisibility()
{
    // Worth calling after the content or the view is resized, since the arrows depend on both
    // sizes and not just on the position.
    if (AutoHideButtons && scrollRect) {
        ApplyVisibility(scrollRect->NormalizedPosition());
    }
}

void ScrollRectButtons::BindArrow(BasicButton* button, int axis, float direction)
{
    if (button == nullptr) {
        return;
    }
    _subscriptions.Add(button->onClick().Subscribe([this, axis, direction](const engine::Unit&) {
        if (!scrollRect) {
            return;
        }
        engine::Vector2 position = scrollRect->NormalizedPosition();
        float& onAxis = axis == 0 ? position.x : position.y;
        // A list resting at exactly 0 is moved to 0.0001, and one at 1 to 0.9999, before the
        // velocity is set.
        onAxis = std::clamp(onAxis, ArrowEdge, 1 - ArrowEdge);
        scrollRect->SetNormalizedPosition(position);
        scrollRect->SetVelocity(axis == 0 ? engine::Vector2{scrollSpeed * direction, 0}
                                          : engine::Vector2{0, scrollSpeed * direction});
    }));
}

void ScrollRectButtons::ApplyVisibility(engine::Vector2 position)
{
    const engine::Vector2 content = scrollRect->ContentBounds().Size();
    const engine::Vector2 view = scrollRect->ViewBounds().Size();
    const bool wider = content.x > view.x;
    const bool taller = content.y > view.y;
    // A content 800 wide in a view of 500 at x = 0 shows the right arrow and hides the left; in a
    // view of 900 both are hidden.
    Util::SetActive(leftBtn.Get(), wider && position.x > ArrowEdge);
    Util::SetActive(rightBtn.Get(), wider && position.x < 1 - ArrowEdge);
    Util::SetActive(upBtn.Get(), taller && position.y < 1 - ArrowEdge);
    Util::SetActive(downBtn.Get(), taller && position.y > ArrowEdge);
}
