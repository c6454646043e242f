/*
 * Combines the shared id-only request with the answer type of ShowAdOperation, so a cancel reads
 * back the same advert record as a report does.
 */
#pragma once
// Cancels the advert offered at an advert point.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class CancelAdOperation : public BaseApiOperation<RequestData::IdRequest, ShowAdResponse> {
public:
    using Request = RequestData::IdRequest;
    using Response = ShowAdResponse;

    explicit CancelAdOperation(std::int32_t pointId);
};
