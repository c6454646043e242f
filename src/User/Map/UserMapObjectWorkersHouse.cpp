/*
 * Answers questions about the house's next level without changing any state. TotalNeedItems lists
 * what is lacking, TotalPrice prices that list and CanUpgradeByItems tests the price for 0. The
 * level test is separate, so a caller needs both to know that an upgrade is open.
 */
#include "User/Map/UserMapObjectWorkersHouse.h"

#include "Game.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Entities/EntityWorkersData.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

std::shared_ptr<EntityWorkerHouse> UserMapObjectWorkersHouse::WorkerHouseEntity() const
{
    return std::dynamic_pointer_cast<EntityWorkerHouse>(Entity);
}

bool UserMapObjectWorkersHouse::CanUpgradeByLevel() const
{
    auto next = NextLevel();
    // IsOwnerCurrent must come before the reads of Game::User.
    return next != nullptr && IsOwnerCurrent() && Game::User->Level != nullptr
        && Game::User->Level->Id >= next->UserLevel;
}

std::vector<ItemCount> UserMapObjectWorkersHouse::TotalNeedItems() const
{
    std::vector<ItemCount> needs;
    auto next = NextLevel();
    if (next == nullptr || !next->BuildItems) {
        return needs;
    }
    const UserItems* items = IsOwnerCurrent() ? Game::User->Items.get() : nullptr;
    for (const ItemCount& need : *next->BuildItems) {
        const int held = items != nullptr ? items->GetCount(need.ItemId, false, AreaId()) : 0;
        // A need of 5 with 2 held gives 3; with 8 held it gives 0, and the item stays in the list
        // with that 0.
        needs.emplace_back(need.ItemId, std::max(need.Count - held, 0));
    }
    return needs;
}

int UserMapObjectWorkersHouse::TotalPrice() const
{
    const UserItems* items = IsOwnerCurrent() ? Game::User->Items.get() : nullptr;
    return items != nullptr ? items->GetTotalMoney2(TotalNeedItems(), false) : -1;
}

// A maxed house has an empty need list, so the next level is tested separately.
bool UserMapObjectWorkersHouse::CanUpgradeByItems() const { return NextLevel() != nullptr && TotalPrice() == 0; }

std::shared_ptr<::Entity> UserMapObjectWorkersHouse::GetEntityByNextLevel() const
{
    auto next = NextLevel();
    auto house = WorkerHouseEntity();
    if (next == nullptr || house == nullptr || house->WorkersFor.empty()) {
        return nullptr;
    }
    // A single entry is taken without comparing levels.
    if (house->WorkersFor.size() == 1) {
        return house->WorkersFor.front()->MainEntity();
    }
    const int level = next->UserLevel;
    for (const auto& workers : house->WorkersFor) {
        auto main = workers->MainEntity();
        // Picks the building whose count next grows exactly at this level: for level 12 it asks
        // from 11 and accepts only the answer 12.
        if (main != nullptr && main->GetNewCountUserLevel(level - 1) == level) {
            return main;
        }
    }
    return nullptr;
}
