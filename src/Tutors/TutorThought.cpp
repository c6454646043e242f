/*
 * Tracks whether this object opened the shared thought bubble, so that it closes the bubble and
 * frees the character only in that case. Think sets the flag, CloseThought clears it, and Release
 * relies on what CloseThought returns.
 */
#include "Tutors/TutorThought.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"

#include <utility>

void TutorThought::Think(MapObject& pers, const std::string& key, std::function<void()> onPress)
{
    if (TutorController* tutors = Game::Tutor()) {
        tutors->AddThoughtsBubbleSelfLocalized(pers, key, std::move(onPress));
        // Set only when a controller took the request; otherwise there is nothing to close later.
        _wasBubbleInited = true;
    }
}

void TutorThought::Think(const std::string& key, std::function<void()> onPress)
{
    if (MapObject* pers = TutorPersHold::PlayerObject()) {
        Think(*pers, key, std::move(onPress));
    }
}

bool TutorThought::CloseThought()
{
    if (!_wasBubbleInited) {
        return false;
    }
    _wasBubbleInited = false;
    if (TutorController* tutors = Game::Tutor()) {
        tutors->CloseThoughtsBubble();
    }
    return true;
}

void TutorThought::Release(TutorPersHold::Stay stay)
{
    if (CloseThought()) {
        TutorPersHold::Release(stay);
    }
}

void TutorThought::KeepHand(const engine::Handle<TutorHand>& hand)
{
    // A dead handle is ignored, so the hand kept before is not lost.
    if (hand.IsAlive()) {
        _hand = hand;
    }
}

void TutorThought::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}

void TutorThought::DisposeTutor(const ITutor* tutor)
{
    if (TutorController* tutors = Game::Tutor()) {
        tutors->DisposeTutor(tutor);
    }
}
