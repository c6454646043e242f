#pragma once
// Removes a story object by spending energy on it. Two adverts may come with
// it: one that doubles the reward, copied into the common advert keys, and one
// that pays for the removal, sent under the "_rm" keys. The advert parameters
// are the doubling advert's when there is one, else the removal advert's.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <cstdint>

struct StoryObjectRemoveRequest : BaseApiRequest {
    StoryObjectRemoveRequest() : BaseApiRequest("story_object_remove") {}
    engine::json::Value Write() const override;

    // Copies the removal advert's type, point and start time; null does nothing.
    void UpdateByAdOptionsRemove(const AdOptions* adOptions);

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t Energy = 0;
    // The player's cell.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ItemsPriory = 0;
    std::int32_t RemoveType = 0;
    std::int32_t RemovePointId = 0;
    std::int32_t RemoveStartTime = 0;
};

ENGINE_JSON_RECORD(StoryObjectRemoveRequest);

class StoryObjectRemoveOperation : public BaseApiOperation<StoryObjectRemoveRequest> {
public:
    using Request = StoryObjectRemoveRequest;

    StoryObjectRemoveOperation(std::int32_t areaId, std::int32_t objectId, std::int32_t energy, std::int32_t playerX,
        std::int32_t playerY, std::int32_t itemsPriory, const AdOptions* adOptionsDouble,
        const AdOptions* adOptionsRemove);
};
