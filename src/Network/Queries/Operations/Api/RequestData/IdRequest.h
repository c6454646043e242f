#pragma once
// A command whose only key of its own is "id" (an object, slot, box, point or
// catalogue id, as the command says).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

namespace RequestData {

struct IdRequest : BaseApiRequest {
    IdRequest() = default;
    IdRequest(std::string action, std::int32_t id) : BaseApiRequest(std::move(action)), Id(id) {}
    engine::json::Value Write() const override;

    std::int32_t Id = 0;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::IdRequest);
