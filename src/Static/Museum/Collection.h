#pragma once
// One museum collection ("colls.json"): the parts to gather, the level at
// which it opens, its group and its reward (a drop or an entity). The reward
// drop comes as text; text that is not a decimal number is logged when read
// and counts as no reward drop.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

class Drop;
class Item;

namespace engine {
class RectTransform;
}

class Collection : public StaticCollectionItemCode {
public:
    // Turns the parts as read into PartsIds, then forgets them.
    void OnDeserialized();

    std::string Name() const;
    std::string Desc() const;
    std::string PlinthImagePath() const;
    std::string GetCollectionImagePath(int progress) const;
    // Empty below 1.
    std::string CollectionItemPartImagePath(int progress) const;

    int CountNeed() const { return static_cast<int>(PartsIds.size()); }
    bool IsRenewable() const { return renewable > 0; }
    bool HasReward() const { return HasRewardDrop() || RewardEntity > 0; }
    // -1 without a reward drop.
    int RewardDropID() const;
    // "x{count}" of the drop's first item; "x1" for an entity alone; else empty.
    std::string RewardCountText() const;
    // The reward drop's items; none without a drop, or when the catalogue lacks it.
    std::vector<ItemCount> DropItems() const;
    // The first reward item when it unlocks a zoo attraction.
    std::shared_ptr<Item> AttractionUnlockItem() const;
    bool IsZooAttraction() const { return AttractionUnlockItem() != nullptr; }
    // Puts the reward's icon in place of the target's children: the drop's
    // first item, else the reward entity. Resolved once it is shown; rejected,
    // without an error, when there is nothing to show.
    engine::Promise<void> SetRewardIcon(engine::RectTransform& target) const;

    int Level = 0;
    int Group = 0;
    std::string RewardDrop;
    int TimeRewardDrop = 0;
    int RewardEntity = 0;
    unsigned int TimeReward = 0;
    // The part item ids, in the order of the file.
    std::vector<int> PartsIds;

private:
    friend struct engine::json::Mapping<Collection>;
    friend struct MergeMembers<Collection>;

    bool HasRewardDrop() const { return RewardDropID() != -1; }
    std::shared_ptr<Drop> RewardDropRecord() const;

    int renewable = 0;
    engine::json::OrderedMap<int, int> partsIds;
};

ENGINE_JSON_RECORD(Collection);

template <>
struct MergeMembers<Collection> {
    using T = Collection;
    static constexpr std::string_view Name = "Collection";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("Level", &T::Level, MergeType::REWRITE),
            ParamDecorator("Group", &T::Group, MergeType::REWRITE),
            ParamDecorator("RewardDrop", &T::RewardDrop, MergeType::REWRITE),
            ParamDecorator("TimeRewardDrop", &T::TimeRewardDrop, MergeType::REWRITE),
            ParamDecorator("RewardEntity", &T::RewardEntity, MergeType::REWRITE),
            ParamDecorator("TimeReward", &T::TimeReward, MergeType::REWRITE),
            ParamDecorator("renewable", &T::renewable, MergeType::REWRITE),
            ParamDecorator("partsIds", &T::partsIds, MergeType::REWRITE),
            ParamDecorator("PartsIds", &T::PartsIds, MergeType::REWRITE)));
};
