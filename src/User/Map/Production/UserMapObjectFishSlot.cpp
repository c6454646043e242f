/*
 * Sells the building's next slot: BuySlot checks and removes the items, adds the slot locally,
 * queues the request and then raises FishSlotBought, without waiting for an answer.
 */
#include "User/Map/Production/UserMapObjectFishSlot.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Map/MapObjectBuySlotOperation.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntitySlotPrice.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/UserData.h"
#include "User/UserItems.h"

std::vector<ItemCount> UserMapObjectFishSlot::GetNextSlotPrice() const
{
    // Slot prices are looked up by a number that counts from 1: with 3 slots present, the price of
    // slot 4 is taken.
    const EntitySlotPrice* slotPrice =
        Level != nullptr ? Level->GetSlotPriceById(static_cast<int>(Slots.size()) + 1) : nullptr;
    return slotPrice != nullptr ? slotPrice->Prices : std::vector<ItemCount>{};
}

bool UserMapObjectFishSlot::BuySlot()
{
    // Read before AppendSlots, because the price depends on the number of slots and would
    // afterwards be that of the slot after this one. An empty price means nothing is for sale, not
    // a free slot.
    const auto price = GetNextSlotPrice();
    if (price.empty() || Game::Checks == nullptr || !Game::Checks->EnoughItems(price, 1, 0, true, false)) {
        return false;
    }
    if (Game::Sound) {
        Game::Sound->PlaySoundNewBuilding();
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(price, AreaId());
    }
    AppendSlots(1);
    const int count = UserMap != nullptr && Entity != nullptr ? UserMap->GetMapObjectCount(*Entity) : 0;
    UserMapRequests::Queue(std::make_shared<MapObjectBuySlotOperation>(AreaId(), Id, count, std::nullopt));
    FishSlotBought.Invoke(*this);
    return true;
}
