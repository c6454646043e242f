/*
 * Turns a map record into pattern lists and two weighted item tables, then serves draws from them.
 * Middle patterns come from the opening sequence until it is used up, then at random from the
 * enabled list. Items come from rows of running totals that SetProbabilities builds. Drawing a
 * middle pattern can shorten the opening sequence, whereas item draws change nothing in the map.
 */
#include "Static/MiniGames/SubmarineGameMap.h"

#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineMapModel.h"

#include "engine/core/Random.h"

#include <numeric>
#include <utility>

namespace {

// Gives 0 for an empty list, which also keeps Index from being asked for a position among no
// entries.
std::int32_t AnyOf(const std::vector<std::int32_t>& ids)
{
    return ids.empty() ? 0 : ids[static_cast<std::size_t>(engine::Random::Index(static_cast<int>(ids.size())))];
}

} // namespace

using ItemTable = SubmarineGameMap::SubmarineGameMapItemProbability;

ItemTable::SubmarineGameMapItemProbability()
{
    // Not the virtual call: a derived table sets its own defaults itself.
    SubmarineGameMapItemProbability::SetDefaultProbability();
}

void ItemTable::SetDefaultProbability()
{
    // Fills only the weight map. The rows stay empty, and the draw falls through to its "coin"
    // fallback.
    _probabilities = std::make_shared<const Weights>(Weights{{std::string(SubmarineGameItemType::COIN), 1.0F},
        {std::string(SubmarineGameItemType::BATTERY), 0.0F}, {std::string(SubmarineGameItemType::PART_1), 0.0F},
        {std::string(SubmarineGameItemType::PART_2), 0.0F}, {std::string(SubmarineGameItemType::PART_3), 0.0F},
        {std::string(SubmarineGameItemType::BOOST), 0.0F}, {std::string(SubmarineGameItemType::BONUS), 0.0F},
        {std::string(SubmarineGameItemType::GEYSER), 0.0F}, {std::string(SubmarineGameItemType::FISH), 0.0F}});
}

void ItemTable::SetProbabilities(std::shared_ptr<const Weights> data)
{
    // A null map becomes an empty one, so the loop below and a later Clone can rely on a non-null
    // pointer.
    _probabilities = data ? std::move(data) : std::make_shared<const Weights>();
    _sortedMiddleProbability.clear();
    _sortedBottomProbability.clear();
    for (const auto& [type, weight] : *_probabilities) {
        if (SubmarineGameItemType::IsMiddleType(type)) {
            // Stores the running total, not the weight. With coin 3 and battery 1, the middle row
            // holds coin at 3 and battery at 4; the bottom row holds only coin at 3, as battery is
            // no bottom type.
            _middleProbabilitySum += weight;
            _sortedMiddleProbability.push_back({type, _middleProbabilitySum});
        }
        if (SubmarineGameItemType::IsBottomType(type)) {
            _bottomProbabilitySum += weight;
            _sortedBottomProbability.push_back({type, _bottomProbabilitySum});
        }
    }
}

std::string ItemTable::GetItemByProbability(bool isBottom) const
{
    const auto& row = isBottom ? _sortedBottomProbability : _sortedMiddleProbability;
    float sum = isBottom ? _bottomProbabilitySum : _middleProbabilitySum;
    // Scales the draw to the row's sum, so weights need not add up to 1. With totals coin 3 and
    // battery 4, a unit draw of 0.8 gives 3.2, which passes coin and picks battery.
    float r = sum * engine::Random::Unit();
    for (const auto& entry : row) {
        if (entry.Prob >= r) {
            return entry.Name;
        }
    }
    return std::string(SubmarineGameItemType::COIN);
}

std::shared_ptr<ItemTable> ItemTable::Clone() const
{
    // Starts from a fresh table because its sums are zero, as SetProbabilities needs. The clone of
    // a default table does get rows, yet still draws "coin": it comes first, and its total of 1 is
    // already the whole sum.
    auto clone = std::make_shared<SubmarineGameMapItemProbability>();
    clone->SetProbabilities(_probabilities);
    return clone;
}

