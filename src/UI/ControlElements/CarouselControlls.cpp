#include "UI/ControlElements/CarouselControlls.h"

#include "UI/Utils/Util.h"
#include "Utils/Gestures/GestureController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace {

constexpr float SwipeThreshold = 20.0f;

} // namespace

CarouselControlls::CarouselControlls() = default;

CarouselControlls::~CarouselControlls() = default;

void CarouselControlls::SetMax(int max)
{
    maxSet = true;
    _maxValue = max;
    if (Current.Value() >= max) {
        Current.SetValue(std::clamp(Current.Value(), 0, std::max(0, max - 1)));
    }
}

void CarouselControlls::Init()
{
    _subscriptions.Add(Current.Subscribe([this](int page) { OnChangePage(page); }));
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

void CarouselControlls::Awake()
{
    if (btnNext) {
        _subscriptions.Add(btnNext->OnClick().Subscribe([this](const engine::Unit&) { PageUp(); }));
    }
    if (btnPrev) {
        _subscriptions.Add(btnPrev->OnClick().Subscribe([this](const engine::Unit&) { PageDown(); }));
    }
    if (!maxSet) {
        SetMax(maxValue);
    }
}

void CarouselControlls::OnDestroy()
{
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

void CarouselControlls::MoveBy(int step)
{
    // An empty carousel stays on page 0 rather than on page -1.
    Current.SetValue(std::min(std::max(Current.Value() + step, 0), std::max(0, _maxValue - 1)));
}
