#pragma once
// One map of the party submarine: middle patterns rotate in order once the
// opening sequence is used up, bottom patterns are drawn from the enabled ones
// only, ingredients are handed out from a start list and then a cycle, and the
// "ingredient" weight grows with the distance up to the file's weight. A run
// plays a clone, since drawing consumes the lists.

#include "Static/MiniGames/SubmarineGameMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PartySubmarineGameConfig;

class PartySubmarineGameMap : public SubmarineGameMap {
public:
    static constexpr std::int32_t DEFAULT_START_INGREDIENT = 3094;
    static constexpr std::int32_t DEFAULT_CYCLE_INGREDIENT = 3098;

    // The party's weight table. Each draw first sets the "ingredient" weight
    // from the distance, writing it into the weight map it shares with its
    // copies, then rebuilds the rows and draws.
    class PartySubmarineGameMapItemProbability : public SubmarineGameMap::SubmarineGameMapItemProbability {
    public:
        // Draws with the config and the ingredient cap of the map it is made for.
        PartySubmarineGameMapItemProbability(std::shared_ptr<const PartySubmarineGameConfig> config, float ingredientMaxProb);

        // The plain defaults, with "ingredient", "flow" and "big_bonus" at 0.
        void SetDefaultProbability() override;
        // Shares the source's weight map and draws for the same map.
        std::shared_ptr<SubmarineGameMapItemProbability> Clone() const override;
        // Takes the weight map as its own, shared.
        void SetWeights(std::shared_ptr<Weights> weights);
        std::string GetItemByProbability(bool isBottom, int distance);

    private:
        std::shared_ptr<Weights> _weights;
        // What it draws with, from the map it was made for.
        std::shared_ptr<const PartySubmarineGameConfig> _mapConfig;
        float _mapIngredientMaxProb = 0.0F;
    };

    // Without a model (a clone), the defaults and no config.
    PartySubmarineGameMap(const SubmarineMapModel* model, std::shared_ptr<const PartySubmarineGameConfig> config);

    // The opening sequence's next id, then the enabled patterns in rotation; 0 with none.
    std::int32_t GetMiddlePatternId() override;
    // A random enabled bottom pattern; -1 when none is enabled.
    std::int32_t GetBottomPatternId() override;
    // Id, tutorial flag, fuel, pattern lists and tables; the ingredient lists keep their defaults.
    std::shared_ptr<SubmarineGameMap> Clone() const override;

    // None when the table is not a party table.
    std::optional<std::string> GetItemByProbability(bool isBottom, int distance) const;
    std::optional<std::string> GetBonusItemByProbability(bool isBottom, int distance) const;

    // The start list's next id, then the cycle's in rotation; 0 with neither.
    std::int32_t GetNextIngredientId();
    // An absent or empty array changes nothing.
    void SetStartIngredients(const std::optional<std::vector<std::int32_t>>& ids);
    void SetCycleIngredients(const std::optional<std::vector<std::int32_t>>& ids);

    const std::vector<std::int32_t>& StartIngredients() const { return _ingredientsStart; }
    const std::vector<std::int32_t>& CycleIngredients() const { return _ingredientsCycle; }

private:
    static std::optional<std::string> Draw(
        const std::shared_ptr<SubmarineGameMapItemProbability>& table, bool isBottom, int distance);

    float _ingredientMaxProb = 0.0F;
    std::vector<std::int32_t> _ingredientsStart{DEFAULT_START_INGREDIENT};
    std::vector<std::int32_t> _ingredientsCycle{DEFAULT_CYCLE_INGREDIENT};
    std::shared_ptr<const PartySubmarineGameConfig> _config;
};
