#include "Tutors/TutorHandSlot.h"

#include "Tutors/TutorHand.h"

#include <exception>

void TutorHandSlot::PointAt(engine::Transform* target)
{
    Remove();
    if (target == nullptr) {
        return;
    }
    const std::shared_ptr<State> state = _state;
    const int wanted = state->Generation;
    TutorHand::CreateHandUI(target, 0)
        .Then([state, wanted](const engine::Handle<TutorHand>& hand) {
            if (state->Generation == wanted) {
                state->Hand = hand;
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
