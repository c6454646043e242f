/*
 * Keeps three item prices and four integers as one plain record, whose integers stay 0 until
 * something sets them. The record is declared for JSON reading and also lists its members for
 * merging, each marked REWRITE.
 */
#pragma once
// The market stall's settings ("rsshop.json"): prices in items and slot numbers.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct Market {
    ItemCount PriceClean;
    ItemCount AdPrice;
    ItemCount AddSlotPrice;
    int StartSlotsCount = 0;
    int IncPrice = 0;
    int AdCooldown = 0;
    int AdLife = 0;
};

ENGINE_JSON_RECORD(Market);

template <>
struct MergeMembers<Market> {
    using T = Market;
    static constexpr std::string_view Name = "Market";
    // These texts are the member names, not the JSON keys. The list is separate from the JSON
    // field list, so a new member needs an entry in both.
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("PriceClean", &T::PriceClean, MergeType::REWRITE),
        ParamDecorator("AdPrice", &T::AdPrice, MergeType::REWRITE),
        ParamDecorator("AddSlotPrice", &T::AddSlotPrice, MergeType::REWRITE),
        ParamDecorator("StartSlotsCount", &T::StartSlotsCount, MergeType::REWRITE),
        ParamDecorator("IncPrice", &T::IncPrice, MergeType::REWRITE),
        ParamDecorator("AdCooldown", &T::AdCooldown, MergeType::REWRITE),
        ParamDecorator("AdLife", &T::AdLife, MergeType::REWRITE));
};
