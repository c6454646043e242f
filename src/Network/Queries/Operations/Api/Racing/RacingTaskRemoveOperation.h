#pragma once
// Drops a race task: "cmmnttskgldel" for a task of the global race, else
// "cmmnttskdel".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct RacingTaskRemoveRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t TaskId = 0;
    std::optional<std::string> UniqueId;
};

template <>
struct engine::json::Mapping<RacingTaskRemoveRequest> {
    using R = RacingTaskRemoveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::TaskId).OmitDefault(), Field("uniq_id", &R::UniqueId));
    });
};

class RacingTaskRemoveOperation : public BaseApiOperation<RacingTaskRemoveRequest> {
public:
    using Request = RacingTaskRemoveRequest;

    RacingTaskRemoveOperation(const RacingTaskData& task, bool isGlobal);
};
