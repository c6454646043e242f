#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"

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
    if (n <= 0 || !prices || static_cast<std::size_t>(n) > prices->size()) {
        return std::nullopt;
    }
    // In 64 bits: a star count from the server must not overflow the limit.
    if (static_cast<long long>(n) > static_cast<long long>(AnimalsPerStar) * stars + FreeAnimals) {
        return std::nullopt;
    }
    return (*prices)[static_cast<std::size_t>(n - 1)];
}
