#pragma once
// A skin of a building: worn by the listed entities for a time, with the buffs
// it gives while worn.

#include "Static/Items/Item.h"
#include "Static/Skins/SkinBuff.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SkinItem : public Item {
public:
    static constexpr std::string_view TYPE_AIRSHIP = "airship";
    static constexpr std::string_view TYPE_CAR_ORDERS = "car";
    static constexpr std::string_view TYPE_DELIVERY = "delivery";
    static constexpr std::string_view TYPE_FISH_SLOTS = "fish_slots";
    static constexpr std::string_view TYPE_TELETYPE = "teletype";
    static constexpr std::string_view TYPE_FARM_HOUSE = "farm";
    static constexpr std::string_view TYPE_SILOS = "silos";
    static constexpr std::string_view TYPE_SHED = "shed";
    static constexpr std::string_view TYPE_FISH_STORAGE = "fishstorage";

    // The buffs of that type; empty without buffs.
    std::vector<SkinBuff> GetBuffsByType(std::string_view type) const;
    // Sums over the "score" buffs.
    float SkinPercent() const { return GetSkinPercent(SkinBuff::TYPE_SCORE); }
    float SkinDirrectValue() const;
    float GetSkinPercent(std::string_view type) const;
    int GetSkinPercentInt() const;
    // The "item" buffs' percents for this item; 0 for no item.
    float GetSkinPercentForItem(const Item* item) const;
    int GetSkinPercentForItemInt(const Item* item) const;
    // (score percent / 100 + 1) x curValue, rounded up.
    int GetSkinValue(int curValue) const;
    // curValue plus the score values, the fraction dropped.
    int GetSkinValueDirect(int curValue) const;

    std::string SkinType;
    std::vector<int> EntityIds;
    std::int64_t Time = 0;
    std::vector<SkinBuff> Buffs;
    std::string ClassName;
    std::string ChildClassName;
};

ENGINE_JSON_RECORD(SkinItem);

template <>
struct MergeMembers<SkinItem> {
    using T = SkinItem;
    static constexpr std::string_view Name = "SkinItem";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Item>::Members,
        std::make_tuple(
            ParamDecorator("SkinType", &T::SkinType, MergeType::REWRITE),
            ParamDecorator("EntityIds", &T::EntityIds, MergeType::REWRITE),
            ParamDecorator("Time", &T::Time, MergeType::REWRITE),
            ParamDecorator("Buffs", &T::Buffs, MergeType::REWRITE),
            ParamDecorator("ClassName", &T::ClassName, MergeType::REWRITE),
            ParamDecorator("ChildClassName", &T::ChildClassName, MergeType::REWRITE)));
};
