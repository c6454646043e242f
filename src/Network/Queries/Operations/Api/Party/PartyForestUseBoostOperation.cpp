/*
 * Combines a party, a cell and a tool in one request, then serialises it with the same cell keys
 * as the cell reward command.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestUseBoostOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartyForestUseBoostRequest::Write() const { return engine::json::ToJson(*this); }

PartyForestUseBoostOperation::PartyForestUseBoostOperation(std::int32_t partyId, std::int32_t column, std::int32_t row,
    std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Column = column;
    request->Row = row;
    // The item id is what goes out as "tool".
    request->Tool = itemId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyForestUseBoostRequest> {
    using R = PartyForestUseBoostRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Any of the four at 0 is left out, so cell (0, 0) sends neither "c" nor "r".
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("c", &R::Column).OmitDefault(),
            Field("r", &R::Row).OmitDefault(), Field("tool", &R::Tool).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartyForestUseBoostRequest>;
