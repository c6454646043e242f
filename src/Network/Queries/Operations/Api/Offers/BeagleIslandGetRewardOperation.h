#pragma once
// Takes the reward of a beagle island. Its own "adp_id" replaces the advert's
// point id, so a watched advert adds only its type, start time and parameters.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct BeagleIslandGetRewardRequest : BaseApiRequest {
    BeagleIslandGetRewardRequest() : BaseApiRequest("story_beagle") {}
    engine::json::Value Write() const override;

    std::int32_t IslandId = 0;
    std::optional<std::int32_t> adp_id;
    bool OpenForItem = false;
};

template <>
struct engine::json::Mapping<BeagleIslandGetRewardRequest> {
    using R = BeagleIslandGetRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::IslandId).OmitDefault(), Field("adp_id", &R::adp_id),
            Field("open_it", &R::OpenForItem).OmitDefault());
    });
};

class BeagleIslandGetRewardOperation : public BaseApiOperation<BeagleIslandGetRewardRequest> {
public:
    using Request = BeagleIslandGetRewardRequest;

    BeagleIslandGetRewardOperation(std::int32_t islandId, std::optional<std::int32_t> adpId, bool openForItem,
        const AdOptions* adOptions);
};
