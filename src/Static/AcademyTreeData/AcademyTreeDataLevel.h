#pragma once
// One level of an academy node: what it costs, the bonuses it gives and the
// items granted with it. The bonuses are made from the level's numbers once
// the tree is loaded.

#include "Static/AcademyTreeData/AcademyTreeDataBonus.h"
#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

class AcademyTreeDataNode;

class AcademyTreeDataLevel {
public:
    // Replaces the bonuses: the speed bonus always, then experience, board
    // experience, board coins, tree harvest boost and harvest count when set,
    // then one per extra pen or animal place among the rewards.
    void CreateBonuses(const AcademyTreeDataNode& node);

    // None when the level has no bonus of that type.
    const AcademyTreeDataBonus* GetBonusByType(int type) const;
    // Field or manufacture speed.
    const AcademyTreeDataBonus* SpeedBonus() const;
    const AcademyTreeDataBonus* MoneyBoardBonus() const;
    const AcademyTreeDataBonus* ExpBoardBonus() const;
    const AcademyTreeDataBonus* TreeHarvestEndLevelBonus() const;
    const AcademyTreeDataBonus* HarvestCountBonus() const;
    const AcademyTreeDataBonus* ExpBonus() const;
    // The academy tokens among the costs.
    std::optional<ItemCount> TokenItemCount() const;

    // The level's key in its node.
    int Id = 0;
    std::optional<std::vector<ItemCount>> NeedItems;
    int speed = 0;
    int exp = 0;
    int corder_exp = 0;
    int corder_m1 = 0;
    int object_doubling_level = 0;
    int cnt = 0;
    std::optional<std::vector<ItemCount>> reward;
    std::vector<AcademyTreeDataBonus> Bonuses;

private:
    void AddRewardBonuses(const AcademyTreeDataNode& node);
};

ENGINE_JSON_RECORD(AcademyTreeDataLevel);

template <>
struct MergeMembers<AcademyTreeDataLevel> {
    using T = AcademyTreeDataLevel;
    static constexpr std::string_view Name = "AcademyTreeDataLevel";
    static constexpr auto Members = std::make_tuple(ParamDecorator("NeedItems", &T::NeedItems, MergeType::REWRITE),
        ParamDecorator("speed", &T::speed, MergeType::REWRITE), ParamDecorator("exp", &T::exp, MergeType::REWRITE),
        ParamDecorator("corder_exp", &T::corder_exp, MergeType::REWRITE),
        ParamDecorator("corder_m1", &T::corder_m1, MergeType::REWRITE),
        ParamDecorator("object_doubling_level", &T::object_doubling_level, MergeType::REWRITE),
        ParamDecorator("cnt", &T::cnt, MergeType::REWRITE), ParamDecorator("reward", &T::reward, MergeType::REWRITE));
};
