#pragma once
// A task of a quest completed on an area: story islands and both estates.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

namespace RequestData {

struct AreaTaskEndRequest : BaseApiRequest {
    AreaTaskEndRequest() = default;
    explicit AreaTaskEndRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t QuestId = 0;
    std::int32_t TaskId = 0;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::AreaTaskEndRequest);
