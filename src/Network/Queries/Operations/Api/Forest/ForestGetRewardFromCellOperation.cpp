/*
 * Turns a cell position and a delete flag into a "forest_map_reward" request. The constructor
 * fills the record and attaches it; Write later serializes it through the Mapping, which ties
 * members to the short JSON keys.
 */
#include "Network/Queries/Operations/Api/Forest/ForestGetRewardFromCellOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ForestGetRewardFromCellRequest::Write() const { return engine::json::ToJson(*this); }

ForestGetRewardFromCellOperation::ForestGetRewardFromCellOperation(std::int32_t column, std::int32_t row,
    bool needDelete)
{
    auto request = std::make_shared<Request>();
    request->Delete = needDelete ? 1 : 0;
    request->Column = column;
    request->Row = row;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ForestGetRewardFromCellRequest> {
    using R = ForestGetRewardFromCellRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // With needDelete false, Delete stays 0 and "del" is left out; column 0 and row 0 are
        // still written.
        return std::make_tuple(Field("del", &R::Delete).OmitDefault(), Field("c", &R::Column), Field("r", &R::Row));
    });
};

template struct engine::json::RecordCodec<ForestGetRewardFromCellRequest>;
