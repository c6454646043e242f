/*
 * Reads the PvP fair's numbers straight into the shared settings, after which init turns the two
 * premium-currency amounts into prices.
 */
#include "Static/Offers/PVPOfferFair.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

// Has to follow the reading, since it uses BuyMoney2 and ForceMoney2; if either changes later, run
// it again to renew the prices.
void PVPOfferFair::init()
{
    CapacityBuyPrice = Money2Count(BuyMoney2);
    SpeedUpItemCount = Money2Count(ForceMoney2);
}

template <>
struct engine::json::Mapping<PVPOfferFair> {
    using T = PVPOfferFair;
    static constexpr auto Fields = std::make_tuple(Field("capacity", &T::CapacityDefault),
        Field("buy_cnt", &T::CapacityBuyCount), Field("buy_money2", &T::BuyMoney2), Field("incprice", &T::IncPrice),
        Field("delivery_tm", &T::AirshipDeliveryTime), Field("force_money2", &T::ForceMoney2),
        Field("ad_tm", &T::AdvTimeForce));
};

template struct engine::json::RecordCodec<PVPOfferFair>;

template PVPOfferFair& MergeUtil::Merge(PVPOfferFair&, const PVPOfferFair&);
