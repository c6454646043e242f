/*
 * Converts between pages, items and the anchored position of a list's content. The public snaps
 * each work out a target position and end in SnapTo, which tweens the content there. The moving
 * list reports to ShowPages, which derives the current item, the page and the arrows from the
 * position, so the index fields follow the list. Start has to run before a snap, since it finds
 * the scroll axis and the layout group whose spacing enters the sums.
 */
#include "UI/ControlElements/ScrollRectController.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

void ScrollRectController::Start()
{
    if (engine::RectTransform* content = Content()) {
        layoutGroup = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
        if (!layoutGroup) {
            layoutGroup = content->GetComponentInChildren<engine::HorizontalOrVerticalLayoutGroup>();
        }
    }
    // A missing layout group also gives null here, so such a list is treated as horizontal.
    type = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.Get()) != nullptr ? ScrollType::Vertical
                                                                                     : ScrollType::Horizontal;
    BindArrow(leftBtn.Get(), &ScrollRectController::prevPage);
    BindArrow(rightBtn.Get(), &ScrollRectController::nextPage);
    if (ScrollRect) {
        // The controller is the only listener of the list's position.
        ScrollRect->OnValueChanged().Clear();
        _subscriptions.Add(ScrollRect->OnValueChanged().Subscribe([this](engine::Vector2 pos) { ShowPages(pos); }));
        ShowPages(ScrollRect->NormalizedPosition());
    }
}

void ScrollRectController::BindArrow(BasicButton* button, void (ScrollRectController::*step)())
{
    if (button == nullptr) {
        return;
    }
    button->onClick().Clear();
    _subscriptions.Add(button->onClick().Subscribe([this, step](const engine::Unit&) { (this->*step)(); }));
}

void ScrollRectController::ShowPages(engine::Vector2 pos)
{
    const int n = ActiveItems();
    const int perPage = std::max(1, itemsPerPage);
    // The last page is the first one from which the remaining items fit the view: 10 items, 3
    // visible and 3 a page give ceil(7 / 3) = 3. The division is in floats, as integer division
    // would drop the part page before ceil sees it.
    maxPageIndex = static_cast<int>(std::ceil(static_cast<float>(n - itemsVisible) / static_cast<float>(perPage)));
    if (engine::RectTransform* content = Content()) {
        const engine::Vector2 size = content->Size();
        const engine::Vector2 pivot = content->Pivot();
        const engine::Vector2 anchored = content->AnchoredPosition();
        const bool vertical = type == ScrollType::Vertical;
        const float scrolled = vertical ? anchored.y + size.y * (1 - pivot.y) : size.x * pivot.x - anchored.x;
        // One spacing is added so that each item counts with the gap after it. Ten items of 100
        // with gaps of 10 are 1090 long; scrolled by 330, 330 * 10 / 1100 gives item 3.
        const float pitch = (vertical ? size.y : size.x) + Spacing();
        curItemIndex = pitch != 0 ? static_cast<int>(std::nearbyint(scrolled * static_cast<float>(n) / pitch)) : 0;
    }
    // Rounds up, so a list resting between page starts reports the later page: at three a page,
    // item 3 gives page 1 and item 4 already page 2. PageOfItem rounds down instead.
    const int q = static_cast<int>(std::ceil(static_cast<float>(curItemIndex) / static_cast<float>(perPage)));
    curPageIndex = q < 0 ? 0 : std::min(q, maxPageIndex);
    if (!hideBtn) {
        return;
    }
    Util::SetActive(rightBtn.Get(), curPageIndex < maxPageIndex);
    Util::SetActive(leftBtn.Get(), curPageIndex >= 1);
    if (onValueChanged) {
        onValueChanged(pos);
    }
}

void ScrollRectController::SnapToPage(int pageIndex, bool immediately, bool needEvents)
{
    engine::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const int n = ActiveItems();
    // An empty list has only its first page.
    const float f = n > 0 ? static_cast<float>(pageIndex * itemsPerPage) / static_cast<float>(n) : 0.0f;
    const float g = Spacing();
    const engine::Vector2 size = content->Size();
    const engine::Vector2 pivot = content->Pivot();
    // The inverse of the sum in ShowPages: for ten items, 1090 long with gaps of 10, page 1 at
    // three a page has f = 0.3 and lies 0.3 * 1100 = 330 along, negated on a horizontal list. The
    // clamp allows for the content's full length, not the length less the viewport.
    const float target = type == ScrollType::Vertical
        ? std::clamp(f * g + size.y * (f - (1 - pivot.y)), -(1 - pivot.y) * size.y, pivot.y * size.y)
        : std::clamp(-f * g - size.x * (f - pivot.x), -(1 - pivot.x) * size.x, pivot.x * size.x);
    SnapTo(target, immediately, needEvents);
}

