/*
 * Builds the "story_beagle" reward command from an island id, an optional point id and the open
 * flag, after passing the advert options to the base part of the request.
 */
#include "Network/Queries/Operations/Api/Offers/BeagleIslandGetRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value BeagleIslandGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

BeagleIslandGetRewardOperation::BeagleIslandGetRewardOperation(std::int32_t islandId, std::optional<std::int32_t> adpId,
    bool openForItem, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->IslandId = islandId;
    request->adp_id = adpId;
    request->OpenForItem = openForItem;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<BeagleIslandGetRewardRequest> {
    using R = BeagleIslandGetRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // An island id of 0 and a false flag are dropped. The point id is an optional, so an
        // explicit 0 differs from an unset one.
        return std::make_tuple(Field("id", &R::IslandId).OmitDefault(), Field("adp_id", &R::adp_id),
            Field("open_it", &R::OpenForItem).OmitDefault());
    });
};

template struct engine::json::RecordCodec<BeagleIslandGetRewardRequest>;
