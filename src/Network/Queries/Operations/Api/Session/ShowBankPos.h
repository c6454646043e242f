#pragma once
// The behaviour logs' report of the bank positions shown ("showbankpos").

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <string>

struct ShowBankPosRequest : BaseApiRequest {
    using DataMap = engine::json::OrderedMap<std::string, engine::json::Value>;

    ShowBankPosRequest() : BaseApiRequest("showbankpos") {}
    engine::json::Value Write() const override;

    DataMap data;
};

ENGINE_JSON_RECORD(ShowBankPosRequest);

class ShowBankPos : public BaseApiOperation<ShowBankPosRequest> {
public:
    using Request = ShowBankPosRequest;

    explicit ShowBankPos(ShowBankPosRequest::DataMap data);
};
