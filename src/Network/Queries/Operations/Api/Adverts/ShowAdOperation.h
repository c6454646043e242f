#pragma once
// Reports an advert watched at an advert point and asks for its reward, with
// either extra data or an action text ("show" for a native advert shown). The
// view's start time is this command's own "stm", read from the advertising
// controller when the record is made; the advert's parameters go to
// "adp_params".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct ShowAdRequest : BaseApiRequest {
    using DataMap = AdvertParamsMap;

    // The advertising controller's start time of the current advert view; the
    // time is 0 while it is not set.
    static inline std::function<std::int64_t()> GetStartAdvTime;

    ShowAdRequest();
    engine::json::Value Write() const override;

    std::int32_t PointId = 0;
    std::int64_t StartTime = 0;
    std::optional<std::string> Act;
    // Null when no extra data is given.
    Nullable<DataMap> Data;
};

ENGINE_JSON_RECORD(ShowAdRequest);

// The answer to an advert report, cancel or removal: the common answer and the
// advert record, kept as the JSON object the server sent.
struct ShowAdResponse : BaseApiResponse {
    std::optional<engine::json::Value> Ad;
};

ENGINE_JSON_RECORD(ShowAdResponse);

class ShowAdOperation : public BaseApiOperation<ShowAdRequest, ShowAdResponse> {
public:
    using Request = ShowAdRequest;
    using Response = ShowAdResponse;

    ShowAdOperation(std::int32_t pointId, std::optional<Request::DataMap> extraData,
        std::optional<BaseApiRequest::AdvertParamsMap> advertParams);
    ShowAdOperation(
        std::int32_t pointId, std::string action, std::optional<BaseApiRequest::AdvertParamsMap> advertParams);
};
