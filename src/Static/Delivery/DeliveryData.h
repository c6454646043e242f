#pragma once
// One price of a delivery offer: what the offer window shows and charges.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct DeliveryData {
    // Days the window shows for the offer.
    int Days = 0;
    ItemCount Price;
    // The discount the window shows.
    int Sale = 0;
};

ENGINE_JSON_RECORD(DeliveryData);

template <>
struct MergeMembers<DeliveryData> {
    using T = DeliveryData;
    static constexpr std::string_view Name = "DeliveryData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Days", &T::Days, MergeType::REWRITE),
        ParamDecorator("Price", &T::Price, MergeType::REWRITE), ParamDecorator("Sale", &T::Sale, MergeType::REWRITE));
};
