/*
 * Builds an element and its levels from a parsed model, then answers lookups by scanning the level
 * list. Creation checks the model first, makes the element, adds the levels and sorts them last,
 * so a finished element has its levels in order whatever the order in the file.
 */
#include "Static/MiniGames/SubmarineElement.h"

#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineElementModel.h"
#include "Static/StaticDataReadException.h"

#include <algorithm>

std::shared_ptr<SubmarineElement> SubmarineElement::Create(const SubmarineElementModel& model)
{
    if (!model.Levels) {
        throw StaticDataReadException("submarine element " + std::to_string(model.Id) + " has no \"levels\"");
    }
    // The element must already be held by a shared_ptr here, because each level is given that
    // pointer to its owner.
    auto element = std::make_shared<SubmarineElement>();
    element->Id = model.Id;
    element->ModelId = model.ModelId;
    for (const auto& [levelId, level] : *model.Levels) {
        std::vector<ItemCount> inItems;
        if (level.InIts) {
            for (const auto& entry : *level.InIts) {
                // Only the item counts are kept, in the map's order; their keys are dropped.
                inItems.push_back(entry.second);
            }
        }
        element->_levels.push_back(std::make_shared<SubmarineElementLevel>(levelId, element, level.Val, std::move(inItems)));
    }
    // Levels read as 3, 1, 2 end up as 1, 2, 3. The stable sort keeps equal ids in the order they
    // were read.
    std::stable_sort(element->_levels.begin(), element->_levels.end(),
        [](const auto& a, const auto& b) { return a->LevelId < b->LevelId; });
    return element;
}

std::shared_ptr<SubmarineElementLevel> SubmarineElement::GetLevel(std::int32_t levelId) const
{
    auto found = std::find_if(_levels.begin(), _levels.end(), [levelId](const auto& level) { return level->LevelId == levelId; });
    return found == _levels.end() ? nullptr : *found;
}

std::shared_ptr<SubmarineElementLevel> SubmarineElement::MaxLevel() const
{
    std::shared_ptr<SubmarineElementLevel> max;
    for (const auto& level : _levels) {
        if (!max || level->LevelId > max->LevelId) {
            max = level;
        }
    }
    return max;
}
