/*
 * Lays pages side by side in the content of a ScrollRect and brings it to rest on one of them.
 * GoToPage, also used at the end of a drag, picks the page; StartSnap records where the content
 * is, and LateUpdate moves it through StepSnap until Settle makes the page current. A page is in
 * view when the content's x is minus its index times the viewport width, so page 2 at width 400
 * means -800. While _snapping is set, a relayout leaves that position to the snap.
 */
#include "engine/ui/PageScroller.h"

#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

GameObject& PageScroller::AddPage(const Template& page)
{
    RectTransform* content = ContentRect();
    if (content == nullptr) {
        throw std::logic_error("PageScroller '" + Name() + "' needs a scroll rect with a content");
    }
    GameObject& made = page.Instantiate(&content->GetGameObject());
    RectTransform::Ensure(made);
    _pages.emplace_back(&made);
    LayOutPages();
    UpdateButtons();
    return made;
}

void PageScroller::RemoveLastPage()
{
    // Dead handles go first, so the page removed is the last live one.
    std::erase_if(_pages, [](const Handle<GameObject>& page) { return !page; });
    if (_pages.empty()) {
        return;
    }
    GameObject* last = _pages.back().Get();
    _pages.pop_back();
    // Detached at once, so that the content's children are the pages left even before the destruction runs.
    if (last != nullptr) {
        last->SetActive(false);
        last->SetParent(nullptr, false);
        Object::Destroy(last);
    }
    const int count = static_cast<int>(_pages.size());
    // The inner max keeps the upper bound from falling to -1 when no page is left, since clamp
    // needs a low bound no greater than the high one.
    _targetPage = std::clamp(_targetPage, 0, std::max(0, count - 1));
    _currentPage = std::clamp(_currentPage, 0, std::max(0, count - 1));
    LayOutPages();
    UpdateButtons();
}

GameObject* PageScroller::Page(int index) const
{
    std::vector<GameObject*> alive;
    for (const Handle<GameObject>& page : _pages) {
        if (page.IsAlive()) {
            alive.push_back(page.Get());
        }
    }
    return index >= 0 && index < static_cast<int>(alive.size()) ? alive[static_cast<std::size_t>(index)] : nullptr;
}

void PageScroller::SetArrowButtons(GameObject* previous, GameObject* next)
{
    _previousButton = previous;
    _nextButton = next;
    UpdateButtons();
}

void PageScroller::UpdateButtons()
{
    const int page = TargetPage();
    if (GameObject* previous = _previousButton.Get()) {
        previous->SetActive(page > 0);
    }
    if (GameObject* next = _nextButton.Get()) {
        next->SetActive(page < PageCount() - 1);
    }
}

int PageScroller::PageCount() const
{
    return static_cast<int>(std::count_if(_pages.begin(), _pages.end(), [](const Handle<GameObject>& page) { return page.IsAlive(); }));
}

void PageScroller::GoToPage(int page, bool immediately)
{
    if (PageCount() == 0) {
        return;
    }
    page = std::clamp(page, 0, PageCount() - 1);
    // A call for the page already targeted skips this event but still pushes the selecting one
    // below.
    if (page != TargetPage()) {
        _onPageChanging.OnNext(page);
    }
    _onPanelSelecting.OnNext(page);
    if (immediately) {
        _snapping = false;
        SetContentX(-static_cast<float>(page) * PageWidth());
        Settle(page);
        _onPanelSelected.OnNext(page);
        return;
    }
    StartSnap(page);
}

void PageScroller::OnBeginDrag(PointerEventData&)
{
    // A snap left running would pull against the drag.
    _snapping = false;
    _dragStartPage = PageNearest(ContentX());
    _dragStartX = ContentX();
    _onPanelSelecting.OnNext(_dragStartPage);
}

void PageScroller::OnEndDrag(PointerEventData&)
{
    float width = PageWidth();
    if (PageCount() == 0 || width <= 0) {
        return;
    }
    int target = PageNearest(ContentX());
    float moved = (_dragStartX - ContentX()) / width;
    // A short swipe can still turn the page. At width 400, a drag from -400 to -500 leaves page 1
    // nearest but gives a moved of 0.25; if _swipeShare is no more than that, page 2 is chosen.
    // GoToPage clamps a step past either end.
    if (target == _dragStartPage && std::fabs(moved) >= _swipeShare) {
        target += moved > 0 ? 1 : -1;
    }
    GoToPage(target);
}

