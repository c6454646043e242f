/*
 * Builds a submarine element from its file record, turning each level entry into a level object
 * that is given the element, and then sorts the levels. It also derives the key of the upgrade
 * text from the model id.
 */
#include "Static/Party/PartySubmarineElement.h"

#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/Party/PartySubmarineElementModel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Ids must match exactly: "EngineRoom" gives "Screw", and an unknown id gives an empty prefix.
std::string_view DescriptionPrefix(std::string_view modelId)
{
    const std::pair<std::string_view, std::string_view> prefixes[] = {{SubmarineElement::BODY, "Hull"},
        {PartySubmarineElement::MANIPULATOR, "Periscope"}, {PartySubmarineElement::ENGINE_ROOM, "Screw"},
        {PartySubmarineElement::STARTER, "Start"}};
    for (const auto& [id, prefix] : prefixes) {
        if (id == modelId) {
            return prefix;
        }
    }
    return {};
}

} // namespace

std::shared_ptr<PartySubmarineElement> PartySubmarineElement::Create(const PartySubmarineElementModel& model)
{
    // The element needs its shared pointer first, because each level is constructed with it.
    auto element = std::make_shared<PartySubmarineElement>();
    element->Id = model.Id;
    element->ModelId = model.ModelId;
    if (model.Levels) {
        for (const auto& [levelId, level] : *model.Levels) {
            std::vector<ItemCount> inItems;
            // A level without "in_its" gets an empty cost list.
            if (level.InIts) {
                for (const auto& entry : *level.InIts) {
                    inItems.push_back(entry.second);
                }
            }
            element->_levels.push_back(std::make_shared<PartySubmarineElementLevel>(
                levelId, element, level.Sub.value_or(std::vector<std::int32_t>{}), std::move(inItems)));
        }
    }
    // Levels read as 3, 1, 2 end up as 1, 2, 3; equal numbers keep the order in which they were
    // read.
    std::stable_sort(element->_levels.begin(), element->_levels.end(),
        [](const auto& a, const auto& b) { return a->LevelId < b->LevelId; });
    return element;
}

std::string PartySubmarineElement::GetUpgradeDescription() const
{
    return std::string(DescriptionPrefix(ModelId)) + "_desc";
}
