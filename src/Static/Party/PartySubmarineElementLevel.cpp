/*
 * Computes a party level's effect from its list of values; the base class is handed 0, since Value
 * is overridden here.
 */
#include "Static/Party/PartySubmarineElementLevel.h"

#include <numeric>
#include <utility>

PartySubmarineElementLevel::PartySubmarineElementLevel(std::int32_t levelId,
    const std::shared_ptr<SubmarineElement>& element, std::vector<std::int32_t> values, std::vector<ItemCount> inItems)
    : SubmarineElementLevel(levelId, element, 0, std::move(inItems)), Values(std::move(values))
{
}

std::int32_t PartySubmarineElementLevel::Value() const
{
    if (Values.empty()) {
        return 0;
    }
    // Summed in 64 bits so that large values cannot overflow. 10, 15, 20 and 20 make 65, and 65 /
    // 4 gives 16.
    const std::int64_t sum = std::accumulate(Values.begin(), Values.end(), std::int64_t{0});
    return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(Values.size()));
}

std::shared_ptr<PartySubmarineElementLevel> PartySubmarineElementLevel::NextLevel() const
{
    // The result is also null if the next level is not a party level.
    return std::dynamic_pointer_cast<PartySubmarineElementLevel>(SubmarineElementLevel::NextLevel());
}
