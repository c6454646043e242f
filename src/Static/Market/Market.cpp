/*
 * Binds the market's settings to their JSON keys and instantiates the record's codec and merge.
 * The keys do not all mirror the member names: "price" fills AddSlotPrice and "startslots" fills
 * StartSlotsCount.
 */
#include "Static/Market/Market.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<Market> {
    using T = Market;
    static constexpr auto Fields = std::make_tuple(
        Field("priceclean", &T::PriceClean),
        Field("adprice", &T::AdPrice),
        Field("price", &T::AddSlotPrice),
        Field("startslots", &T::StartSlotsCount),
        Field("incprice", &T::IncPrice),
        Field("adcooldown", &T::AdCooldown),
        Field("adlife", &T::AdLife));
};

template struct engine::json::RecordCodec<Market>;

template Market& MergeUtil::Merge(Market&, const Market&);
