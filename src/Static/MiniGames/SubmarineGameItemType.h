/*
 * Holds the item-type names as compile-time constants, with predicates that compare a name against
 * them. The two row lists decide which weights count: SubmarineGameMap asks IsMiddleType and
 * IsBottomType for each weighted type when it builds its tables. A type may belong to both rows,
 * to one or to neither.
 */
#pragma once
// The item-type names that the submarine's maps, patterns and run items use,
// and the two lists of types a map may draw for its middle and bottom rows.

#include <array>
#include <string_view>

class SubmarineGameItemType {
public:
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view BATTERY = "battery";
    static constexpr std::string_view BOOST = "boost";
    static constexpr std::string_view PART_1 = "part_1";
    static constexpr std::string_view PART_2 = "part_2";
    static constexpr std::string_view PART_3 = "part_3";
    static constexpr std::string_view RANDOM = "rand";
    static constexpr std::string_view BONUS = "bonus";
    static constexpr std::string_view GEYSER = "geyser";
    static constexpr std::string_view FISH = "fish";
    static constexpr std::string_view INGREDIENT = "ingredient";
    static constexpr std::string_view FLOW = "flow";
    static constexpr std::string_view BIG_BONUS = "big_bonus";
    static constexpr std::string_view RANDOM_2 = "rand_2";

    // Leaves out GEYSER and the two random names, so a weight under those never enters the middle
    // row. The size must follow the list: too small fails to compile, too large adds empty names
    // that would match an empty type.
    static constexpr std::array<std::string_view, 11> MIDDLE_TYPES{
        COIN, BATTERY, BOOST, PART_1, PART_2, PART_3, BONUS, FISH, INGREDIENT, FLOW, BIG_BONUS};
    // BATTERY, BOOST, FISH, INGREDIENT and FLOW are absent here, so their weights count for the
    // middle row alone.
    static constexpr std::array<std::string_view, 7> BOTTOM_TYPES{
        COIN, PART_1, PART_2, PART_3, BONUS, GEYSER, BIG_BONUS};

    SubmarineGameItemType() = delete;

    static bool IsCoin(std::string_view type) { return type == COIN; }
    static bool IsBattery(std::string_view type) { return type == BATTERY; }
    static bool IsBoost(std::string_view type) { return type == BOOST; }
    // Matches "rand" exactly; "rand_2" answers only to IsRandomSecond.
    static bool IsRandom(std::string_view type) { return type == RANDOM; }
    static bool IsRandomSecond(std::string_view type) { return type == RANDOM_2; }
    static bool IsGeyser(std::string_view type) { return type == GEYSER; }
    static bool IsFish(std::string_view type) { return type == FISH; }
    static bool IsIngredient(std::string_view type) { return type == INGREDIENT; }
    static bool IsFlow(std::string_view type) { return type == FLOW; }
    static bool IsBigBonus(std::string_view type) { return type == BIG_BONUS; }
    static bool IsPart(std::string_view type) { return type == PART_1 || type == PART_2 || type == PART_3; }
    // True for the big bonus too, so test IsBigBonus first where the two must differ.
    static bool IsBonus(std::string_view type) { return type == BONUS || type == BIG_BONUS; }
    static bool IsMiddleType(std::string_view type);
    static bool IsBottomType(std::string_view type);
};
