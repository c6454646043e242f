/*
 * Chooses what appears in a party submarine run: patterns, items and ingredients. Items are drawn
 * from two weight tables, a normal and a bonus one, whose ingredient weight is set from the
 * distance before each draw. A draw goes from the map through Draw to the party table, and from
 * there to the base table's own choice. Middle patterns and ingredients instead come from a
 * starting list first and from a cycle afterwards.
 */
#include "Static/Party/PartySubmarineGameMap.h"

#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

using PartyItemTable = PartySubmarineGameMap::PartySubmarineGameMapItemProbability;

PartyItemTable::PartySubmarineGameMapItemProbability(
    std::shared_ptr<const PartySubmarineGameConfig> config, float ingredientMaxProb)
    : _mapConfig(std::move(config)), _mapIngredientMaxProb(ingredientMaxProb)
{
    PartySubmarineGameMapItemProbability::SetDefaultProbability();
}

// Adds the three party types at weight 0 to a copy of the base's defaults, which leaves the base's
// own map unchanged.
void PartyItemTable::SetDefaultProbability()
{
    SubmarineGameMapItemProbability::SetDefaultProbability();
    auto weights = std::make_shared<Weights>(*_probabilities);
    for (auto type : {SubmarineGameItemType::INGREDIENT, SubmarineGameItemType::FLOW, SubmarineGameItemType::BIG_BONUS}) {
        weights->insert_or_assign(std::string(type), 0.0F);
    }
    // Assigned before the move below; both members then point to the same map.
    _weights = weights;
    _probabilities = std::move(weights);
}

std::shared_ptr<SubmarineGameMap::SubmarineGameMapItemProbability> PartyItemTable::Clone() const
{
    auto clone = std::make_shared<PartySubmarineGameMapItemProbability>(_mapConfig, _mapIngredientMaxProb);
    // The clone shares this weights map with the original, so a weight written through one is seen
    // by the other.
    clone->SetWeights(_weights);
    return clone;
}

void PartyItemTable::SetWeights(std::shared_ptr<Weights> weights)
{
    // Null becomes an empty table, because GetItemByProbability writes through _weights without a
    // check.
    _weights = weights ? std::move(weights) : std::make_shared<Weights>();
    SetProbabilities(_weights);
}

std::string PartyItemTable::GetItemByProbability(bool isBottom, int distance)
{
    // Cleared so that no sum from an earlier draw carries over into this one.
    _middleProbabilitySum = 0.0F;
    _bottomProbabilitySum = 0.0F;
    const float perMetre = _mapConfig != nullptr ? _mapConfig->DistanceMult : 0.0F;
    // The weight grows by DistanceMult per metre up to the cap: at 0.0001 and 500 metres it is
    // 0.05, or 0.03 if that is the cap. Without a config it is 0. Whatever ingredient weight the
    // table held is overwritten.
    _weights->insert_or_assign(
        std::string(SubmarineGameItemType::INGREDIENT), std::min(perMetre * static_cast<float>(distance), _mapIngredientMaxProb));
    SetProbabilities(_weights);
    return SubmarineGameMapItemProbability::GetItemByProbability(isBottom);
}

PartySubmarineGameMap::PartySubmarineGameMap(
    const SubmarineMapModel* model, std::shared_ptr<const PartySubmarineGameConfig> config)
    : SubmarineGameMap(model)
{
    // Without a model the config is not taken either, so the ingredient weight stays 0.
    if (model != nullptr) {
        _config = std::move(config);
        if (model->Prob) {
            const auto ingredient = model->Prob->find(std::string(SubmarineGameItemType::INGREDIENT));
            // The file's ingredient weight serves as the cap. It comes from Prob alone and holds
            // for the bonus table too; if Prob lacks the entry, ingredients stay at 0.
            _ingredientMaxProb = ingredient != model->Prob->end() ? ingredient->second : 0.0F;
        }
    }
    // The tables receive the config and the cap here, so both must be settled before this point.
    auto items = std::make_shared<PartySubmarineGameMapItemProbability>(_config, _ingredientMaxProb);
    auto bonuses = std::make_shared<PartySubmarineGameMapItemProbability>(_config, _ingredientMaxProb);
    if (model != nullptr && model->Prob) {
        // A copy, because each draw writes the ingredient weight into the table and the model must
        // not change with it. Without Prob the table keeps its default weights.
        items->SetWeights(std::make_shared<Weights>(*model->Prob));
    }
    if (model != nullptr && model->Prob2) {
        bonuses->SetWeights(std::make_shared<Weights>(*model->Prob2));
    }
    _itemProbability = std::move(items);
    _itemBonusProbability = std::move(bonuses);
}

std::int32_t PartySubmarineGameMap::GetMiddlePatternId()
{
    // The enabled middle patterns are used only once the sequence is empty.
    if (!_patternSequence.empty()) {
        return Utils::Shift(_patternSequence);
    }
    return Utils::ShiftCycle(_enabledMiddlePatterns);
}

std::int32_t PartySubmarineGameMap::GetBottomPatternId()
{
    // -1 means that there is no bottom pattern. Otherwise one is picked at random and stays in the
    // list, so it may come up again at once.
    if (_enabledBottomPatterns.empty()) {
        return -1;
    }
    return _enabledBottomPatterns[static_cast<std::size_t>(
        engine::Random::Index(static_cast<int>(_enabledBottomPatterns.size())))];
}

std::shared_ptr<SubmarineGameMap> PartySubmarineGameMap::Clone() const
{
    // Starts from a map without model or config and relies on CopyTo to carry the state over.
    auto clone = std::make_shared<PartySubmarineGameMap>(nullptr, nullptr);
    CopyTo(*clone);
    return clone;
}

std::optional<std::string> PartySubmarineGameMap::Draw(
    const std::shared_ptr<SubmarineGameMapItemProbability>& table, bool isBottom, int distance)
{
    // Only the party table takes the distance into account. A null table or one of another type
    // gives no item.
    auto* party = dynamic_cast<PartySubmarineGameMapItemProbability*>(table.get());
    if (party == nullptr) {
        return std::nullopt;
    }
    return party->GetItemByProbability(isBottom, distance);
}

// Const for the map, yet the draw still changes the ingredient weight in the table it points to.
std::optional<std::string> PartySubmarineGameMap::GetItemByProbability(bool isBottom, int distance) const
{
    return Draw(_itemProbability, isBottom, distance);
}

std::optional<std::string> PartySubmarineGameMap::GetBonusItemByProbability(bool isBottom, int distance) const
{
    return Draw(_itemBonusProbability, isBottom, distance);
}

std::int32_t PartySubmarineGameMap::GetNextIngredientId()
{
    // The start ids are used up first; the cycle is not touched until then.
    if (!_ingredientsStart.empty()) {
        return Utils::Shift(_ingredientsStart);
    }
    return Utils::ShiftCycle(_ingredientsCycle);
}

void PartySubmarineGameMap::SetStartIngredients(const std::optional<std::vector<std::int32_t>>& ids)
{
    // A missing or empty list keeps the current ids, so this call cannot clear them.
    if (ids && !ids->empty()) {
        _ingredientsStart = *ids;
    }
}

void PartySubmarineGameMap::SetCycleIngredients(const std::optional<std::vector<std::int32_t>>& ids)
{
    // As with the start ids, only a list with entries replaces the cycle, and it replaces it
    // whole.
    if (ids && !ids->empty()) {
        _ingredientsCycle = *ids;
    }
}
