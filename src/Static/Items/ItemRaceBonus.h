/*
 * Extends Item with one number, 0 unless read, and appends it to Item's merge members so that
 * merging covers it too.
 */
#pragma once
// A racing bonus item.

#include "Static/Items/Item.h"

class ItemRaceBonus : public Item {
public:
    int Bonus = 0;
};

ENGINE_JSON_RECORD(ItemRaceBonus);

template <>
struct MergeMembers<ItemRaceBonus> {
    static constexpr std::string_view Name = "ItemRaceBonus";
    static constexpr auto Members = std::tuple_cat(
        MergeMembers<Item>::Members, std::make_tuple(ParamDecorator("Bonus", &ItemRaceBonus::Bonus, MergeType::REWRITE)));
};
