/*
 * Puts a hand on the action's map object and records it in one static table, keyed by object id.
 * The recording is chained to the hand's creation, so the table is up to date before Execute's
 * promise completes.
 */
#include "Static/Story/Actions/Base/AddTutorHandAction.h"

#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Tutors/TutorHand.h"

const ActionType& AddTutorHandAction::Type() const { return LocationQuests::GetActionType(TYPE); }

std::map<int, engine::Handle<TutorHand>>& AddTutorHandAction::tutorHands()
{
    static std::map<int, engine::Handle<TutorHand>> hands;
    return hands;
}

engine::Promise<void> AddTutorHandAction::Execute()
{
    ::MapObject* object = MapObject();
    if (object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Copied so that the callback needs nothing from the action itself.
    const int id = ObjectId;
    return TutorHand::CreateHand(object).Then([id](const engine::Handle<TutorHand>& hand) {
        if (hand.Get() == nullptr) {
            return;
        }
        // A new id gets an empty handle here, so a first hand finds nothing to close.
        engine::Handle<TutorHand>& held = tutorHands()[id];
        if (TutorHand* replaced = held.Get(); replaced != nullptr && replaced != hand.Get()) {
            replaced->Close();
        }
        held = hand;
    });
}
