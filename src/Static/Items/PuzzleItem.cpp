/*
 * Builds puzzle pieces, names the picture's grid from its piece count and extends the base item's
 * JSON fields with "need_cnt".
 */
#include "Static/Items/PuzzleItem.h"

#include "engine/json/RecordCodec.h"

#include <utility>

PuzzleItem::PuzzleItem(std::string code, int needCount) : PuzzlesInPicture(needCount)
{
    ModelId = std::move(code);
}

std::string PuzzleItem::PuzzleType() const
{
    if (Is3x3()) {
        return std::string(TYPE_3x3);
    }
    if (Is4x4()) {
        return std::string(TYPE_4x4);
    }
    if (Is5x5()) {
        return std::string(TYPE_5x5);
    }
    return {};
}

const ItemCount& PuzzleItem::NeedItemCount() const
{
    // The count is fixed at the first call, so PuzzlesInPicture must have its final value by then.
    // The returned reference points into this item.
    if (!_needItemCount) {
        _needItemCount = CreateItemCount(PuzzlesInPicture);
    }
    return *_needItemCount;
}

template <>
struct engine::json::Mapping<PuzzleItem> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<Item>::Fields, std::make_tuple(Field("need_cnt", &PuzzleItem::PuzzlesInPicture)));
};

template struct engine::json::RecordCodec<PuzzleItem>;
