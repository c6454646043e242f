/*
 * Keeps one wanted hand by numbering requests: PointAt and Remove both raise the number, so a hand
 * created under an older number is closed on arrival.
 */
#include "Tutors/TutorHandSlot.h"

#include "Tutors/TutorHand.h"

#include "engine/scene/Transform.h"

#include <exception>

void TutorHandSlot::PointAt(engine::Transform* target, float turn)
{
    Remove();
    if (target == nullptr) {
        return;
    }
    // The callback holds the shared state rather than the slot, so it can run after the slot is
    // destroyed.
    const std::shared_ptr<State> state = _state;
    const int wanted = state->Generation;
    TutorHand::CreateHandUI(target, 0)
        .Then([state, wanted, turn](const engine::Handle<TutorHand>& hand) {
            if (state->Generation == wanted) {
                state->Hand = hand;
                if (hand) {
                    hand->GetTransform().SetLocalRotation(turn);
                }
            } else if (hand) {
                hand->Close();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void TutorHandSlot::Remove()
{
    ++_state->Generation;
    if (_state->Hand) {
        _state->Hand->Close();
    }
    _state->Hand = nullptr;
}
