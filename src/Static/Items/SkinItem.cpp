/*
 * Turns a skin's buff list into totals: each query scans Buffs afresh and adds up the matching
 * entries, so nothing is cached and a changed list takes effect at once. The percent and
 * direct-value methods build on those sums, and the integer forms round only after summing. The
 * JSON mapping adds the skin's own keys to those of the base item.
 */
#include "Static/Items/SkinItem.h"

#include "engine/json/RecordCodec.h"

#include <cmath>

std::vector<SkinBuff> SkinItem::GetBuffsByType(std::string_view type) const
{
    std::vector<SkinBuff> found;
    for (const auto& buff : Buffs) {
        if (buff.Type == type) {
            found.push_back(buff);
        }
    }
    return found;
}

float SkinItem::SkinDirrectValue() const
{
    float sum = 0;
    for (const auto& buff : Buffs) {
        if (buff.Type == SkinBuff::TYPE_SCORE) {
            sum += buff.Value;
        }
    }
    return sum;
}

float SkinItem::GetSkinPercent(std::string_view type) const
{
    float sum = 0;
    for (const auto& buff : Buffs) {
        if (buff.Type == type) {
            sum += buff.Percent;
        }
    }
    return sum;
}

int SkinItem::GetSkinPercentInt() const
{
    // Rounding follows the sum: score buffs of 2.5 and 4.7 percent give 7.2, hence 8, where
    // rounding each first would give 3 + 5 = 8 but 2.2 and 4.2 would give 8 instead of 7.
    return static_cast<int>(std::ceil(SkinPercent()));
}

float SkinItem::GetSkinPercentForItem(const Item* item) const
{
    if (item == nullptr) {
        return 0;
    }
    float sum = 0;
    for (const auto& buff : Buffs) {
        // Both tests are needed: ItemId counts only on a buff of the "item" type.
        if (buff.Type == SkinBuff::TYPE_ITEM && buff.ItemId == item->Id) {
            sum += buff.Percent;
        }
    }
    return sum;
}

int SkinItem::GetSkinPercentForItemInt(const Item* item) const
{
    return static_cast<int>(std::ceil(GetSkinPercentForItem(item)));
}

// In single precision throughout: 15% of 100 must stay 115, not become 116.
int SkinItem::GetSkinValue(int curValue) const
{
    float factor = SkinPercent() / 100.0f + 1.0f;
    return static_cast<int>(std::ceil(factor * static_cast<float>(curValue)));
}

int SkinItem::GetSkinValueDirect(int curValue) const
{
    // The cast cuts toward zero, unlike the rounding up in GetSkinValue: 10 with score values of
    // 2.5 gives 12.
    return static_cast<int>(static_cast<float>(curValue) + SkinDirrectValue());
}

template <>
struct engine::json::Mapping<SkinItem> {
    using T = SkinItem;
    static constexpr auto Fields = std::tuple_cat(Mapping<Item>::Fields,
        std::make_tuple(
            Field("skin_type", &T::SkinType),
            Field("entities", &T::EntityIds),
            Field("tm", &T::Time),
            Field("data", &T::Buffs),
            Field("class_name", &T::ClassName),
            Field("child_class_name", &T::ChildClassName)));
};

template struct engine::json::RecordCodec<SkinItem>;
