/*
 * Fills the event's record from three JSON files and answers lookups on it. Each Parse method
 * decodes the JSON into plain models, then turns them into elements, items, configuration or maps.
 * Settings resolve item ids through the global catalogue, so that must be loaded first, or the
 * items come out as none. Sections absent from a settings file leave their earlier values in
 * place.
 */
#include "Static/MiniGames/SubmarineStatic.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementModel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/MiniGames/SubmarineSettingsModel.h"
#include "Static/StaticData.h"
#include "Static/StaticDataReadException.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <string>

namespace {

// None for an id the catalogue does not hold, or without a catalogue.
std::shared_ptr<Item> SubmarineCatalogueItem(std::int32_t id)
{
    // Tests both pointers in order before the lookup.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

// Returns a reference into the section, so the settings must outlive its use. The name serves only
// the error text.
template <class Section>
const auto& DataOf(const Section& section, std::string_view name)
{
    if (!section.Data) {
        throw StaticDataReadException("the submarine settings' \"" + std::string(name) + "\" has no \"data\"");
    }
    return *section.Data;
}

} // namespace

// Config exists from the start, because ApplySettings uses it without a null check.
SubmarineStatic::SubmarineStatic() : Config(std::make_shared<SubmarineGameConfig>()) {}

std::shared_ptr<Item> SubmarineStatic::GetGameItemByType(std::string_view itemType) const
{
    if (itemType == SubmarineGameItemType::COIN) {
        return CoinItem;
    }
    if (itemType == SubmarineGameItemType::PART_1) {
        return Part1Item;
    }
    if (itemType == SubmarineGameItemType::PART_2) {
        return Part2Item;
    }
    if (itemType == SubmarineGameItemType::PART_3) {
        return Part3Item;
    }
    return nullptr;
}

void SubmarineStatic::ParseSettings(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    ApplySettings(engine::json::FromJson<SubmarineSettingsModel>(data));
}

void SubmarineStatic::ApplySettings(const SubmarineSettingsModel& settings)
{
    if (settings.Config) {
        // Called only for its throw: Update would silently return for a section without "data".
        DataOf(*settings.Config, "config");
        Config->Update(&*settings.Config);
    }
    if (settings.LinkItems) {
        for (const auto& [type, entry] : DataOf(*settings.LinkItems, "link_items")) {
            // An id the catalogue lacks sets a listed type's item to none, replacing any earlier
            // one. Types other than these four are ignored.
            auto item = SubmarineCatalogueItem(entry.ItemId);
            if (type == SubmarineGameItemType::COIN) {
                CoinItem = item;
            } else if (type == SubmarineGameItemType::PART_1) {
                Part1Item = item;
            } else if (type == SubmarineGameItemType::PART_2) {
                Part2Item = item;
            } else if (type == SubmarineGameItemType::PART_3) {
                Part3Item = item;
            }
        }
    }
    if (settings.FuelItem) {
        const auto& fuel = DataOf(*settings.FuelItem, "fuel_item");
        // Only the first entry counts; an empty section keeps the current fuel item.
        if (!fuel.empty()) {
            FuelItem = SubmarineCatalogueItem(fuel.begin()->second.ItemId);
        }
    }
    if (settings.UpgradeItems) {
        // Collected apart and then moved in, so the new list replaces the old one. Unknown ids
        // stay as null entries, which keeps positions in step with the file.
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& entry : DataOf(*settings.UpgradeItems, "upgrade_items")) {
            items.push_back(SubmarineCatalogueItem(entry.second.ItemId));
        }
        UpgradeItems = std::move(items);
    }
}

void SubmarineStatic::ParseElements(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    // Decoding comes before the clear, so a file that cannot be decoded leaves the old elements in
    // place.
    auto models = engine::json::FromJson<engine::json::OrderedMap<int, SubmarineElementModel>>(data);
    Elements.clear();
    for (const auto& entry : models) {
        Elements.push_back(SubmarineElement::Create(entry.second));
    }
    // The stable sort keeps file order among equal ids, so GetElementById finds the earliest of
    // them.
    std::stable_sort(Elements.begin(), Elements.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
}

void SubmarineStatic::ParseMaps(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    auto models = engine::json::FromJson<engine::json::OrderedMap<int, SubmarineMapModel>>(data);
    // The new set is built in full before the assignment, so a bad pattern list throws while Maps
    // still holds the old set.
    Maps = std::make_shared<SubmarineGameMaps>(models);
}

std::vector<std::shared_ptr<Item>> SubmarineStatic::AllItems() const
{
    // Works on a copy, so the additions below don't reach UpgradeItems. Entries may be null: the
    // fuel and coin are added even when unset. The three parts are not included.
    std::vector<std::shared_ptr<Item>> items = UpgradeItems.value_or(std::vector<std::shared_ptr<Item>>{});
    items.push_back(FuelItem);
    items.push_back(CoinItem);
    return items;
}

std::shared_ptr<SubmarineElement> SubmarineStatic::GetElementById(std::int32_t id) const
{
    auto found = std::find_if(Elements.begin(), Elements.end(), [id](const auto& element) { return element->Id == id; });
    return found == Elements.end() ? nullptr : *found;
}

std::shared_ptr<SubmarineElement> SubmarineStatic::GetElementByModelId(std::string_view modelId) const
{
    // A linear search; when a model id repeats, the element with the lowest id wins.
    auto found = std::find_if(
        Elements.begin(), Elements.end(), [modelId](const auto& element) { return element->ModelId == modelId; });
    return found == Elements.end() ? nullptr : *found;
}
