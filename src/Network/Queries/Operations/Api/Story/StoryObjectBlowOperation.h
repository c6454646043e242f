#pragma once
// Blows up story objects with dynamite: the player's cell, the dynamite object
// (0 for plain dynamite) and the energy taken from each object.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Story/StoryBombObject.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <cstdint>

struct StoryObjectBlowRequest : BaseApiRequest {
    StoryObjectBlowRequest() : BaseApiRequest("story_bomb") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ObjectId = 0;
    StoryBombObject::Map Objects;
    // 0 for plain dynamite.
    std::int32_t ItemsPriory = 0;
};

ENGINE_JSON_RECORD(StoryObjectBlowRequest);

class StoryObjectBlowOperation : public BaseApiOperation<StoryObjectBlowRequest> {
public:
    using Request = StoryObjectBlowRequest;

    // `objects`: the energy taken from each blown-up object, by map object id.
    StoryObjectBlowOperation(std::int32_t areaId, const StoryBombObject::Energies& objects, std::int32_t playerX,
        std::int32_t playerY, std::int32_t objectId, std::int32_t itemsPriory, const AdOptions* adOptions);
};