void PageScroller::LateUpdate()
{
    // A resized viewport shifts the pages, so they are laid out again before the snap moves on.
    if (PageWidth() != _laidOutWidth) {
        LayOutPages();
    }
    if (_snapping) {
        StepSnap(Time::UnscaledDeltaTime());
    }
}

ScrollRect* PageScroller::Scroll() const
{
    return GetComponent<ScrollRect>();
}

RectTransform* PageScroller::ContentRect() const
{
    ScrollRect* scroll = Scroll();
    return scroll != nullptr ? scroll->Content() : nullptr;
}

float PageScroller::PageWidth() const
{
    ScrollRect* scroll = Scroll();
    return scroll != nullptr ? scroll->Viewport().Size().x : 0;
}

float PageScroller::ContentX() const
{
    RectTransform* content = ContentRect();
    return content != nullptr ? content->AnchoredPosition().x : 0;
}

void PageScroller::LayOutPages()
{
    RectTransform* content = ContentRect();
    if (content == nullptr) {
        return;
    }
    std::erase_if(_pages, [](const Handle<GameObject>& page) { return !page; });
    float width = PageWidth();
    // Anchored to the left edge and stretched in height, so a y size delta of 0 means the parent's
    // height. Three pages 400 wide give a content of 1200, with pages at 0, 400 and 800.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width * static_cast<float>(_pages.size()), 0});
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        RectTransform& page = RectTransform::Ensure(*_pages[i]);
        page.SetAnchors({0, 0}, {0, 1});
        page.SetPivot({0, 0.5f});
        page.SetSizeDelta({width, 0});
        page.SetAnchoredPosition({width * static_cast<float>(i), 0});
    }
    _laidOutWidth = width;
    if (!_snapping) {
        SetContentX(-static_cast<float>(_currentPage) * width);
    }
}

int PageScroller::PageNearest(float contentX) const
{
    float width = PageWidth();
    int count = PageCount();
    if (width <= 0 || count == 0) {
        return 0;
    }
    // At width 400, -500 gives 1.25 and rounds to page 1, while -650 gives 1.625 and rounds to 2.
    // The clamp covers content dragged past an end.
    return std::clamp(static_cast<int>(std::lround(-contentX / width)), 0, count - 1);
}

void PageScroller::StartSnap(int page)
{
    _targetPage = page;
    _snapFrom = ContentX();
    _snapElapsed = 0;
    _snapping = true;
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
    }
}

void PageScroller::StepSnap(float deltaTime)
{
    _snapElapsed += deltaTime;
    // Capped at 1 so that the last step lands on the page; without a duration the first step does.
    float share = _snapDuration > 0 ? std::min(_snapElapsed / _snapDuration, 1.0f) : 1.0f;
    // Worked out anew at each step, so a width change during the snap still ends on the page.
    float target = -static_cast<float>(_targetPage) * PageWidth();
    SetContentX(_snapFrom + (target - _snapFrom) * Easing::Evaluate(Ease::OutCubic, share));
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
    }
    if (share >= 1) {
        // Cleared before the events, so a handler calling GoToPage can start a snap that keeps
        // running.
        _snapping = false;
        Settle(_targetPage);
        _onPanelSelected.OnNext(_targetPage);
    }
}

void PageScroller::SetContentX(float x)
{
    if (ScrollRect* scroll = Scroll(); scroll != nullptr && ContentRect() != nullptr) {
        scroll->SetContentAnchoredPosition({x, ContentRect()->AnchoredPosition().y});
    }
}

void PageScroller::Settle(int page)
{
    // Coming back to the current page, as after a small drag, is no page change and pushes nothing
    // here.
    if (page == _currentPage) {
        return;
    }
    _currentPage = page;
    UpdateButtons();
    _onPageChanged.OnNext(page);
}

} // namespace engine
