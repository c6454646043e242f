#pragma once
// The party submarine's catalogue, from its four files: the plain submarine's
// record (elements, items, config, maps) with the party's element, config and
// map kinds, the pattern presets a run's level is built from, the ingredient
// weights, the free fuel's advert point and the order collected items show in.

#include "Static/MiniGames/ServerSubmarinePatterns.h"
#include "Static/MiniGames/SubmarineStatic.h"

#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Item;
class PartySubmarineGameConfig;
class StaticDataFiles;
class SubmarinePatternCreator;
struct ItemCount;

class PartySubmarineStatic : public SubmarineStatic {
public:
    static constexpr const char* PATTERN_CREATOR_PATH = "Spine/mini_games/submarine/SubmarinePatternCreator";

    using Preset = std::pair<std::int32_t, ServerSubmarinePatterns::Pattern>;

    PartySubmarineStatic();

    // Reads settings, elements, presets and maps, each only when its file came.
    void Update(const StaticDataFiles& files);

    // The plain sections, then the ingredient weights and the advert point.
    void ParseSettings(const nlohmann::ordered_json& data) override;
    // Replaces the elements by party elements, ascending by id.
    void ParseElements(const nlohmann::ordered_json& data) override;
    // Appends the file's presets to those held.
    virtual void ParsePresets(const nlohmann::ordered_json& data);
    // Replaces the maps by party maps drawing with the party config.
    void ParseMaps(const nlohmann::ordered_json& data) override;

    bool IsCoinItem(const Item& item) const;
    bool IsFuelItem(const Item& item) const;
    // One of the three parts.
    bool IsToolItem(const Item& item) const;
    // Coins first, then the parts, then the rest, each by descending count.
    void SortItemCountList(std::vector<ItemCount>& list) const;

    // Loaded from the built-in resources on first use, and again once destroyed;
    // none while the resource is missing.
    SubmarinePatternCreator* PatternCreator();
    // None when the config is of another kind.
    std::shared_ptr<PartySubmarineGameConfig> PartyConfig() const;

    std::vector<Preset> PresetsData;
    std::vector<Preset> BottomPresetsData;
    std::int32_t FuelAdId = 0;
    // Item id to weight, by descending weight (equal weights in file order).
    engine::json::OrderedMap<std::int32_t, float> IngredientsProbabilities;

private:
    bool IsItem(const Item& item, const std::shared_ptr<Item>& held) const;

    engine::Handle<SubmarinePatternCreator> _patternCreator;
};
