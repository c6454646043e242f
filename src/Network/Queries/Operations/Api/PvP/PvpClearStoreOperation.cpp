/*
 * Fills a "fairclrstore" request with the contest type and the way of clearing, then hands it to
 * the base operation.
 */
#include "Network/Queries/Operations/Api/PvP/PvpClearStoreOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PvpClearStoreRequest::Write() const { return engine::json::ToJson(*this); }

PvpClearStoreOperation::PvpClearStoreOperation(std::int32_t pvpType, std::int32_t clearType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    // The value is stored as a plain number without a range check; 0 is the default, so
    // "clear_type" is then left out.
    request->ClearType = clearType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PvpClearStoreRequest> {
    using R = PvpClearStoreRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(),
            Field("clear_type", &R::ClearType).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PvpClearStoreRequest>;
