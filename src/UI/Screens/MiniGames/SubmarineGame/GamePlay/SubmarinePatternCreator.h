#pragma once
// Builds a run's pattern templates at run time from preset records: the
// placement of the pattern under "trans" and, under each item kind (or an
// ingredient's item id), the places of its items inside the pattern.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SubmarineGameItemsPattern;

class SubmarinePatternCreator : public engine::Component {
public:
    static constexpr const char* TRANSFORM_DATA = "trans";

    using Pair = std::array<std::int32_t, 2>;
    // Keys in the record's order.
    using PresetRecord = std::vector<std::pair<std::string, std::vector<Pair>>>;

    // A copy of the empty pattern under `parent`, with the preset's id, place,
    // size and items. Throws std::invalid_argument for a record without a
    // "trans" placement of two pairs, before anything is built.
    SubmarineGameItemsPattern& BuildPresetFromData(std::int32_t presetId, const PresetRecord& record, engine::GameObject& parent) const;

    // The template of a preset key: one per item kind, the ingredient's for every other key.
    const std::optional<engine::Template>& TemplateFor(const std::string& key) const;

    // Set with the layout of the asset that holds the creator.
    std::optional<engine::Template> EmptyPattern;
    std::optional<engine::Template> coinItem;
    std::optional<engine::Template> batteryItem;
    std::optional<engine::Template> boostItem;
    std::optional<engine::Template> part1Item;
    std::optional<engine::Template> part2Item;
    std::optional<engine::Template> part3Item;
    std::optional<engine::Template> randomItem;
    std::optional<engine::Template> random2Item;
    std::optional<engine::Template> bonusItem;
    std::optional<engine::Template> geyserItem;
    std::optional<engine::Template> fishItem;
    std::optional<engine::Template> ingredientItem;
    std::optional<engine::Template> flowItem;
    std::optional<engine::Template> bigBonusItem;

    // Gives a placed ingredient the item id it stands for; the party's
    // ingredient kind sets it up, until then ingredients carry no id.
    std::function<void(engine::GameObject& ingredient, std::int32_t itemId)> SetManualItemId;
};
