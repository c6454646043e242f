/*
 * Turns swipes into page steps for a window, with Start listening through its own gesture
 * controller and Stop ending that.
 */
#include "UI/Screens/MiniGame/MiniGameSwipePages.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/GestureController.h"

#include <utility>

// Defined here because the header only declares GestureController, and unique_ptr needs the full
// type to delete it.
MiniGameSwipePages::MiniGameSwipePages() = default;

MiniGameSwipePages::~MiniGameSwipePages() { Stop(); }

int MiniGameSwipePages::DirectionOf(const AbstractWindow& window, const GestureEventArgs& args)
{
    const WindowsController* windows = window.Controller.Get();
    // A window covered by another must not turn pages, so it gets 0.
    if (windows == nullptr || windows->CurrentScreen.Value().Get() != &window) {
        return 0;
    }
    if (args.Direction == GestureEventArgs::SwipeDirection::Right) {
        return -1;
    }
    return args.Direction == GestureEventArgs::SwipeDirection::Left ? 1 : 0;
}

void MiniGameSwipePages::Start(std::function<void(const GestureEventArgs&)> onSwipe)
{
    // The old subscription is dropped before its controller is replaced.
    Stop();
    _gestureController = std::make_unique<GestureController>(SWIPE_THRESHOLD, true);
    _swipe = _gestureController->SwipeEvent.Subscribe(std::move(onSwipe));
}

void MiniGameSwipePages::Stop()
{
    _swipe.Dispose();
    if (_gestureController != nullptr) {
        _gestureController->Dispose();
    }
}
