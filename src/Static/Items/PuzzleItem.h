#pragma once
// A piece of a puzzle picture; the picture needs PuzzlesInPicture pieces.

#include "Static/Items/Item.h"

#include <optional>
#include <string>
#include <string_view>

class PuzzleItem : public Item {
public:
    static constexpr std::string_view TYPE_3x3 = "3x3";
    static constexpr std::string_view TYPE_4x4 = "4x4";
    static constexpr std::string_view TYPE_5x5 = "5x5";

    PuzzleItem() = default;
    PuzzleItem(std::string code, int needCount);

    bool Is3x3() const { return PuzzlesInPicture == 9; }
    bool Is4x4() const { return PuzzlesInPicture == 16; }
    bool Is5x5() const { return PuzzlesInPicture == 25; }
    // "3x3", "4x4" or "5x5"; empty for any other picture size.
    std::string PuzzleType() const;
    // This item with the picture's count of pieces, built once.
    const ItemCount& NeedItemCount() const;

    int PuzzlesInPicture = 0;

private:
    mutable std::optional<ItemCount> _needItemCount;
};

ENGINE_JSON_RECORD(PuzzleItem);

template <>
struct MergeMembers<PuzzleItem> {
    static constexpr std::string_view Name = "PuzzleItem";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Item>::Members,
        std::make_tuple(ParamDecorator("PuzzlesInPicture", &PuzzleItem::PuzzlesInPicture, MergeType::REWRITE)));
};
