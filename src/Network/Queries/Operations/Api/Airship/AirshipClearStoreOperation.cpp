/*
 * Carries the caller's choice of clearing into a "fair2clrstore" record.
 */
#include "Network/Queries/Operations/Api/Airship/AirshipClearStoreOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AirshipClearStoreRequest::Write() const { return engine::json::ToJson(*this); }

AirshipClearStoreOperation::AirshipClearStoreOperation(std::int32_t clearType)
{
    auto request = std::make_shared<Request>();
    request->ClearType = clearType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AirshipClearStoreRequest> {
    using R = AirshipClearStoreRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // OmitDefault drops the key at its default: a clear type of 0 sends no "clear_type", while
        // 2 sends "clear_type" 2.
        return std::make_tuple(Field("clear_type", &R::ClearType).OmitDefault());
    });
};

template struct engine::json::RecordCodec<AirshipClearStoreRequest>;
