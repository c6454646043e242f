#pragma once
// The touch and mouse state of the frame, built from the engine's input events.
// Whoever polls input feeds every event; what happened "this frame" is what was
// fed during the current engine frame. A touch that ends in the frame it began
// is seen beginning in that frame and ending in the next, so that every touch
// shows both phases. A mouse stands in for a touch screen: the left button held
// is a finger, and a turn of the wheel is a short two-finger pinch about the
// pointer, spreading the fingers to zoom in. The touches are read in place,
// without a list: gestures read them every frame. Main thread only.

#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/Vector.h"
#include "engine/render/InputEvent.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class PointerInputState : public IPointerInput {
public:
    // The state the application feeds and gesture code reads by default.
    static PointerInputState& Shared();

    void Feed(const engine::InputEvent& event);

    int TouchCount() const override;
    Touch GetTouch(int index) const override;
    bool PrimaryButtonWentDown() const override;
    bool PrimaryButtonWentUp() const override;
    engine::Vector2 MousePosition() const override { return _mousePosition; }
    bool SecondaryButtonHeld() const override { return _secondaryHeld; }
    bool SecondaryButtonWentUp() const override;

private:
    static constexpr int PRIMARY_BUTTON = 1;
    static constexpr int SECONDARY_BUTTON = 3;
    static constexpr int NO_FRAME = -1;
    // A platform's own finger ids are never this one.
    static constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();
    // The wheel's fingers, this far apart in pixels when the pinch begins.
    static constexpr float WHEEL_PINCH_DISTANCE = 40.0f;
    // How much one step of the wheel spreads (or closes) the fingers.
    static constexpr float WHEEL_STEP_SCALE = 1.2f;

    struct Finger {
        std::int64_t Id = 0;
        engine::Vector2 Position;
        // Where it was lifted; Position keeps the last move until the end is seen.
        engine::Vector2 EndPosition;
        int BeganFrame = NO_FRAME;
        int MovedFrame = NO_FRAME;
        int EndedFrame = NO_FRAME;
    };

    // The wheel's pinch: it begins at one distance, moves once to the next and
    // ends in the frame after; a turn while it runs moves it on.
    struct WheelPinch {
        engine::Vector2 Centre;
        // The fingers' distance before MovedFrame, and from it on.
        float SeenDistance = 0.0f;
        float Distance = 0.0f;
        int BeganFrame = NO_FRAME;
        int MovedFrame = NO_FRAME;
        int EndedFrame = NO_FRAME;
    };

    void MouseDown(const engine::InputEvent& event);
    void MouseUp(const engine::InputEvent& event);
    void MouseMoved(const engine::InputEvent& event);
    void Wheel(const engine::InputEvent& event);
    void FingerDown(std::int64_t id, engine::Vector2 position);
    void FingerMoved(std::int64_t id, engine::Vector2 position);
    void FingerUp(std::int64_t id, engine::Vector2 position);
    Finger* Find(std::int64_t id);
    // Drops fingers whose end lies in an earlier frame.
    void Forget();
    bool WheelPresent() const;
    // The finger as the frame shows it, or none once its end has been seen.
    static std::optional<Touch> TouchOf(const Finger& finger, int frame);
    // One of the wheel's two fingers (0 or 1); the wheel must be present.
    Touch WheelTouch(int which) const;
    int FingerTouchCount() const;

    std::vector<Finger> _fingers;
    std::optional<WheelPinch> _wheel;
    engine::Vector2 _mousePosition;
    int _buttonDownFrame = NO_FRAME;
    int _buttonUpFrame = NO_FRAME;
    bool _secondaryHeld = false;
    int _secondaryUpFrame = NO_FRAME;
};
