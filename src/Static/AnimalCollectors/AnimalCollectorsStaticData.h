#pragma once
// The prices, speed and slot capacity of one kind of collector animal
// (hedgehogs, squirrels, dogs), each read from its own file.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct AnimalCollectorsStaticData {
    // The price of the n-th animal (from 1) for a house of that many stars;
    // none when the house cannot take it or no price is listed.
    std::optional<ItemCount> GetPrice(int hedgehogs, int stars) const;

    // Shared with the bees: each star allows three more animals beyond the first three.
    static std::optional<ItemCount> PriceOf(const std::optional<std::vector<ItemCount>>& prices, int n, int stars);

    std::optional<std::vector<ItemCount>> Prices;
    int HedgehogSpeed = 0;
    int SlotCap = 0;
};

ENGINE_JSON_RECORD(AnimalCollectorsStaticData);

template <>
struct MergeMembers<AnimalCollectorsStaticData> {
    using T = AnimalCollectorsStaticData;
    static constexpr std::string_view Name = "AnimalCollectorsStaticData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Prices", &T::Prices, MergeType::REWRITE),
        ParamDecorator("HedgehogSpeed", &T::HedgehogSpeed, MergeType::REWRITE),
        ParamDecorator("SlotCap", &T::SlotCap, MergeType::REWRITE));
};