void ScrollRectController::SnapToPageCenter(int pageIndex, bool immediately, bool needEvents)
{
    engine::RectTransform* content = Content();
    const int n = ActiveItems();
    if (content == nullptr || !layoutGroup || n == 0) {
        return;
    }
    const bool vertical = type == ScrollType::Vertical;
    const float size = vertical ? content->Size().y : content->Size().x;
    // Content() is null when ScrollRect is unset, so the check above covers this access too.
    const float view = vertical ? ScrollRect->Viewport().Size().y : ScrollRect->Viewport().Size().x;
    const float g = Spacing();
    const float pitch = (g + size) / static_cast<float>(n);
    // The item's start less half the space left beside it: with a pitch of 110, a gap of 10 and a
    // view of 300, item 4 gives 330 - 100 = 230, so the view spans 230 to 530 around the item's
    // 330 to 430. Item 1 would give -100 and is clamped to 0.
    const float distance =
        std::clamp(pitch * static_cast<float>(pageIndex - 1) + (pitch - g - view) * 0.5f, 0.0f, size);
    SnapTo(vertical ? distance : -distance, immediately, needEvents);
}

void ScrollRectController::SnapToCoord(float coord, bool immediately, bool needEvents)
{
    engine::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const bool vertical = type == ScrollType::Vertical;
    // A content of 200 in a view of 300 has room -100. std::clamp is undefined when its low bound
    // exceeds the high one, so min and max are chained below.
    const float room = vertical ? content->Size().y - ScrollRect->Viewport().Size().y
                                : content->Size().x - ScrollRect->Viewport().Size().x;
    // On a content shorter than the viewport the room is negative: it wins.
    const float distance = std::min(std::max(coord, 0.0f), room);
    SnapTo(vertical ? distance : -distance, immediately, needEvents);
}

void ScrollRectController::SnapToItemIndex(int itemIndex, bool immediately, bool needEvents)
{
    SnapToPage(PageOfItem(itemIndex), immediately, needEvents);
}

void ScrollRectController::CenterItemIndex(int itemIndex, bool immediately, bool needEvents)
{
    // At one item a page the index passes unchanged to SnapToPageCenter, so it counts from 1 here,
    // while SnapToItemIndex counts from 0.
    const int perPage = std::max(1, itemsPerPage);
    SnapToPageCenter(static_cast<int>(std::ceil(static_cast<float>(itemIndex) / static_cast<float>(perPage))),
        immediately, needEvents);
}

void ScrollRectController::prevPage()
{
    if (Content() == nullptr) {
        return;
    }
    // Provisional: once the list reports a move, ShowPages sets curPageIndex again from the
    // position.
    curPageIndex = std::max(curPageIndex - 1, 0);
    if (!scrollToCenter) {
        SnapToPage(curPageIndex);
    }
}

void ScrollRectController::nextPage()
{
    if (Content() == nullptr) {
        return;
    }
    curPageIndex = std::min(curPageIndex + 1, maxPageIndex);
    if (!scrollToCenter) {
        SnapToPage(curPageIndex);
    }
}

void ScrollRectController::OnBeginDrag(engine::PointerEventData&)
{
    if (onScrollStart) {
        onScrollStart();
    }
}

void ScrollRectController::OnEndDrag(engine::PointerEventData&)
{
    if (onScrollComplete) {
        onScrollComplete();
    }
}

engine::RectTransform* ScrollRectController::Content() const
{
    return ScrollRect ? ScrollRect->Content() : nullptr;
}

int ScrollRectController::ActiveItems() const
{
    const engine::RectTransform* content = Content();
    if (content == nullptr) {
        return 0;
    }
    const std::vector<engine::GameObject*> children = content->GetGameObject().Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const engine::GameObject* child) {
            // Under a hidden parent no item counts, so SnapToPage goes to the first page and
            // SnapToPageCenter does nothing.
            return child->ActiveInHierarchy();
        }));
}

float ScrollRectController::Spacing() const
{
    return layoutGroup ? layoutGroup->Spacing() : 0.0f;
}

int ScrollRectController::PageOfItem(int itemIndex) const
{
    // The page that holds the item: item 4 at three a page is on page 1.
    const int perPage = std::max(1, itemsPerPage);
    // Integer division drops toward zero, so negatives are handled apart to round down: at three a
    // page, -1 gives -(3 / 3) = -1 and -4 gives -(6 / 3) = -2.
    return itemIndex >= 0 ? itemIndex / perPage : -((-itemIndex + perPage - 1) / perPage);
}

// Callers must have checked that the content exists, as it is dereferenced here.
void ScrollRectController::SnapTo(float target, bool immediately, bool needEvents)
{
    engine::RectTransform* content = Content();
    // Two tweens must not write the same position, so a new snap ends the running one.
    tween.Kill();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (needEvents && onScrollStart) {
        onScrollStart();
    }
    const bool vertical = type == ScrollType::Vertical;
    engine::Handle<engine::RectTransform> moved(content);
    tween = engine::Tween::To(
        [moved, vertical] {
            if (!moved) {
                return 0.0f;
            }
            return vertical ? moved->AnchoredPosition().y : moved->AnchoredPosition().x;
        },
        [moved, vertical](float value) {
            if (moved) {
                // Read afresh at each step, so the other axis keeps its present value.
                engine::Vector2 position = moved->AnchoredPosition();
                (vertical ? position.y : position.x) = value;
                moved->SetAnchoredPosition(position);
            }
        },
        target, immediately ? 0.0f : duration)
                .SetLink(GetGameObject().LifeToken())
                .OnComplete([this, needEvents] {
                    if (needEvents && onScrollComplete) {
                        onScrollComplete();
                    }
                });
    if (immediately) {
        tween.Kill(true);
    }
}
