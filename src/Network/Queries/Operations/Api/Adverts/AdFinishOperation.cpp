/*
 * Turns an advert id into an "adfinish" record, whose mapping adds "advert_id" to the common
 * request keys.
 */
#include "Network/Queries/Operations/Api/Adverts/AdFinishOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AdFinishRequest::Write() const { return engine::json::ToJson(*this); }

AdFinishOperation::AdFinishOperation(std::int32_t advertId)
{
    auto request = std::make_shared<Request>();
    request->AdvertId = advertId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AdFinishRequest> {
    using R = AdFinishRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Not marked OmitDefault, so an id of 0 is still written.
        return std::make_tuple(Field("advert_id", &R::AdvertId));
    });
};

template struct engine::json::RecordCodec<AdFinishRequest>;
