/*
 * Keeps the current page in one reactive value that arrows and swipes change through MoveBy. The
 * subscription made in Init answers each change by updating the arrows and calling OnChangePage.
 * Arrows must be set or taken before Init, because binding happens once.
 */
#include "UI/ControlElements/CarouselControlls.h"

#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Gestures/GestureController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float SwipeThreshold = 20.0f;

} // namespace

CarouselControlls::CarouselControlls() = default;

CarouselControlls::~CarouselControlls() = default;

void CarouselControlls::SetMax(int max)
{
    maxSet = true;
    _maxValue = max;
    // A page past the new end moves to the last one: page 4 with a max of 3 becomes 2, and a max
    // of 0 gives 0.
    if (Current.Value() >= max) {
        Current.SetValue(std::clamp(Current.Value(), 0, std::max(0, max - 1)));
    }
    // Needed even when the page stays: on page 2, growing from 3 pages to 5 must enable the next
    // arrow.
    ShowArrowsAt(Current.Value());
}

void CarouselControlls::Init()
{
    BindArrows();
    _subscriptions.Add(Current.Subscribe([this](int page) {
        ShowArrowsAt(page);
        OnChangePage(page);
    }));
    _gestureController = std::make_unique<GestureController>(SwipeThreshold, true, Util::Input());
    _gestureController->SwipeEvent.Add([this](const GestureEventArgs& swipe) {
        if (swipe.Direction == GestureEventArgs::SwipeDirection::Left) {
            PageUp();
        } else if (swipe.Direction == GestureEventArgs::SwipeDirection::Right) {
            PageDown();
        }
    });
}

void CarouselControlls::PageUp() { MoveBy(1); }

void CarouselControlls::PageDown() { MoveBy(-1); }

// A missing node leaves its arrow as it was; a node without a Button component gets one.
void CarouselControlls::TakeArrows(engine::GameObject& node)
{
    for (auto [name, arrow] : {std::pair{"btnNext", &btnNext}, std::pair{"btnPrev", &btnPrev}}) {
        if (engine::GameObject* button = WindowLayout::Node(node, name)) {
            auto* found = button->GetComponent<engine::Button>();
            *arrow = engine::Handle<engine::Button>(found != nullptr ? found : &button->AddComponent<engine::Button>());
        }
    }
}

void CarouselControlls::Awake()
{
    // A count set in code before waking wins over the resource's.
    if (!maxSet) {
        SetMax(maxValue);
    }
}

void CarouselControlls::OnDestroy()
{
    // Both the swipe handler and the subscriptions capture this object, so they are let go here.
    _gestureController.reset();
    _subscriptions.Dispose();
}

void CarouselControlls::OnChangePage(int page)
{
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]) {
            toggles[i]->SetIsOn(static_cast<int>(i) == page);
        }
    }
}

void CarouselControlls::BindArrows()
{
    // At the start rather than on waking: a window that makes its carousel
    // in code hands it the arrows after the carousel woke.
    if (_arrowsBound) {
        return;
    }
    _arrowsBound = true;
    if (btnNext) {
        _subscriptions.Add(btnNext->OnClick().Subscribe([this](const engine::Unit&) { PageUp(); }));
    }
    if (btnPrev) {
        _subscriptions.Add(btnPrev->OnClick().Subscribe([this](const engine::Unit&) { PageDown(); }));
    }
}

// With 3 pages, page 0 disables the previous arrow and page 2 the next one.
void CarouselControlls::ShowArrowsAt(int page)
{
    // An arrow that leads past the first or last page is greyed and inert, so
    // the player sees where the pages end.
    if (btnPrev) {
        Utils::SetEnabled(*btnPrev, page > 0);
    }
    if (btnNext) {
        Utils::SetEnabled(*btnNext, page < _maxValue - 1);
    }
}

// Paging stops at the ends and does not wrap: on page 2 of 3, a step of 1 gives min(3, 2), which
// is 2.
void CarouselControlls::MoveBy(int step)
{
    // An empty carousel stays on page 0 rather than on page -1.
    Current.SetValue(std::min(std::max(Current.Value() + step, 0), std::max(0, _maxValue - 1)));
}
