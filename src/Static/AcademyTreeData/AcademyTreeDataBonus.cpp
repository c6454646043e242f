/*
 * Builds one bonus and turns it into texts for the player. The constructor stores type and size,
 * then lets AddDefaultValue look up, once, what the node's own contract already gives; Value, Desc
 * and applyDefaultValue later work with that stored number. Game::Static and its contracts
 * therefore have to be loaded before a bonus is made, otherwise the harvest count and any
 * experience found through an item get a default of 0.
 */
#include "Static/AcademyTreeData/AcademyTreeDataBonus.h"

#include "Game.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/StaticData.h"

namespace {

constexpr int TreeHarvestBoostDefault = 3;

std::shared_ptr<FarmContract> FirstContractFor(const Item* item)
{
    if (item == nullptr || !Game::Static || !Game::Static->Contracts) {
        return nullptr;
    }
    return Game::Static->Contracts->GetFirstByResultItem(item);
}

// The experience of the contract that makes the node's item, else of the first
// contract of the node's production building.
int ExpOfNode(const AcademyTreeDataNode& node)
{
    // An item decides alone: if no contract makes it, the answer is 0 and the building is not
    // tried.
    if (auto item = node.AffectedItem()) {
        auto contract = FirstContractFor(item.get());
        return contract ? contract->GetExp(false) : 0;
    }
    auto production = std::dynamic_pointer_cast<EntityProduction>(node.AffectedEntity());
    if (!production || production->Contracts.empty() || !production->Contracts.front()) {
        return 0;
    }
    return production->Contracts.front()->GetExp(false);
}

// Works through the item only; a node without one passes null to FirstContractFor and ends at 0.
int HarvestCountOfNode(const AcademyTreeDataNode& node)
{
    auto item = node.AffectedItem();
    auto contract = FirstContractFor(item.get());
    auto result = contract ? contract->Result() : std::nullopt;
    return result ? result->Count : 0;
}

} // namespace

// The node must already be owned by a shared_ptr, or weak_from_this yields an empty reference.
AcademyTreeDataBonus::AcademyTreeDataBonus(int type, int value, const AcademyTreeDataNode& node)
    : Type(type), value(value), StaticData(node.weak_from_this())
{
    AddDefaultValue(node);
}

AcademyTreeDataBonus AcademyTreeDataBonus::ofExp(int value, const AcademyTreeDataNode& node)
{
    return AcademyTreeDataBonus(TYPE_EXP, value, node);
}

AcademyTreeDataBonus AcademyTreeDataBonus::ofTreeHarvestBoost(int value, const AcademyTreeDataNode& node)
{
    return AcademyTreeDataBonus(TYPE_TREE_HARVEST_LEVEL_BOOST, value, node);
}

AcademyTreeDataBonus AcademyTreeDataBonus::ofHarvestCount(int value, const AcademyTreeDataNode& node)
{
    return AcademyTreeDataBonus(TYPE_HARVEST_COUNT, value, node);
}

AcademyTreeDataBonus AcademyTreeDataBonus::ofExtraCorralAnimal(int value, const AcademyTreeDataNode& node)
{
    return AcademyTreeDataBonus(TYPE_EXTRA_CORRAL_ANIMAL, value, node);
}

std::string AcademyTreeDataBonus::Name() const
{
    // Type 3 gives "academy_bonus_type_name_3", so renumbering a TYPE_ constant also changes its
    // localisation key.
    return Game::Localize("academy_bonus_type_name_" + std::to_string(Type));
}

std::string AcademyTreeDataBonus::Desc() const
{
    return Game::Localize(UnitKey(), {std::to_string(Value())});
}

bool AcademyTreeDataBonus::NeedShow() const
{
    // Tests the raw value, not Value(). A level creates its speed bonus even for a speed of 0, and
    // this check is what hides it.
    switch (Type) {
    case TYPE_FIELD_SPEED:
    case TYPE_MANUFACTURE_SPEED:
    case TYPE_BOARD_MONEY:
    case TYPE_BOARD_EXP:
    case TYPE_EXTRA_CORRAL_ANIMAL:
        return value != 0;
    default:
        return true;
    }
}

std::string_view AcademyTreeDataBonus::UnitKey() const
{
    switch (Type) {
    case TYPE_FIELD_SPEED:
    case TYPE_MANUFACTURE_SPEED:
    case TYPE_BOARD_MONEY:
    case TYPE_BOARD_EXP:
        return "academy_unit_percent";
    case TYPE_EXP:
        return "academy_unit_exp";
    case TYPE_TREE_HARVEST_LEVEL_BOOST:
        return "academy_unit_harvest";
    case TYPE_HARVEST_COUNT:
    case TYPE_EXTRA_CORRAL_ANIMAL:
        return "academy_unit_piece";
    case TYPE_EXTRA_CORRAL:
        return "academy_unit_corral";
    default:
        return {};
    }
}

void AcademyTreeDataBonus::AddDefaultValue(const AcademyTreeDataNode& node)
{
    switch (Type) {
    case TYPE_TREE_HARVEST_LEVEL_BOOST:
        // Value() does not add this 3; it reaches value only through applyDefaultValue, which
        // overwrites what was there.
        DefaultValue = TreeHarvestBoostDefault;
        return;
    case TYPE_HARVEST_COUNT:
        DefaultValue = HarvestCountOfNode(node);
        return;
    case TYPE_EXP:
        // With a value of 5 and a contract that gives 12, Value() returns 17.
        DefaultValue = ExpOfNode(node);
        return;
    default:
        return;
    }
}
