#pragma once
// One model file of the farm editor ("get_model.php"); the answer is kept whole
// as JSON.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Operation.h"

#include "engine/core/Promise.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

struct GetModelRequest : BaseRequest {
    engine::json::Value Write() const override;

    Nullable<std::string> file;
    std::int32_t model_grp = 0;
};

ENGINE_JSON_RECORD(GetModelRequest);

struct GetModelResponse : BaseResponse {
    // Keeps the whole answer line as JSON in Data.
    void OnParsed(std::string_view line, float parseTime) override;

    engine::json::Value Data;
};

ENGINE_JSON_RECORD(GetModelResponse);

class GetModelOperation : public Operation<GetModelRequest, GetModelResponse> {
public:
    using Request = GetModelRequest;
    using Response = GetModelResponse;

    GetModelOperation(std::string file, std::int32_t modelGroup);

    std::string GetRequestFile() const override { return "get_model.php"; }

    // The answer of fileName + ".json", sent alone with input locked through
    // Game.Network. A failure is logged and rejects the promise, so the caller
    // never waits for an answer that will not come.
    static engine::Promise<engine::json::Value> LoadModelData(std::string_view fileName, std::int32_t group);
};
