/*
 * Settles a party step by the player's offer and the kind in parameter 0.
 */
#include "Static/Story/Quests/PartyAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"

const ::ActionType& PartyAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> PartyAction::Execute()
{
    if (OffersController::GetStoryOfferParty() == nullptr) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    // Kind 1 gives a resolved promise, kind 3 a fresh one that stays pending.
    return ActionType() == EActionType::PartyStart ? engine::Promise<void>::Resolved() : engine::Promise<void>();
}
