/*
 * Turns the submarine's JSON files into the config, elements, presets and maps a run uses, and
 * answers questions about its special items. Update() hands each file that came to its parser; a
 * parser ignores data that is not a JSON object. The parsers differ in how they treat earlier
 * data: weights are merged, presets appended, elements and maps replaced. The pattern creator is
 * separate from the files and is loaded when first asked for.
 */
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"

#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Static/CatalogueApply.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/Party/PartySubmarineElement.h"
#include "Static/Party/PartySubmarineElementModel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMaps.h"
#include "Static/Party/PartySubmarineSettingsModel.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarinePatternCreator.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <string>

namespace {

// The show group of an item: coins, then parts, then the rest.
enum class ShowGroup { Coin, Tool, Other };

} // namespace

// The inherited config is created as the party kind, so that PartyConfig() can cast it back.
PartySubmarineStatic::PartySubmarineStatic() { Config = std::make_shared<PartySubmarineGameConfig>(); }

void PartySubmarineStatic::Update(const StaticDataFiles& files)
{
    using catalogue_apply::DataOf;
    // The parsers run in sequence, so one that throws keeps those after it from running.
    if (const auto* data = DataOf(files.PartySubmarineSettingsJson)) {
        ParseSettings(data->AsValue());
    }
    if (const auto* data = DataOf(files.PartySubmarineElementsJson)) {
        ParseElements(data->AsValue());
    }
    if (const auto* data = DataOf(files.PartySubmarinePresetsJson)) {
        ParsePresets(data->AsValue());
    }
    if (const auto* data = DataOf(files.PartySubmarineMapsJson)) {
        ParseMaps(data->AsValue());
    }
}

void PartySubmarineStatic::ParseSettings(const nlohmann::ordered_json& data)
{
    // Data of another shape, such as an array, leaves the held settings as they were.
    if (!data.is_object()) {
        return;
    }
    const auto settings = engine::json::FromJson<PartySubmarineSettingsModel>(data);
    ApplySettings(settings);
    if (settings.Probability && settings.Probability->Data) {
        for (const auto& entry : *settings.Probability->Data) {
            // Merged by item id: a listed item takes the new weight, and one the file omits keeps
            // its old weight.
            IngredientsProbabilities.insert_or_assign(entry.second.ItemId, entry.second.Value);
        }
        // The map is emptied and refilled from a sorted copy to give it the new order. Weights
        // 5:0.2, 7:0.5, 9:0.2 come out as 7, 5, 9, the stable sort keeping 5 before 9.
        std::vector<std::pair<std::int32_t, float>> byWeight(IngredientsProbabilities.begin(), IngredientsProbabilities.end());
        std::stable_sort(byWeight.begin(), byWeight.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        IngredientsProbabilities.clear();
        for (const auto& [id, weight] : byWeight) {
            IngredientsProbabilities.insert_or_assign(id, weight);
        }
    }
    // Without a value the earlier advert point stays.
    if (settings.AdpId && settings.AdpId->Value) {
        FuelAdId = *settings.AdpId->Value;
    }
}

void PartySubmarineStatic::ParseElements(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    // Converted before the old elements are cleared, so a conversion that throws leaves them in
    // place.
    const auto models = engine::json::FromJson<engine::json::OrderedMap<int, PartySubmarineElementModel>>(data);
    Elements.clear();
    for (const auto& entry : models) {
        Elements.push_back(PartySubmarineElement::Create(entry.second));
    }
    // The file's keys are dropped above; the order comes from each element's own Id.
    std::stable_sort(Elements.begin(), Elements.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
}

void PartySubmarineStatic::ParsePresets(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    const auto patterns = engine::json::FromJson<ServerSubmarinePatterns>(data);
    // The pattern's key becomes the first half of the pair, and regular and bottom patterns go to
    // separate lists.
    for (const auto& entry : patterns.regularPatterns) {
        PresetsData.emplace_back(entry.first, entry.second);
    }
    for (const auto& entry : patterns.bottomPatterns) {
        BottomPresetsData.emplace_back(entry.first, entry.second);
    }
}

void PartySubmarineStatic::ParseMaps(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    const auto models = engine::json::FromJson<engine::json::OrderedMap<int, SubmarineMapModel>>(data);
    // The new maps object gets the current config, or null if the config is not of the party kind.
    Maps = std::make_shared<PartySubmarineGameMaps>(models, PartyConfig());
}

// Compares ids and not pointers, so another object for the same item matches. While the held item
// is unset nothing matches.
bool PartySubmarineStatic::IsItem(const Item& item, const std::shared_ptr<Item>& held) const
{
    return held != nullptr && held->Id == item.Id;
}

bool PartySubmarineStatic::IsCoinItem(const Item& item) const { return IsItem(item, CoinItem); }

bool PartySubmarineStatic::IsFuelItem(const Item& item) const { return IsItem(item, FuelItem); }

bool PartySubmarineStatic::IsToolItem(const Item& item) const
{
    return IsItem(item, Part1Item) || IsItem(item, Part2Item) || IsItem(item, Part3Item);
}

// Coin 5, part 2, other 9, part 7 become coin 5, part 7, part 2, other 9: the group decides first,
// and the count only within a group.
void PartySubmarineStatic::SortItemCountList(std::vector<ItemCount>& list) const
{
    // An entry whose item is not found counts as Other and so sorts with the last group.
    const auto groupOf = [this](const ItemCount& entry) {
        const auto item = entry.GetItem();
        if (item != nullptr && IsCoinItem(*item)) {
            return ShowGroup::Coin;
        }
        return item != nullptr && IsToolItem(*item) ? ShowGroup::Tool : ShowGroup::Other;
    };
    // A strict order by group, then count: coin against coin compares equal.
    std::stable_sort(list.begin(), list.end(), [&groupOf](const ItemCount& a, const ItemCount& b) {
        // The enum's declaration order is the display order, so reordering ShowGroup changes the
        // list.
        const ShowGroup groupA = groupOf(a);
        const ShowGroup groupB = groupOf(b);
        return groupA != groupB ? groupA < groupB : a.Count > b.Count;
    });
}

SubmarinePatternCreator* PartySubmarineStatic::PatternCreator()
{
    // The handle gives null before the first load and after the object is destroyed; both cases go
    // on to load.
    if (SubmarinePatternCreator* creator = _patternCreator.Get()) {
        return creator;
    }
    const auto asset = engine::Resources::Load(PATTERN_CREATOR_PATH);
    if (!asset) {
        engine::Log::Write(engine::LogLevel::Error,
            std::string("[PartySubmarineStatic] There is no pattern creator at ") + PATTERN_CREATOR_PATH);
        // The failure is not remembered, so the next call tries the load again and logs again if
        // it still fails.
        return nullptr;
    }
    engine::GameObject& object = asset->Instantiate();
    _patternCreator = object.GetComponent<SubmarinePatternCreator>();
    return _patternCreator.Get();
}

std::shared_ptr<PartySubmarineGameConfig> PartySubmarineStatic::PartyConfig() const
{
    // Also null when there is no config at all, so callers must check the result.
    return std::dynamic_pointer_cast<PartySubmarineGameConfig>(Config);
}
