#pragma once
// Blows up story objects with a firework balloon: the same command as the
// dynamite, naming the balloon's bomb instead of a dynamite object.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Story/StoryBombObject.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <cstdint>

struct StoryObjectFireworkRequest : BaseApiRequest {
    StoryObjectFireworkRequest() : BaseApiRequest("story_bomb") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t BombId = 0;
    StoryBombObject::Map Objects;
};

ENGINE_JSON_RECORD(StoryObjectFireworkRequest);

class StoryObjectFireworkOperation : public BaseApiOperation<StoryObjectFireworkRequest> {
public:
    using Request = StoryObjectFireworkRequest;

    // `objects`: the energy taken from each blown-up object, by map object id.
    StoryObjectFireworkOperation(std::int32_t areaId, const StoryBombObject::Energies& objects, std::int32_t playerX,
        std::int32_t playerY, std::int32_t bombId, const AdOptions* adOptions);
};
