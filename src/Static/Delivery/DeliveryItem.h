#pragma once
// One offer of the delivery car, with its normal and its sale price.

#include "Static/Delivery/DeliveryData.h"

struct DeliveryItem {
    int Id = 0;
    DeliveryData CommonData;
    DeliveryData SaleData;
};

ENGINE_JSON_RECORD(DeliveryItem);

template <>
struct MergeMembers<DeliveryItem> {
    using T = DeliveryItem;
    static constexpr std::string_view Name = "DeliveryItem";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Id", &T::Id, MergeType::REWRITE),
        ParamDecorator("CommonData", &T::CommonData, MergeType::REWRITE),
        ParamDecorator("SaleData", &T::SaleData, MergeType::REWRITE));
};
