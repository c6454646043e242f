/*
 * Builds the "advrmobj" command from an object id, its area and the advert options, which are
 * applied to the record before the base gets it.
 */
#include "Network/Queries/Operations/Api/Adverts/AdRemoveObjectOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AdRemoveObjectRequest::Write() const { return engine::json::ToJson(*this); }

AdRemoveObjectOperation::AdRemoveObjectOperation(std::int32_t objId, std::int32_t areaId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = objId;
    request->AreaId = areaId;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AdRemoveObjectRequest> {
    using R = AdRemoveObjectRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The object goes out as plain "id" and the area as "areaid"; both are written even when
        // 0.
        return std::make_tuple(Field("id", &R::ObjectId), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<AdRemoveObjectRequest>;
