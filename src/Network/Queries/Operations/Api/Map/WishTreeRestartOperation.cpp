/*
 * Builds a "wish_tree_restart" request with the tree's ids and the advert options, then hands it
 * to the base operation.
 */
#include "Network/Queries/Operations/Api/Map/WishTreeRestartOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value WishTreeRestartRequest::Write() const { return engine::json::ToJson(*this); }

WishTreeRestartOperation::WishTreeRestartOperation(std::int32_t areaId, std::int32_t id, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->ObjectId = id;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<WishTreeRestartRequest> {
    using R = WishTreeRestartRequest;
    // Unlike MapObjectRequest, which sends both ids whatever their value, this mapping omits an id
    // of 0; swapping one for the other would change the JSON.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId).OmitDefault(), Field("id", &R::ObjectId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<WishTreeRestartRequest>;
