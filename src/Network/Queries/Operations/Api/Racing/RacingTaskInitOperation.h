#pragma once
// Takes a race task. "its" is the task item's id and count ("id:count"), the
// empty text for a task without an item; only a relay task sends its unique id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct RacingTaskInitRequest : BaseApiRequest {
    RacingTaskInitRequest() : BaseApiRequest("cmmnttskinit") {}
    engine::json::Value Write() const override;

    std::int32_t TaskId = 0;
    Nullable<std::string> UniqueId;
    std::int32_t Type = 0;
    Nullable<std::string> Items;
};

ENGINE_JSON_RECORD(RacingTaskInitRequest);

class RacingTaskInitOperation : public BaseApiOperation<RacingTaskInitRequest> {
public:
    using Request = RacingTaskInitRequest;

    explicit RacingTaskInitOperation(const RacingTaskData& task);
};
