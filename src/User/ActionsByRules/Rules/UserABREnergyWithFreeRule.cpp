/*
 * Sums three sources of energy and gives the total to the base rule, which adds it to the held
 * amount. A source counts as 0 when its model is missing, so an absent map or offer lowers the sum
 * and does not fail the rule. The helpers that read the user do not check it for null themselves:
 * they depend on the base asking for the extra only once it has found the user.
 */
#include "User/ActionsByRules/Rules/UserABREnergyWithFreeRule.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Static/Items/Item.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOfferSuperEnergy.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <vector>

int UserABREnergyWithFreeRule::ExtraEnergy() const { return FreeOfferEnergy() + DoneContractsEnergy() + PetsEnergy(); }

int UserABREnergyWithFreeRule::FreeOfferEnergy()
{
    const auto offer = Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserOfferSuperEnergy>() : nullptr;
    if (offer == nullptr || !offer->IsAvailable()) {
        return 0;
    }
    int count = 0;
    for (const auto& position : offer->GetAllFree()) {
        // A position may carry a list of items, a single item or both. The list is copied so that
        // the single one can be appended: a list with 5 energy and a single item of 3 energy count
        // as 8.
        std::vector<ItemCount> rewards = position->Items.value_or(std::vector<ItemCount>{});
        if (position->Item) {
            rewards.push_back(*position->Item);
        }
        for (const ItemCount& reward : rewards) {
            const auto item = reward.GetItem();
            count += item != nullptr && item->IsStoryEnergy() ? reward.Count : 0;
        }
    }
    return count;
}

int UserABREnergyWithFreeRule::DoneContractsEnergy()
{
    MapBase* map = Game::Map();
    const auto* contracts = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEnergyContractsComponent>() : nullptr;
    if (contracts == nullptr) {
        return 0;
    }
    int count = 0;
    for (const EnergyContract& contract : contracts->AllDoneContracts()) {
        count += contract.EnergyCount;
    }
    return count;
}

int UserABREnergyWithFreeRule::PetsEnergy()
{
    // The shown map is only a condition here: the pets counted are those of the farm, even while
    // another map is open.
    UserMap* farm = Game::Map() != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->Farm() : nullptr;
    if (farm == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& [id, object] : farm->MapObjects()) {
        if (const auto* pet = dynamic_cast<const UserMapObjectProductionPet*>(object.get())) {
            count += pet->CanProduseEnergyCount();
        }
    }
    return count;
}
