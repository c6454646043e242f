#pragma once
// Turns the horizontal scroll rect on the same object into pages one viewport
// wide, laid side by side in its content. After a drag it snaps to the nearest
// page, or to the next one in the drag's direction once the drag went further
// than the swipe share of a page; Next and Previous snap one page on. The snap
// eases out over the snap duration, stepped by the unscaled frame time. When a
// snap (or a jump) settles on a page other than the current one, the new page
// is pushed to OnPageChanged; a snap or jump that sets off towards another
// page pushes that page to OnPageChanging first. Every drag, snap or jump that
// sets off pushes its page to OnPanelSelecting, and every snap or jump that
// settles pushes its page to OnPanelSelected, the current page included.
// Pages are added and removed at the back; the scroller's own arrows (its
// previous and next buttons) are shown only where there is a page to go to.

#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;
class Template;

class PageScroller : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    // A new last page made from the template.
    GameObject& AddPage(const Template& page);
    // Destroys the last page; the current page moves back onto the pages left.
    void RemoveLastPage();
    int PageCount() const;
    // The page at `index` in order; null outside the pages.
    GameObject* Page(int index) const;

    int CurrentPage() const { return _currentPage; }
    // The page a running snap goes to; the current page when none runs.
    int TargetPage() const { return _snapping ? _targetPage : _currentPage; }
    bool IsSnapping() const { return _snapping; }
    void NextPage() { GoToPage(TargetPage() + 1); }
    void PreviousPage() { GoToPage(TargetPage() - 1); }
    // Pages outside the range are clamped to it.
    void GoToPage(int page, bool immediately = false);
    // The scroller's own arrows; either may be null. Their clicks stay the caller's.
    void SetArrowButtons(GameObject* previous, GameObject* next);
    // Shows the previous arrow unless on the first page, the next arrow unless on the last.
    void UpdateButtons();
    Subject<int>& OnPageChanged() { return _onPageChanged; }
    Subject<int>& OnPageChanging() { return _onPageChanging; }
    Subject<int>& OnPanelSelecting() { return _onPanelSelecting; }
    Subject<int>& OnPanelSelected() { return _onPanelSelected; }

    float SnapDuration() const { return _snapDuration; }
    void SetSnapDuration(float seconds) { _snapDuration = seconds; }
    float SwipeShare() const { return _swipeShare; }
    void SetSwipeShare(float share) { _swipeShare = share; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    RectTransform* ContentRect() const;
    float PageWidth() const;
    float ContentX() const;
    // Places the pages and sizes the content for the viewport's width.
    void LayOutPages();
    int PageNearest(float contentX) const;
    void StartSnap(int page);
    void StepSnap(float deltaTime);
    void SetContentX(float x);
    void Settle(int page);

    std::vector<Handle<GameObject>> _pages;
    Handle<GameObject> _previousButton;
    Handle<GameObject> _nextButton;
    float _laidOutWidth = -1;
    int _currentPage = 0;
    int _targetPage = 0;
    int _dragStartPage = 0;
    float _dragStartX = 0;
    bool _snapping = false;
    float _snapFrom = 0;
    float _snapElapsed = 0;
    float _snapDuration = 0.3f;
    float _swipeShare = 0.2f;
    Subject<int> _onPageChanged;
    Subject<int> _onPageChanging;
    Subject<int> _onPanelSelecting;
    Subject<int> _onPanelSelected;
};

} // namespace engine
