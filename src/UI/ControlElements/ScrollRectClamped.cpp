/*
 * Moves a scroll list by one step per button press, tweening its normalized position, which runs
 * from 0 to 1 over the part of the content that does not fit the view. Prev and Next both go
 * through Scroll, while the list's position reports drive ApplyVisibility, which hides a button
 * that has nowhere left to go.
 */
#include "UI/ControlElements/ScrollRectClamped.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectClamped::Start()
{
    if (backBtn) {
        _subscriptions.Add(backBtn->onClick().Subscribe([this](const engine::Unit&) { Prev(); }));
    }
    if (forwardBtn) {
        _subscriptions.Add(forwardBtn->onClick().Subscribe([this](const engine::Unit&) { Next(); }));
    }
    if (scrollRect) {
        _subscriptions.Add(
            scrollRect->OnValueChanged().Subscribe([this](engine::Vector2 position) { ApplyVisibility(position); }));
    }
    ApplyVisibility({0, 0});
}

void ScrollRectClamped::Scroll(float direction)
{
    if (!scrollRect || scrollRect->Content() == nullptr) {
        return;
    }
    const engine::RectTransform& content = *scrollRect->Content();
    const float room = ContentSize() - ViewSize();
    const float items = static_cast<float>(content.GetGameObject().ChildCount());
    // Five items in a content 1000 long give a step of 200 when stepLenght is 0. With no children
    // the step is 0.
    const float step = stepLenght > 0 ? stepLenght : (items > 0 ? ContentSize() / items : 0.0f);
    // A list that fits its view, or has nothing to step by, does not move.
    if (room <= 0 || step <= 0) {
        return;
    }
    // Turns the step into a share of the normalized range: with a view of 400 the room is 600, so
    // a step of 200 adds 200 / 600, about 0.33. A press during a running tween counts from where
    // the list is now, not from that tween's target.
    const float target = Position() + step / room * direction;
    engine::Handle<engine::ScrollRect> list = scrollRect;
    const bool vertical = scrollDirection == ScrollType::Vertical;
    _tween.Kill();
    _tween = engine::Tween::To([this] { return Position(); },
        [list, vertical](float value) {
            if (!list) {
                return;
            }
            if (vertical) {
                list->SetVerticalNormalizedPosition(value);
            } else {
                list->SetHorizontalNormalizedPosition(value);
            }
        },
        target, duration)
                 .SetLink(GetGameObject().LifeToken());
}

float ScrollRectClamped::ContentSize() const
{
    const engine::Vector2 size = scrollRect->Content() != nullptr ? scrollRect->Content()->Size() : engine::Vector2{};
    return scrollDirection == ScrollType::Vertical ? size.y : size.x;
}

float ScrollRectClamped::ViewSize() const
{
    const engine::Vector2 size = engine::RectTransform::Ensure(scrollRect->GetGameObject()).Size();
    return scrollDirection == ScrollType::Vertical ? size.y : size.x;
}

float ScrollRectClamped::Position() const
{
    if (!scrollRect) {
        return 0;
    }
    return scrollDirection == ScrollType::Vertical ? scrollRect->VerticalNormalizedPosition()
                                                   : scrollRect->HorizontalNormalizedPosition();
}

void ScrollRectClamped::ApplyVisibility(engine::Vector2 position)
{
    if (!hideBtn) {
        return;
    }
    // The null check has to come first, because both size methods read scrollRect unchecked.
    if (!scrollRect || ViewSize() >= ContentSize()) {
        Util::SetActive(backBtn.Get(), false);
        Util::SetActive(forwardBtn.Get(), false);
        return;
    }
    const float onAxis = scrollDirection == ScrollType::Vertical ? position.y : position.x;
    // Within epsilon of an end counts as being there: by default, at 0.0005 the back button is
    // already hidden.
    Util::SetActive(backBtn.Get(), onAxis > epsilon);
    Util::SetActive(forwardBtn.Get(), onAxis < 1 - epsilon);
}
