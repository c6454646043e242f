#pragma once
// One map (level) of the submarine event: the middle-row patterns that open a
// run, the patterns drawn once those are used up, the bottom-row patterns,
// and two weighted item tables that replace a pattern's "rand" and "rand_2"
// cells. A run consumes the opening patterns, so it works on a clone.

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SubmarineMapModel;

class SubmarineGameMap {
public:
    static constexpr std::int32_t BOTTOM_PATTERNS_COUNT = 3;

    using Weights = engine::json::OrderedMap<std::string, float>;

    // A weighted item table. Each row keeps its types in the order of the
    // weight map, with running totals; a draw takes the first whose total
    // reaches a uniform share of the row's sum.
    class SubmarineGameMapItemProbability {
    public:
        struct ItemProbability {
            std::string Name;
            float Prob = 0.0F;
        };

        // Starts with the default weights, which build no rows: it draws "coin".
        SubmarineGameMapItemProbability();
        virtual ~SubmarineGameMapItemProbability() = default;

        // Shares the weight map and rebuilds both rows from it; the sums are
        // not reset, so a table is given its weights once.
        void SetProbabilities(std::shared_ptr<const Weights> data);
        virtual void SetDefaultProbability();
        // "coin" when the row has no types.
        std::string GetItemByProbability(bool isBottom) const;
        virtual std::shared_ptr<SubmarineGameMapItemProbability> Clone() const;

        const std::shared_ptr<const Weights>& Probabilities() const { return _probabilities; }

    protected:
        std::shared_ptr<const Weights> _probabilities;
        std::vector<ItemProbability> _sortedMiddleProbability;
        std::vector<ItemProbability> _sortedBottomProbability;
        float _middleProbabilitySum = 0.0F;
        float _bottomProbabilitySum = 0.0F;
    };

    // Without a model, the defaults only. Throws StaticDataReadException for a
    // pattern list that is not whole numbers joined by ":".
    explicit SubmarineGameMap(const SubmarineMapModel* model = nullptr);
    virtual ~SubmarineGameMap() = default;

    // The next opening pattern while any is left, then a random enabled one.
    virtual std::int32_t GetMiddlePatternId();
    // A random enabled bottom pattern; any of 1 to BOTTOM_PATTERNS_COUNT when none is enabled.
    virtual std::int32_t GetBottomPatternId();
    virtual std::shared_ptr<SubmarineGameMap> Clone() const;
    // A random enabled middle pattern; 0 when none is enabled.
    std::int32_t GetRandomPattern() const;

    std::string GetItemByProbability(bool isBottom) const { return _itemProbability->GetItemByProbability(isBottom); }
    std::string GetBonusItemByProbability(bool isBottom) const
    {
        return _itemBonusProbability->GetItemByProbability(isBottom);
    }

    void SetStartPatterns(const std::optional<std::vector<std::int32_t>>& startPatterns);
    void SetCyclePatterns(const std::optional<std::vector<std::int32_t>>& cyclePatterns);
    void SetBottomPatterns(const std::optional<std::vector<std::int32_t>>& bottomPatterns);

    const std::vector<std::int32_t>& StartPatterns() const { return _patternSequence; }
    const std::vector<std::int32_t>& CyclePatterns() const { return _enabledMiddlePatterns; }
    const std::vector<std::int32_t>& BottomPatterns() const { return _enabledBottomPatterns; }

    std::int32_t Id = 0;
    bool IsTutor = false;
    std::int32_t FuelNeed = 0;

protected:
    // The ids, the pattern lists and copies of both tables.
    void CopyTo(SubmarineGameMap& clone) const;

    std::vector<std::int32_t> _patternSequence;
    std::vector<std::int32_t> _enabledMiddlePatterns;
    std::vector<std::int32_t> _enabledBottomPatterns;
    std::shared_ptr<SubmarineGameMapItemProbability> _itemProbability;
    std::shared_ptr<SubmarineGameMapItemProbability> _itemBonusProbability;
};
