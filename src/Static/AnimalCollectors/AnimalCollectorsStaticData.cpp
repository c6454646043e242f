/*
 * Prices collector animals from a list ordered by purchase, where the house's stars limit how many
 * can be bought. GetPrice passes its own list to the static PriceOf, which other price lists can
 * use too.
 */
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

#include <cstddef>

namespace {

constexpr int FreeAnimals = 3;
constexpr int AnimalsPerStar = 3;

} // namespace

std::optional<ItemCount> AnimalCollectorsStaticData::GetPrice(int hedgehogs, int stars) const
{
    return PriceOf(Prices, hedgehogs, stars);
}

std::optional<ItemCount> AnimalCollectorsStaticData::PriceOf(
    const std::optional<std::vector<ItemCount>>& prices, int n, int stars)
{
    // The size check also guards the index below, where the n-th animal sits at n - 1.
    if (n <= 0 || !prices || static_cast<std::size_t>(n) > prices->size()) {
        return std::nullopt;
    }
    // In 64 bits: a star count from the server must not overflow the limit.
    if (static_cast<long long>(n) > static_cast<long long>(AnimalsPerStar) * stars + FreeAnimals) {
        return std::nullopt;
    }
    return (*prices)[static_cast<std::size_t>(n - 1)];
}

template <>
struct engine::json::Mapping<AnimalCollectorsStaticData> {
    using T = AnimalCollectorsStaticData;
    static constexpr auto Fields = std::make_tuple(
        Field("price", &T::Prices), Field("speed", &T::HedgehogSpeed), Field("slot_cp", &T::SlotCap));
};

template struct engine::json::RecordCodec<AnimalCollectorsStaticData>;

template AnimalCollectorsStaticData& MergeUtil::Merge(AnimalCollectorsStaticData&, const AnimalCollectorsStaticData&);
