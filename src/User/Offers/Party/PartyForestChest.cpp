/*
 * Keeps a forest chest's items, prices and end time from partial server records and tells whether
 * it can be run or sped up. QuerySent blocks both actions until a record with at least one of
 * these fields arrives.
 */
#include "User/Offers/Party/PartyForestChest.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyForestChestData.h"
#include "Static/Items/Item.h"
#include "User/GameChecks.h"

#include <algorithm>

void PartyForestChest::Update(const PartyForestChestData& data)
{
    if (data.InItems) {
        InItems = *data.InItems;
    }
    if (data.OutItems) {
        OutItems = *data.OutItems;
    }
    if (data.SpeedupItems) {
        SpeedupItems = *data.SpeedupItems;
    }
    if (data.EndTime) {
        EndTime = *data.EndTime;
    }
    // An empty record neither raises the event nor lowers QuerySent.
    if (!data.InItems && !data.OutItems && !data.SpeedupItems && !data.EndTime) {
        return;
    }
    OnUpdated.Invoke();
    QuerySent = false;
}

std::int64_t PartyForestChest::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

bool PartyForestChest::CanRun() const
{
    // Running needs the time to be up and speeding up needs time left, so the two are never
    // possible together.
    return TimeLeft() < 1 && !QuerySent && Game::Checks != nullptr && Game::Checks->EnoughItems(InItems);
}

bool PartyForestChest::CanSpeedUp() const
{
    return TimeLeft() > 0 && !QuerySent && Game::Checks != nullptr && Game::Checks->EnoughItems(SpeedupItems);
}

bool PartyForestChest::IsCrystal() const
{
    // One entry of another currency or of an unknown item makes this false.
    return std::all_of(InItems.begin(), InItems.end(), [](const ItemCount& price) {
        const auto item = price.GetItem();
        return item != nullptr && item->IsMoney2();
    });
}
