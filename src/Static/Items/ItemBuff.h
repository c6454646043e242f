#pragma once
// A booster item: a buff of one kind for a time, aimed at some items, some
// entities or the player as a whole.

#include "Static/Items/Item.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemBuff : public Item {
public:
    enum class BuffTargetType { NoTarget = 0, ForItems = 1, ForEntities = 2 };

    // The buff kind number of buff_type; 0 for a name the game does not know.
    int BuffType() const;

    // Fixes the target from the kind; absent id lists become empty.
    void StaticInitialization() override;
    // "img/icons/booster_icon_{kind}", then "_{subtype}" when there is one.
    std::string Icon() const override;
    // The entities, items or common description, by target.
    std::string GetDescription(bool needAdvancedDesc) const override;
    // What a booster is needed for is what it does: its description.
    std::string GetDescNeedFor() const override;

    std::string GetCommonDescription() const;
    std::string GetItemsDescription() const;
    std::string GetEntitiesDescription() const;

    std::string buff_type;
    std::string BuffSubType;
    // Seconds.
    std::int64_t BuffTime = 0;
    int Rarity = 0;
    std::vector<int> Items;
    std::vector<int> Entities;
    BuffTargetType BuffTarget = BuffTargetType::NoTarget;

private:
    std::string DescriptionOfNames(const std::vector<std::string>& names) const;
};

ENGINE_JSON_RECORD(ItemBuff);

template <>
struct MergeMembers<ItemBuff> {
    using T = ItemBuff;
    static constexpr std::string_view Name = "ItemBuff";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Item>::Members,
        std::make_tuple(
            ParamDecorator("buff_type", &T::buff_type, MergeType::REWRITE),
            ParamDecorator("BuffSubType", &T::BuffSubType, MergeType::REWRITE),
            ParamDecorator("BuffTime", &T::BuffTime, MergeType::REWRITE),
            ParamDecorator("Rarity", &T::Rarity, MergeType::REWRITE),
            ParamDecorator("Items", &T::Items, MergeType::REWRITE),
            ParamDecorator("Entities", &T::Entities, MergeType::REWRITE)));
};
