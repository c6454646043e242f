/*
 * Undoes AddTutorHandAction through the table of hands they share, keyed by ObjectId.
 */
#include "Static/Story/Actions/Base/RemoveTutorHandAction.h"

#include "Static/Story/Actions/Base/AddTutorHandAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Tutors/TutorHand.h"

const ActionType& RemoveTutorHandAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> RemoveTutorHandAction::Execute()
{
    auto& hands = AddTutorHandAction::tutorHands();
    if (const auto found = hands.find(ObjectId); found != hands.end()) {
        // The hand itself may be gone already; its entry is erased all the same. An object without
        // an entry is left alone.
        if (TutorHand* hand = found->second.Get()) {
            hand->Close();
        }
        hands.erase(found);
    }
    return engine::Promise<void>::Resolved();
}