// The parentheses around 15 make fifteen elements, which iota then numbers 1 to 15; braces would
// make a single element of value 15.
SubmarineGameMap::SubmarineGameMap(const SubmarineMapModel* model)
    : _enabledMiddlePatterns(15), _enabledBottomPatterns{1, 2, 3},
      _itemProbability(std::make_shared<SubmarineGameMapItemProbability>()),
      _itemBonusProbability(std::make_shared<SubmarineGameMapItemProbability>())
{
    std::iota(_enabledMiddlePatterns.begin(), _enabledMiddlePatterns.end(), 1);
    if (model == nullptr) {
        return;
    }
    Id = model->Id;
    FuelNeed = model->Fuel.value_or(0);
    IsTutor = model->Tutor.value_or(0) > 0;
    // A list present in the record replaces the default entirely instead of adding to it.
    if (model->Seq) {
        _patternSequence = SubmarineGameConfig::ParseIntList(*model->Seq);
    }
    if (model->Patterns) {
        _enabledMiddlePatterns = SubmarineGameConfig::ParseIntList(*model->Patterns);
    }
    if (model->BottomPatterns) {
        _enabledBottomPatterns = SubmarineGameConfig::ParseIntList(*model->BottomPatterns);
    }
    if (model->Prob) {
        _itemProbability->SetProbabilities(std::make_shared<const Weights>(*model->Prob));
    }
    if (model->Prob2) {
        _itemBonusProbability->SetProbabilities(std::make_shared<const Weights>(*model->Prob2));
    }
}

// Takes the id off the front, so an opening sequence of "4:7" gives 4, then 7, then random
// patterns.
std::int32_t SubmarineGameMap::GetMiddlePatternId()
{
    if (!_patternSequence.empty()) {
        std::int32_t id = _patternSequence.front();
        _patternSequence.erase(_patternSequence.begin());
        return id;
    }
    return GetRandomPattern();
}

std::int32_t SubmarineGameMap::GetBottomPatternId()
{
    if (_enabledBottomPatterns.empty()) {
        // Index counts from 0, so adding 1 gives pattern ids 1 to 3.
        return 1 + engine::Random::Index(BOTTOM_PATTERNS_COUNT);
    }
    return AnyOf(_enabledBottomPatterns);
}

std::int32_t SubmarineGameMap::GetRandomPattern() const
{
    return AnyOf(_enabledMiddlePatterns);
}

std::shared_ptr<SubmarineGameMap> SubmarineGameMap::Clone() const
{
    // A derived map overrides Clone to create its own type and can reuse CopyTo for the shared
    // fields.
    auto clone = std::make_shared<SubmarineGameMap>();
    CopyTo(*clone);
    return clone;
}

void SubmarineGameMap::CopyTo(SubmarineGameMap& clone) const
{
    clone.Id = Id;
    clone.IsTutor = IsTutor;
    clone.FuelNeed = FuelNeed;
    // Copies what is left of the sequence: a clone taken after some draws starts where the source
    // stands.
    clone._patternSequence = _patternSequence;
    clone._enabledMiddlePatterns = _enabledMiddlePatterns;
    clone._enabledBottomPatterns = _enabledBottomPatterns;
    // Each clone gets its own table, while the constant weight map behind it stays shared.
    clone._itemProbability = _itemProbability->Clone();
    clone._itemBonusProbability = _itemBonusProbability->Clone();
}

void SubmarineGameMap::SetStartPatterns(const std::optional<std::vector<std::int32_t>>& startPatterns)
{
    // No value clears the sequence, and the next middle pattern is drawn at random straight away.
    _patternSequence = startPatterns.value_or(std::vector<std::int32_t>{});
}

void SubmarineGameMap::SetCyclePatterns(const std::optional<std::vector<std::int32_t>>& cyclePatterns)
{
    _enabledMiddlePatterns = cyclePatterns.value_or(std::vector<std::int32_t>{});
}

void SubmarineGameMap::SetBottomPatterns(const std::optional<std::vector<std::int32_t>>& bottomPatterns)
{
    _enabledBottomPatterns = bottomPatterns.value_or(std::vector<std::int32_t>{});
}
