/*
 * Reads the airship fair's wrapped values into a temporary record, then copies each inner number
 * into the flat settings of the base class. The two premium-currency amounts go straight into item
 * counts, so no later init call is needed for them.
 */
#include "Static/Offers/AirshipOfferFair.h"

#include "Static/CatalogueReader.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

#include <cstdint>

namespace {

// Val starts at zero, which is what remains when the key is missing.
template <class T>
struct Wrapped {
    T Val{};
};

struct WrappedSettings {
    Wrapped<int> Capacity;
    Wrapped<int> BuyCount;
    Wrapped<int> BuyMoney2;
    Wrapped<int> IncPrice;
    Wrapped<std::int64_t> DeliveryTime;
    Wrapped<int> ForceMoney2;
    Wrapped<std::int64_t> AdTime;
};

} // namespace

// One mapping serves both the int and the 64-bit wrappers.
template <class T>
struct engine::json::Mapping<Wrapped<T>> {
    static constexpr auto Fields = std::make_tuple(Field("val", &Wrapped<T>::Val));
};

template <>
struct engine::json::Mapping<WrappedSettings> {
    using T = WrappedSettings;
    static constexpr auto Fields = std::make_tuple(Field("capacity", &T::Capacity), Field("buy_cnt", &T::BuyCount),
        Field("buy_money2", &T::BuyMoney2), Field("incprice", &T::IncPrice), Field("delivery_tm", &T::DeliveryTime),
        Field("force_money2", &T::ForceMoney2), Field("ad_tm", &T::AdTime));
};

AirshipOfferFair::AirshipOfferFair(const engine::json::Value& tree)
{
    auto settings = CatalogueReader::Read<WrappedSettings>(tree, "AirshipOfferFair");
    CapacityDefault = settings.Capacity.Val;
    CapacityBuyCount = settings.BuyCount.Val;
    IncPrice = settings.IncPrice.Val;
    AirshipDeliveryTime = settings.DeliveryTime.Val;
    AdvTimeForce = settings.AdTime.Val;
    // Money2Count looks the currency up at this moment, so the item catalogue should be installed
    // before these settings are built.
    CapacityBuyPrice = Money2Count(settings.BuyMoney2.Val);
    SpeedUpItemCount = Money2Count(settings.ForceMoney2.Val);
}

template AirshipOfferFair& MergeUtil::Merge(AirshipOfferFair&, const AirshipOfferFair&);
