/*
 * Turns a cell position and an item id into a "forest_map_clean" request. The constructor fills
 * the record and attaches it, and Write serializes it through the Mapping below.
 */
#include "Network/Queries/Operations/Api/Forest/ForestUseItemOnCellOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ForestUseItemOnCellRequest::Write() const { return engine::json::ToJson(*this); }

ForestUseItemOnCellOperation::ForestUseItemOnCellOperation(std::int32_t column, std::int32_t row, std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->Column = column;
    request->Row = row;
    request->ItemId = itemId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ForestUseItemOnCellRequest> {
    using R = ForestUseItemOnCellRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // No field is marked OmitDefault, so column 0 or row 0 is written like other values.
        return std::make_tuple(Field("c", &R::Column), Field("r", &R::Row), Field("item_id", &R::ItemId));
    });
};

template struct engine::json::RecordCodec<ForestUseItemOnCellRequest>;
