#pragma once
// The bees of the hive tree ("bee_hive_tree.json"): their prices, speed and
// slot capacity, priced like the other collector animals.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct BeeData {
    // The price of the n-th bee (from 1); see AnimalCollectorsStaticData::PriceOf.
    std::optional<ItemCount> GetPrice(int bees, int stars) const;

    std::optional<std::vector<ItemCount>> BeePrices;
    int BeeSpeed = 0;
    int SlotCap = 0;
};

ENGINE_JSON_RECORD(BeeData);

template <>
struct MergeMembers<BeeData> {
    using T = BeeData;
    static constexpr std::string_view Name = "BeeData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("BeePrices", &T::BeePrices, MergeType::REWRITE),
        ParamDecorator("BeeSpeed", &T::BeeSpeed, MergeType::REWRITE),
        ParamDecorator("SlotCap", &T::SlotCap, MergeType::REWRITE));
};
