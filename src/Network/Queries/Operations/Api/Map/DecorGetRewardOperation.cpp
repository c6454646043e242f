/*
 * Fills a decoration reward request with the object, its map and the advert options, then hands it
 * to the operation base.
 */
#include "Network/Queries/Operations/Api/Map/DecorGetRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value DecorGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

DecorGetRewardOperation::DecorGetRewardOperation(std::int32_t ID, std::int32_t mapId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = ID;
    request->AreaId = mapId;
    // The pointer is passed on unchecked, so handling of null rests with UpdateByAdOptions.
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<DecorGetRewardRequest> {
    using R = DecorGetRewardRequest;
    // The object goes out as "id" and the map as "areaid".
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::ObjectId), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<DecorGetRewardRequest>;
