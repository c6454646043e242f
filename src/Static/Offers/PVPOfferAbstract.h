#pragma once
// The settings shared by the two airship fairs: the airship's capacity and
// what buying more costs, the delivery time and what finishing it at once or
// by an advert saves. The two premium-currency prices are built as item
// counts once the settings are read.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <cstdint>

class PVPOfferAbstract {
public:
    virtual ~PVPOfferAbstract() = default;

    // Run once the settings are in place.
    virtual void init() {}

    int CapacityDefault = 0;
    int CapacityBuyCount = 0;
    int BuyMoney2 = 0;
    int IncPrice = 0;
    std::int64_t AirshipDeliveryTime = 0;
    int ForceMoney2 = 0;
    std::int64_t AdvTimeForce = 0;
    float ClearStoreK = 1;
    ItemCount CapacityBuyPrice;
    ItemCount SpeedUpItemCount;

protected:
    // That many of the premium currency (Items.Money2).
    static ItemCount Money2Count(int count);
};

template <>
struct MergeMembers<PVPOfferAbstract> {
    using T = PVPOfferAbstract;
    static constexpr std::string_view Name = "PVPOfferAbstract";
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("CapacityDefault", &T::CapacityDefault, MergeType::REWRITE),
        ParamDecorator("CapacityBuyCount", &T::CapacityBuyCount, MergeType::REWRITE),
        ParamDecorator("BuyMoney2", &T::BuyMoney2, MergeType::REWRITE),
        ParamDecorator("IncPrice", &T::IncPrice, MergeType::REWRITE),
        ParamDecorator("AirshipDeliveryTime", &T::AirshipDeliveryTime, MergeType::REWRITE),
        ParamDecorator("ForceMoney2", &T::ForceMoney2, MergeType::REWRITE),
        ParamDecorator("AdvTimeForce", &T::AdvTimeForce, MergeType::REWRITE),
        ParamDecorator("ClearStoreK", &T::ClearStoreK, MergeType::REWRITE),
        ParamDecorator("CapacityBuyPrice", &T::CapacityBuyPrice, MergeType::REWRITE),
        ParamDecorator("SpeedUpItemCount", &T::SpeedUpItemCount, MergeType::REWRITE));
};
