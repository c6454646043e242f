/*
 * The state checks hand the owning offer to helpers inherited from the base task, and the two
 * reward methods pass the reward to the player's items, the drop controller and the store,
 * skipping whichever of them does not exist.
 */
#include "User/Offers/UserStoryOfferMeta1Task.h"

#include "Game.h"
#include "UI/DropController.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"
#include "User/UserItems.h"

bool UserStoryOfferMeta1Task::IsEnabled() const { return IsEnabledIn(*UserOffer, true); }

bool UserStoryOfferMeta1Task::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferMeta1Task::IsCurrent() const { return IsCurrentIn(*UserOffer); }

void UserStoryOfferMeta1Task::DropAndGetRewardItems() const
{
    if (!Reward) {
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(std::vector<ItemCount>{*Reward});
    }
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(*Reward);
    }
}

void UserStoryOfferMeta1Task::AddEntityToStore() const
{
    if (RewardEntity != nullptr && Game::User != nullptr && Game::User->Store != nullptr) {
        // Nothing here remembers an earlier call, so a second one asks for a second building.
        Game::User->Store->AddEntities(*RewardEntity, 1);
    }
}
