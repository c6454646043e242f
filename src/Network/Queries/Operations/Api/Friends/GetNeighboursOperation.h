/*
 * Declares the query and its request record. It has the same shape as GetFriendsRequest but a
 * different action and JSON key, so the two aren't interchangeable.
 */
#pragma once
// Asks for the data of neighbours, subscribers or other chosen players.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>
#include <vector>

struct GetNeighboursRequest : BaseApiRequest {
    GetNeighboursRequest() : BaseApiRequest("nghbrs") {}
    engine::json::Value Write() const override;

    // Unset by default; the operation's constructor fills it.
    Nullable<std::vector<std::string>> nghbrs;
};

ENGINE_JSON_RECORD(GetNeighboursRequest);

class GetNeighboursOperation : public BaseApiOperation<GetNeighboursRequest> {
public:
    using Request = GetNeighboursRequest;

    explicit GetNeighboursOperation(std::vector<std::string> nghbrs);
};
