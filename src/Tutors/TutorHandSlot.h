#pragma once
// One tutorial hand at a time for a screen: pointing elsewhere or removing it
// closes the hand shown, and a hand that arrives after it was no longer wanted
// closes at once. The slot may go before a hand arrives.

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Transform;
} // namespace engine
class TutorHand;

class TutorHandSlot {
public:
    TutorHandSlot() = default;
    TutorHandSlot(const TutorHandSlot&) = delete;
    TutorHandSlot& operator=(const TutorHandSlot&) = delete;
    ~TutorHandSlot() { Remove(); }

    // Nothing for no target; `turn` (degrees anticlockwise) brings the hand
    // from another side than above, where the screen has words there.
    void PointAt(engine::Transform* target, float turn = 0.0f);
    void Remove();
    bool IsShown() const { return _state->Hand.IsAlive(); }

private:
    struct State {
        engine::Handle<TutorHand> Hand;
        int Generation = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
