/*
 * Turns one preset record into a live pattern: it finds the placement, instantiates the empty
 * pattern under the parent, places and sizes it, then instantiates an item for each pair listed
 * under the other keys. TemplateFor picks the template for a key, and which template it returns
 * also tells the builder whether the key may be an ingredient's item id. The checks that throw
 * come before the first Instantiate, so a rejected record leaves nothing half-built under the
 * parent.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarinePatternCreator.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <charconv>
#include <stdexcept>

namespace {

// The item id a key names, when it is a whole number.
std::optional<std::int32_t> PresetItemId(const std::string& key)
{
    std::int32_t id = 0;
    const char* end = key.data() + key.size();
    const auto [at, error] = std::from_chars(key.data(), end, id);
    // The number must fill the whole key: "12" gives 12, while "12a", an empty key and a value too
    // large for 32 bits give nothing.
    if (key.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return id;
}

} // namespace

const std::optional<engine::Template>& SubmarinePatternCreator::TemplateFor(const std::string& key) const
{
    const std::pair<const char*, const std::optional<engine::Template>*> kinds[] = {
        {"coin", &coinItem}, {"battery", &batteryItem}, {"boost", &boostItem}, {"part_1", &part1Item},
        {"part_2", &part2Item}, {"part_3", &part3Item}, {"rand", &randomItem}, {"rand_2", &random2Item},
        {"bonus", &bonusItem}, {"geyser", &geyserItem}, {"fish", &fishItem}, {"flow", &flowItem},
        {"big_bonus", &bigBonusItem}};
    for (const auto& [name, itemTemplate] : kinds) {
        if (key == name) {
            return *itemTemplate;
        }
    }
    // A reference to the member, not a copy: BuildPresetFromData compares its address with
    // ingredientItem.
    return ingredientItem;
}

SubmarineGameItemsPattern& SubmarinePatternCreator::BuildPresetFromData(
    std::int32_t presetId, const PresetRecord& record, engine::GameObject& parent) const
{
    const std::vector<Pair>* placement = nullptr;
    for (const auto& [key, pairs] : record) {
        if (key == TRANSFORM_DATA) {
            placement = &pairs;
            break;
        }
    }
    if (placement == nullptr || placement->size() < 2) {
        throw std::invalid_argument("submarine preset " + std::to_string(presetId) + " has no \"trans\" placement");
    }
    if (!EmptyPattern) {
        throw std::invalid_argument("the pattern creator has no empty pattern");
    }
    engine::GameObject& copy = EmptyPattern->Instantiate(&parent);
    auto* pattern = copy.GetComponent<SubmarineGameItemsPattern>();
    if (pattern == nullptr) {
        pattern = &copy.AddComponent<SubmarineGameItemsPattern>();
    }
    pattern->Id = presetId;
    const Pair& place = (*placement)[0];
    const Pair& size = (*placement)[1];
    pattern->GetTransform().SetLocalPosition({static_cast<float>(place[0]), static_cast<float>(place[1]), 0});
    pattern->RectTransform().SetSizeDelta({static_cast<float>(size[0]), static_cast<float>(size[1])});
    for (const auto& [key, pairs] : record) {
        // Without this skip "trans" would fall through to the ingredient's template, and its
        // position and size would be placed as two items.
        if (key == TRANSFORM_DATA) {
            continue;
        }
        const std::optional<engine::Template>& itemTemplate = TemplateFor(key);
        // A kind whose template was not set in the layout is left out, and the rest of the pattern
        // is still built.
        if (!itemTemplate) {
            continue;
        }
        const bool isIngredient = &itemTemplate == &ingredientItem;
        const std::optional<std::int32_t> itemId = isIngredient ? PresetItemId(key) : std::nullopt;
        for (const Pair& at : pairs) {
            engine::GameObject& item = itemTemplate->Instantiate(&copy);
            item.GetTransform().SetLocalPosition({static_cast<float>(at[0]), static_cast<float>(at[1]), 0});
            if (itemId && SetManualItemId) {
                SetManualItemId(item, *itemId);
            }
        }
    }
    return *pattern;
}
