#pragma once
// Sets the level of an object of the estate, with the task (and its quest)
// that asked for it, when there is one.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct EstateSetLevelRequest : BaseApiRequest {
    EstateSetLevelRequest() : BaseApiRequest("estate_object_set_level") {}
    engine::json::Value Write() const override;

    std::int32_t ObjectLevel = 0;
    std::int32_t ObjectId = 0;
    std::int32_t AreaId = 0;
    std::optional<std::int32_t> TaskId;
    std::optional<std::int32_t> QuestId;
};

ENGINE_JSON_RECORD(EstateSetLevelRequest);

class EstateSetLevelOperation : public BaseApiOperation<EstateSetLevelRequest> {
public:
    using Request = EstateSetLevelRequest;

    EstateSetLevelOperation(std::int32_t objectId, std::int32_t objectLevel, std::int32_t areaId,
        std::optional<std::int32_t> taskId, std::optional<std::int32_t> questId);
};
