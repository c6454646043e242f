/*
 * Addresses a cell by column and row within a party, and serialises the three numbers through the
 * mapping below.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestGetRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartyForestGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

// Column comes first, then row; both are plain integers, so swapping them still compiles.
PartyForestGetRewardOperation::PartyForestGetRewardOperation(std::int32_t partyId, std::int32_t column,
    std::int32_t row)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Column = column;
    request->Row = row;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyForestGetRewardRequest> {
    using R = PartyForestGetRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Zero coordinates are left out: party 8, column 0, row 3 gives "id" 8 and "r" 3, without
        // "c".
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("c", &R::Column).OmitDefault(),
            Field("r", &R::Row).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartyForestGetRewardRequest>;
