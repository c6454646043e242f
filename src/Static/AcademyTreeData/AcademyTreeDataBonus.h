#pragma once
// One bonus of an academy level: its kind, its size and, for experience and
// extra harvest, the amount the node's own contract already gives, which the
// shown value includes. It refers to its node without owning it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class AcademyTreeDataNode;
class Item;

class AcademyTreeDataBonus {
public:
    static constexpr int TYPE_FIELD_SPEED = 1;
    static constexpr int TYPE_MANUFACTURE_SPEED = 2;
    static constexpr int TYPE_EXP = 3;
    static constexpr int TYPE_BOARD_MONEY = 4;
    static constexpr int TYPE_BOARD_EXP = 5;
    static constexpr int TYPE_TREE_HARVEST_LEVEL_BOOST = 6;
    static constexpr int TYPE_HARVEST_COUNT = 7;
    static constexpr int TYPE_EXTRA_CORRAL = 8;
    static constexpr int TYPE_EXTRA_CORRAL_ANIMAL = 9;

    // Works out the default value from the node's item or entity and the contracts.
    AcademyTreeDataBonus(int type, int value, const AcademyTreeDataNode& node);

    static AcademyTreeDataBonus ofExp(int value, const AcademyTreeDataNode& node);
    static AcademyTreeDataBonus ofTreeHarvestBoost(int value, const AcademyTreeDataNode& node);
    static AcademyTreeDataBonus ofHarvestCount(int value, const AcademyTreeDataNode& node);
    static AcademyTreeDataBonus ofExtraCorralAnimal(int value, const AcademyTreeDataNode& node);

    // With the default value added for experience and harvest count.
    int Value() const { return NeedAddDefaultValue() ? value + DefaultValue : value; }
    bool NeedAddDefaultValue() const { return Type == TYPE_EXP || Type == TYPE_HARVEST_COUNT; }
    std::string Name() const;
    // The unit's text with Value as its parameter.
    std::string Desc() const;
    // Speeds, board bonuses and extra animals of 0 are not shown.
    bool NeedShow() const;

    void applyDefaultValue() { value = DefaultValue; }
    void setRewardItem(std::shared_ptr<Item> item) { RewardItem = std::move(item); }

    int Type = 0;
    int value = 0;
    std::weak_ptr<const AcademyTreeDataNode> StaticData;
    int DefaultValue = 0;
    std::shared_ptr<Item> RewardItem;

private:
    std::string_view UnitKey() const;
    void AddDefaultValue(const AcademyTreeDataNode& node);
};
