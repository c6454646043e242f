/*
 * Builds the speed-up request for one object, applies the advert options and hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSpeedUpOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstateSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

EstateSpeedUpOperation::EstateSpeedUpOperation(std::int32_t objectId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = objectId;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstateSpeedUpRequest> {
    using R = EstateSpeedUpRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Just the object id is listed; UpdateByAdOptions belongs to the BaseApiRequest part,
        // which RequestFields names as base.
        return std::make_tuple(Field("object_id", &R::ObjectId));
    });
};

template struct engine::json::RecordCodec<EstateSpeedUpRequest>;
