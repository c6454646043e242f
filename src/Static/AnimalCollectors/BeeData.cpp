#include "Static/AnimalCollectors/BeeData.h"

#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"

std::optional<ItemCount> BeeData::GetPrice(int bees, int stars) const
{
    return AnimalCollectorsStaticData::PriceOf(BeePrices, bees, stars);
}
