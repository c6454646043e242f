#pragma once
// The PvP fair's settings ("fair.json", Game.Static.PVPOffer), read with
// plain keys; init builds the two prices from the crystal amounts.

#include "Static/Offers/PVPOfferAbstract.h"

class PVPOfferFair : public PVPOfferAbstract {
public:
    void init() override;
};

template <>
struct engine::json::Mapping<PVPOfferFair> {
    using T = PVPOfferFair;
    static constexpr auto Fields = std::make_tuple(Field("capacity", &T::CapacityDefault),
        Field("buy_cnt", &T::CapacityBuyCount), Field("buy_money2", &T::BuyMoney2), Field("incprice", &T::IncPrice),
        Field("delivery_tm", &T::AirshipDeliveryTime), Field("force_money2", &T::ForceMoney2),
        Field("ad_tm", &T::AdvTimeForce));
};

template <>
struct MergeMembers<PVPOfferFair> {
    static constexpr std::string_view Name = "PVPOfferFair";
    static constexpr auto Members = MergeMembers<PVPOfferAbstract>::Members;
};
