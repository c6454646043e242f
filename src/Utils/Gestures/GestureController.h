#pragma once
// Swipe recognition for paged windows: watches the first touch (or the primary
// mouse button) once per frame and raises SwipeEvent when a press travels
// farther than Threshold along its main axis. Windows make one when they open
// and dispose it when they close. Main thread only; needs a current
// engine::Application.

#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/Gestures/IPointerInput.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

class GestureController {
public:
    // Pixels along the main axis.
    float Threshold;
    // Kept as given; recognition always waits for the release.
    bool GestureEndOnly;
    engine::Event<const GestureEventArgs&> SwipeEvent;

    explicit GestureController(float threshold = 20.0f, bool gestureEndOnly = true,
        const IPointerInput& input = PointerInputState::Shared());
    ~GestureController();
    GestureController(const GestureController&) = delete;
    GestureController& operator=(const GestureController&) = delete;

    // Ends the per-frame check.
    void Dispose();

private:
    // Below this squared length the start counts as unset (0, 0).
    static constexpr float UNSET_EPSILON = 1e-10f;

    void CheckFrame();
    void CheckTouch();
    void CheckMouse();
    void EndSwipe(engine::Vector2 end);

    const IPointerInput& _input;
    engine::Disposable _observable;
    engine::Vector2 _swipeStart;
};
