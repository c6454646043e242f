#pragma once
// The catalogue files ("getfiles" with "split"): the server may answer in
// several lines, each with some of the files.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/StaticData/CRC32File.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"

#include <string>
#include <vector>

struct StaticDataRequest : BaseApiRequest {
    StaticDataRequest() : BaseApiRequest("getfiles") {}
    engine::json::Value Write() const override;

    std::vector<CRC32File> files;
    bool split = true;
};

ENGINE_JSON_RECORD(StaticDataRequest);

class StaticDataOperation : public BaseApiOperation<StaticDataRequest, StaticDataResponse> {
public:
    using Request = StaticDataRequest;
    using Response = StaticDataResponse;

    explicit StaticDataOperation(const std::vector<std::string>& files);
};
