#pragma once
// Reports that an advert is about to be shown at an advert point, by the id
// the advertising layer gives.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <cstdint>

// Its answer adds nothing to the common answer.
struct PreShowAdvertLogResponse : BaseApiResponse {};

ENGINE_JSON_RECORD(PreShowAdvertLogResponse);

class PreShowAdvertLogOperation : public BaseApiOperation<RequestData::IdRequest, PreShowAdvertLogResponse> {
public:
    using Request = RequestData::IdRequest;
    using Response = PreShowAdvertLogResponse;

    explicit PreShowAdvertLogOperation(std::int32_t pointId);
};
