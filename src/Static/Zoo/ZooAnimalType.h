#pragma once
// One zoo species ("zoo_atypes.json"): the aviary that houses it, the page of
// the zoo book that lists it, its rewards and the price of unlocking its aviary.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/core/Promise.h"
#include "engine/json/Mapper.h"

#include <memory>
#include <vector>

class Drop;

class ZooAnimalType : public StaticCollectionItemCode {
public:
    // Species of the animal pages; the other pages list ghosts and holiday guests.
    bool isAnimal() const;
    // Whether the player holds the unlock price; when short, the bank (or the
    // story-energy window) opens as for any price check.
    bool canUnlock() const;
    // None when the catalogue lacks the drop.
    std::shared_ptr<Drop> GetRewardDrop() const;
    std::shared_ptr<Drop> GetDailyRewardDrop() const;
    // Claims the reward of one of the species' animals; resolves once the
    // answer is applied, and rejects when the request fails.
    engine::Promise<void> onGetReward(int animalId) const;

    int AviaryEntityId = 0;
    int Reward = 0;
    int DailyReward = 0;
    int BookmarkId = 0;
    std::vector<ItemCount> UnlockItems;
};

ENGINE_JSON_RECORD(ZooAnimalType);

template <>
struct MergeMembers<ZooAnimalType> {
    using T = ZooAnimalType;
    static constexpr std::string_view Name = "ZooAnimalType";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("AviaryEntityId", &T::AviaryEntityId, MergeType::REWRITE),
            ParamDecorator("Reward", &T::Reward, MergeType::REWRITE),
            ParamDecorator("DailyReward", &T::DailyReward, MergeType::REWRITE),
            ParamDecorator("BookmarkId", &T::BookmarkId, MergeType::REWRITE),
            ParamDecorator("UnlockItems", &T::UnlockItems, MergeType::REWRITE)));
};
