#pragma once
// The touch and mouse state of the frame, built from the engine's input events.
// Whoever polls input feeds every event; what happened "this frame" is what was
// fed during the current engine frame. A touch that ends in the frame it began
// is seen beginning in that frame and ending in the next, so that every touch
// shows both phases. Main thread only.

#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/Vector.h"
#include "engine/render/InputEvent.h"

#include <cstdint>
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

    struct Finger {
        std::int64_t Id = 0;
        engine::Vector2 Position;
        // Where it was lifted; Position keeps the last move until the end is seen.
        engine::Vector2 EndPosition;
        int BeganFrame = NO_FRAME;
        int MovedFrame = NO_FRAME;
        int EndedFrame = NO_FRAME;
    };

    void FingerDown(const engine::InputEvent& event);
    void FingerMoved(const engine::InputEvent& event);
    void FingerUp(const engine::InputEvent& event);
    Finger* Find(std::int64_t id);
    // Drops fingers whose end lies in an earlier frame.
    void Forget();
    std::vector<const Finger*> Present() const;

    std::vector<Finger> _fingers;
    engine::Vector2 _mousePosition;
    int _buttonDownFrame = NO_FRAME;
    int _buttonUpFrame = NO_FRAME;
    bool _secondaryHeld = false;
    int _secondaryUpFrame = NO_FRAME;
};
