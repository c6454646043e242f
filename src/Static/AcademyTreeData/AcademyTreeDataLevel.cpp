/*
 * Turns a level's loaded numbers into bonus objects and answers queries about them. The JSON
 * mapping at the end names the fields to read, CreateBonuses builds Bonuses from them, and the
 * bonus getters search that list. Until CreateBonuses has run they return null, and after a change
 * to the numbers it has to run again. The returned pointers point into Bonuses, so another
 * CreateBonuses call makes them invalid.
 */
#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"

#include "engine/json/RecordCodec.h"

#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Items/Item.h"

namespace {

constexpr std::string_view TokenType = "academiatoken";

} // namespace

void AcademyTreeDataLevel::CreateBonuses(const AcademyTreeDataNode& node)
{
    using Bonus = AcademyTreeDataBonus;
    // Makes a repeated call replace the bonuses instead of adding them twice.
    Bonuses.clear();
    int speedType = node.AffectedEntitiesModelId ? Bonus::TYPE_MANUFACTURE_SPEED : Bonus::TYPE_FIELD_SPEED;
    // Added even for a speed of 0, so SpeedBonus finds an entry after every call.
    Bonuses.emplace_back(speedType, speed, node);
    if (exp > 0) {
        Bonuses.push_back(Bonus::ofExp(exp, node));
    }
    if (corder_exp > 0) {
        Bonuses.emplace_back(Bonus::TYPE_BOARD_EXP, corder_exp, node);
    }
    if (corder_m1 > 0) {
        Bonuses.emplace_back(Bonus::TYPE_BOARD_MONEY, corder_m1, node);
    }
    if (object_doubling_level > 0) {
        // A doubling level of 2 becomes a bonus of 3, while 0 adds no bonus at all.
        Bonuses.push_back(Bonus::ofTreeHarvestBoost(object_doubling_level + 1, node));
    }
    if (cnt > 0) {
        Bonuses.push_back(Bonus::ofHarvestCount(cnt, node));
    }
    AddRewardBonuses(node);
}

// Returns the first match. That matters for reward bonuses, where several entries can share a
// type.
const AcademyTreeDataBonus* AcademyTreeDataLevel::GetBonusByType(int type) const
{
    for (const auto& bonus : Bonuses) {
        if (bonus.Type == type) {
            return &bonus;
        }
    }
    return nullptr;
}

// CreateBonuses adds one of the two speed types, never both, so whichever matches is the answer.
const AcademyTreeDataBonus* AcademyTreeDataLevel::SpeedBonus() const
{
    for (const auto& bonus : Bonuses) {
        if (bonus.Type == AcademyTreeDataBonus::TYPE_FIELD_SPEED
            || bonus.Type == AcademyTreeDataBonus::TYPE_MANUFACTURE_SPEED) {
            return &bonus;
        }
    }
    return nullptr;
}

const AcademyTreeDataBonus* AcademyTreeDataLevel::MoneyBoardBonus() const
{
    return GetBonusByType(AcademyTreeDataBonus::TYPE_BOARD_MONEY);
}

const AcademyTreeDataBonus* AcademyTreeDataLevel::ExpBoardBonus() const
{
    return GetBonusByType(AcademyTreeDataBonus::TYPE_BOARD_EXP);
}

const AcademyTreeDataBonus* AcademyTreeDataLevel::TreeHarvestEndLevelBonus() const
{
    return GetBonusByType(AcademyTreeDataBonus::TYPE_TREE_HARVEST_LEVEL_BOOST);
}

const AcademyTreeDataBonus* AcademyTreeDataLevel::HarvestCountBonus() const
{
    return GetBonusByType(AcademyTreeDataBonus::TYPE_HARVEST_COUNT);
}

const AcademyTreeDataBonus* AcademyTreeDataLevel::ExpBonus() const
{
    return GetBonusByType(AcademyTreeDataBonus::TYPE_EXP);
}

std::optional<ItemCount> AcademyTreeDataLevel::TokenItemCount() const
{
    if (!NeedItems) {
        return std::nullopt;
    }
    for (const auto& need : *NeedItems) {
        auto item = need.GetItem();
        if (item && item->Type == TokenType) {
            // The first matching cost is returned as a copy; amounts of further token entries are
            // not added up.
            return need;
        }
    }
    return std::nullopt;
}

// Extra pens and extra animal places, each with its reward item.
void AcademyTreeDataLevel::AddRewardBonuses(const AcademyTreeDataNode& node)
{
    if (!reward) {
        return;
    }
    for (const auto& granted : *reward) {
        auto item = granted.GetItem();
        if (!item || !(item->IsEntityItem() || item->IsEntitySlot())) {
            continue;
        }
        // An entity item wins if both tests hold. A reward of two animal places gives one
        // TYPE_EXTRA_CORRAL_ANIMAL bonus with value 2.
        int type = item->IsEntityItem() ? AcademyTreeDataBonus::TYPE_EXTRA_CORRAL
                                        : AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL;
        AcademyTreeDataBonus bonus(type, granted.Count, node);
        bonus.setRewardItem(item);
        Bonuses.push_back(std::move(bonus));
    }
}

template <>
struct engine::json::Mapping<AcademyTreeDataLevel> {
    using T = AcademyTreeDataLevel;
    // The first argument is the key in the data, such as "its" for NeedItems. Bonuses has no entry
    // because CreateBonuses derives it from these fields.
    static constexpr auto Fields = std::make_tuple(Field("its", &T::NeedItems), Field("speed", &T::speed),
        Field("exp", &T::exp), Field("corder_exp", &T::corder_exp), Field("corder_m1", &T::corder_m1),
        Field("object_doubling_level", &T::object_doubling_level), Field("cnt", &T::cnt), Field("reward", &T::reward));
};

// Placed after the mapping, since a specialisation must be declared before any use that would
// instantiate it.
template struct engine::json::RecordCodec<AcademyTreeDataLevel>;
