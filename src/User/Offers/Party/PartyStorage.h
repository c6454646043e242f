#pragma once
// The party's store of party goods: a view over the player's farm items of the
// party's storage item types, with a capacity by level and the price of each
// next level. Nothing is moved into it. Without the party's static data the
// level table and the item types are empty, so the storage holds nothing.

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/Items/ItemCount.h"

#include <memory>
#include <string>
#include <vector>

class Item;
class UserStoryOfferParty;

class PartyStorage {
public:
    explicit PartyStorage(UserStoryOfferParty* party) : Party(party) {}

    // From the party record's "store_level".
    void Update(int level) { StorageLevel = level; }

    // The level table; none until the party's files have come.
    std::shared_ptr<const PartyStaticData::StorageLevels> Static() const;
    std::vector<std::string> PartyStorageItemTypes() const;
    bool IsPartyItemType(const std::string& itemType) const;
    // The player's farm items of the storage item types, in the order the items give them.
    std::vector<std::shared_ptr<Item>> StorageItems() const;
    std::vector<ItemCount> StorageItemsCounts() const;
    // The farm's count of the storage items, drops in flight not counted.
    int GetStorageCount() const;
    int StorageItemsCount() const { return GetStorageCount(); }

    // 0 for a level the table lacks.
    int GetCapacityByLevel(int level) const;
    int CurrentCapacity() const { return GetCapacityByLevel(StorageLevel); }
    int NextCapacity() const { return GetCapacityByLevel(StorageLevel + 1); }
    bool IsFull() const { return GetStorageCount() >= CurrentCapacity(); }

    // None for a level the table lacks.
    const std::vector<ItemCount>* GetUpgradeItems(int level) const;
    const std::vector<ItemCount>* ItemsForUpgrade() const { return GetUpgradeItems(StorageLevel + 1); }
    int MaxLevel() const;
    bool IsMaxLevel() const { return StorageLevel >= MaxLevel(); }
    // The player holds every item of the next level's price; false when there is no next level.
    bool CanUpgrade() const;

    // Pays the next level and raises the level at once; the command is queued,
    // not awaited. False, with nothing sent or paid, when it cannot.
    bool UpgrageStorage();
    // Takes the items from the farm and tells the server; each item once.
    void RemoveItems(const Item& item, int count);
    void RemoveItems(const std::vector<ItemCount>& itemCounts);

    UserStoryOfferParty* Party = nullptr;
    // 0 until the server sends one.
    int StorageLevel = 0;

private:
    const PartyStorageStatic* Level(int level) const;
};
