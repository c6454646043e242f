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

ENGINE_JSON_RECORD(BeagleIslandGetRewardRequest);

class BeagleIslandGetRewardOperation : public BaseApiOperation<BeagleIslandGetRewardRequest> {
public:
    using Request = BeagleIslandGetRewardRequest;

    BeagleIslandGetRewardOperation(std::int32_t islandId, std::optional<std::int32_t> adpId, bool openForItem,
        const AdOptions* adOptions);
};
