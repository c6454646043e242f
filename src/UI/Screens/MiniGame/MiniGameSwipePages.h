#pragma once
// Swipe paging for the mini-game help windows: a swipe to the right turns
// back, one to the left forward, and only while the window is its
// controller's current screen.

#include "engine/core/Disposable.h"

#include <functional>
#include <memory>

class AbstractWindow;
class GestureController;
class GestureEventArgs;

class MiniGameSwipePages {
public:
    static constexpr float SWIPE_THRESHOLD = 20;

    MiniGameSwipePages();
    ~MiniGameSwipePages();
    MiniGameSwipePages(const MiniGameSwipePages&) = delete;
    MiniGameSwipePages& operator=(const MiniGameSwipePages&) = delete;

    // -1, 1, or 0 for a swipe that turns no page of `window`.
    static int DirectionOf(const AbstractWindow& window, const GestureEventArgs& args);
    // Reports each swipe that ends a gesture; a second start replaces the first.
    void Start(std::function<void(const GestureEventArgs&)> onSwipe);
    void Stop();

private:
    std::unique_ptr<GestureController> _gestureController;
    engine::Disposable _swipe;
};
