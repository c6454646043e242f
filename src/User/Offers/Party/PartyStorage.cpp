/*
 * Shows the party's storage as a view of the player's own items: the party names the item types,
 * and the counts come from the player's farm items. Capacity and upgrade prices are looked up by
 * level in the party's static table. Upgrades and removals change the local items at once and
 * queue a request for the server without waiting for its answer. Without a party or a user, the
 * queries give empty results instead of failing.
 */
#include "User/Offers/Party/PartyStorage.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyStorageRemoveOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyStorageUpgradeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

// Without a network the operation is dropped, and a failed request is ignored; in both cases the
// local change made by the caller stands.
void Queue(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

std::shared_ptr<const PartyStaticData::StorageLevels> PartyStorage::Static() const
{
    return Party != nullptr && Party->Static != nullptr ? Party->Static->PartyStorageStatic : nullptr;
}

std::vector<std::string> PartyStorage::PartyStorageItemTypes() const
{
    return Party != nullptr ? Party->GetStorageItemTypes() : std::vector<std::string>{};
}

bool PartyStorage::IsPartyItemType(const std::string& itemType) const
{
    const std::vector<std::string> types = PartyStorageItemTypes();
    return std::find(types.begin(), types.end(), itemType) != types.end();
}

std::vector<std::shared_ptr<Item>> PartyStorage::StorageItems() const
{
    const UserItems* items = PlayerItems();
    const std::vector<std::string> types = PartyStorageItemTypes();
    // An empty type list is answered here with no items and is not passed on as a filter.
    return items != nullptr && !types.empty() ? items->GetAllAvailableItemsByTypes(types, Areas::FARM)
                                              : std::vector<std::shared_ptr<Item>>{};
}

std::vector<ItemCount> PartyStorage::StorageItemsCounts() const
{
    const UserItems* items = PlayerItems();
    const std::vector<std::string> types = PartyStorageItemTypes();
    return items != nullptr && !types.empty() ? items->GetAllAvailableUserItemsByType(types, Areas::FARM)
                                              : std::vector<ItemCount>{};
}

int PartyStorage::GetStorageCount() const
{
    const UserItems* items = PlayerItems();
    int count = 0;
    for (const auto& item : StorageItems()) {
        // items needs no check in the loop, because StorageItems is empty when the player has
        // none. The result adds up the pieces of each item, not the number of different items: 3
        // of one and 4 of another give 7.
        count += items->GetCount(item->Id, false, Areas::FARM);
    }
    return count;
}

const PartyStorageStatic* PartyStorage::Level(int level) const
{
    const auto table = Static();
    if (table == nullptr) {
        return nullptr;
    }
    const auto found = table->find(level);
    // The table owns the record, so the pointer is good only while the party's static data keeps
    // that table. GetUpgradeItems passes on a pointer into the same record.
    return found != table->end() ? found->second.get() : nullptr;
}

int PartyStorage::GetCapacityByLevel(int level) const
{
    const PartyStorageStatic* record = Level(level);
    return record != nullptr ? record->Capacity : 0;
}

const std::vector<ItemCount>* PartyStorage::GetUpgradeItems(int level) const
{
    const PartyStorageStatic* record = Level(level);
    return record != nullptr ? &record->NeedItems : nullptr;
}

// This is the number of records, which equals the highest level only while the levels are numbered
// from 1 without gaps.
int PartyStorage::MaxLevel() const
{
    const auto table = Static();
    return table != nullptr ? static_cast<int>(table->size()) : 0;
}

bool PartyStorage::CanUpgrade() const
{
    const std::vector<ItemCount>* price = ItemsForUpgrade();
    // A missing price means no upgrade, whereas an empty price passes, since no item can be short.
    return price != nullptr
        && std::all_of(price->begin(), price->end(), [](const ItemCount& need) { return need.EnoughInUser(); });
}

bool PartyStorage::UpgrageStorage()
{
    // A passed CanUpgrade also means that the price exists, which the dereference below relies on.
    if (!CanUpgrade() || IsMaxLevel()) {
        return false;
    }
    Queue(std::make_shared<PartyStorageUpgradeOperation>(Party != nullptr ? Party->Id : 0));
    if (UserItems* items = PlayerItems()) {
        // Paid before the level rises, so that the price taken is the one CanUpgrade has just
        // tested.
        items->RemoveItems(*ItemsForUpgrade(), Areas::FARM);
    }
    ++StorageLevel;
    return true;
}

// Wraps the single item in a list, so both overloads share one path for the local removal and the
// request.
void PartyStorage::RemoveItems(const Item& item, int count) { RemoveItems(std::vector<ItemCount>{ItemCount(item.Id, count)}); }

void PartyStorage::RemoveItems(const std::vector<ItemCount>& itemCounts)
{
    // Without local items only this step is skipped; the request is still queued.
    if (UserItems* items = PlayerItems()) {
        items->RemoveItems(itemCounts, Areas::FARM);
    }
    engine::json::OrderedMap<std::int32_t, std::int32_t> counts;
    for (const ItemCount& entry : itemCounts) {
        counts[entry.ItemId] = entry.Count;
    }
    Queue(std::make_shared<PartyStorageRemoveOperation>(Party != nullptr ? Party->Id : 0, std::move(counts)));
}
