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

template <>
struct engine::json::Mapping<RequestData::AreaTaskEndRequest> {
    using R = RequestData::AreaTaskEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("quest_id", &R::QuestId), Field("task_id", &R::TaskId));
    });
};
