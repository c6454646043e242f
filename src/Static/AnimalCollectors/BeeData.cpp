/*
 * Reads the bee data from its own JSON keys and leaves pricing to
 * AnimalCollectorsStaticData::PriceOf, so a change to the star limit there applies to bees as
 * well.
 */
#include "Static/AnimalCollectors/BeeData.h"

#include "engine/json/RecordCodec.h"

#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Utils/MergeUtil/MergeUtil.h"

std::optional<ItemCount> BeeData::GetPrice(int bees, int stars) const
{
    return AnimalCollectorsStaticData::PriceOf(BeePrices, bees, stars);
}

template <>
struct engine::json::Mapping<BeeData> {
    using T = BeeData;
    static constexpr auto Fields = std::make_tuple(
        Field("beeprice", &T::BeePrices), Field("beespeed", &T::BeeSpeed), Field("slot_cp", &T::SlotCap));
};

template struct engine::json::RecordCodec<BeeData>;

template BeeData& MergeUtil::Merge(BeeData&, const BeeData&);
