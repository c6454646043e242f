#pragma once
// Turns a scroll list into pages: knows how many items form a page, snaps to a
// page, an item or a coordinate, follows the current page while the player
// drags, keeps its arrow buttons in step and reports scroll starts and ends.

#include "UI/ControlElements/ScrollType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class ScrollRect;
} // namespace engine

class BasicButton;

class ScrollRectController : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    // Set on the template.
    engine::Handle<engine::ScrollRect> ScrollRect;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    int itemsPerPage = 1;
    // Items that fit the viewport at once.
    int itemsVisible = 1;
    float duration = 0.3f;
    bool hideBtn = true;
    bool scrollToCenter = false;

    // Followed from the list's position.
    int curPageIndex = 0;
    int maxPageIndex = 0;
    // The item at the viewport's leading edge, from 0.
    int curItemIndex = 0;

    std::function<void(engine::Vector2)> onValueChanged;
    std::function<void()> onScrollStart;
    std::function<void()> onScrollComplete;

    // Page p begins with item p x itemsPerPage.
    void SnapToPage(int pageIndex, bool immediately = false, bool needEvents = true);
    // Puts the k-th item (from 1) in the middle of the viewport.
    void SnapToPageCenter(int pageIndex, bool immediately = false, bool needEvents = true);
    // The distance from the content's top edge, on a vertical list.
    void SnapToCoord(float coord, bool immediately = false, bool needEvents = true);
    // Snaps to the page that holds item `itemIndex` (from 0).
    void SnapToItemIndex(int itemIndex, bool immediately = false, bool needEvents = true);
    void CenterItemIndex(int itemIndex, bool immediately = false, bool needEvents = true);
    void prevPage();
    void nextPage();
    // Recomputes the pages from the list's position.
    void ShowPages(engine::Vector2 pos);

    int ItemsVisible() const { return itemsVisible; }
    void SetItemsVisible(int count) { itemsVisible = count; }
    ScrollType Type() const { return type; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override { tween.Kill(); }

private:
    engine::RectTransform* Content() const;
    int ActiveItems() const;
    float Spacing() const;
    int PageOfItem(int itemIndex) const;
    // Tweens the content's anchored position on the scroll axis to `target`.
    void SnapTo(float target, bool immediately, bool needEvents);
    void BindArrow(BasicButton* button, void (ScrollRectController::*step)());

    engine::Tween tween;
    ScrollType type = ScrollType::Horizontal;
    engine::Handle<engine::HorizontalOrVerticalLayoutGroup> layoutGroup;
    engine::CompositeDisposable _subscriptions;
};
