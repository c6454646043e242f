#include "Static/Entities/EntityEstate.h"

#include <algorithm>

std::int32_t EntityEstate::MinEntityLevel() const
{
    if (Levels.empty()) {
        return 1;
    }
    const auto smallest = std::min_element(
        Levels.begin(), Levels.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
    return smallest->first;
}

std::shared_ptr<EntityEstateLevel> EntityEstate::GetEstateLevel(int levelId) const
{
    auto found = Levels.find(levelId);
    return found == Levels.end() ? nullptr : found->second;
}
