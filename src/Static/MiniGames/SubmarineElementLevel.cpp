/*
 * Answers questions about a level's place among its siblings by going back to its element, and
 * falls back to none or 0 when there is no element.
 */
#include "Static/MiniGames/SubmarineElementLevel.h"

#include "Static/MiniGames/SubmarineElement.h"

#include <utility>

SubmarineElementLevel::SubmarineElementLevel(std::int32_t levelId, const std::shared_ptr<SubmarineElement>& element,
    std::int32_t value, std::vector<ItemCount> inItems)
    : InItems(std::move(inItems)), LevelId(levelId), _element(element), _value(value)
{
}

std::shared_ptr<SubmarineElementLevel> SubmarineElementLevel::NextLevel() const
{
    auto element = Element();
    // Ids must be consecutive to be linked: with levels 1, 2 and 4, level 2 has no next.
    return element ? element->GetLevel(LevelId + 1) : nullptr;
}

float SubmarineElementLevel::Progress() const
{
    auto element = Element();
    auto max = element ? element->MaxLevel() : nullptr;
    // A highest level numbered 0 would divide to infinity.
    if (!max || max->LevelId == 0) {
        return 0.0F;
    }
    // Level 2 of a highest 5 gives 0.4; without the casts, integer division would give 0.
    return static_cast<float>(LevelId) / static_cast<float>(max->LevelId);
}
