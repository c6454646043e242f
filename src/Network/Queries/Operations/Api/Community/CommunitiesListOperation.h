/*
 * Pairs the record of the "cmmntlist" command with the operation that fills it from two strings.
 */
#pragma once
// Searches communities by text and language prefix.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct CommunitiesListRequest : BaseApiRequest {
    CommunitiesListRequest() : BaseApiRequest("cmmntlist") {}
    engine::json::Value Write() const override;

    // Both filters are nullable in the record, but the operation's constructor sets both from its
    // arguments.
    Nullable<std::string> Search;
    Nullable<std::string> Lang;
};

ENGINE_JSON_RECORD(CommunitiesListRequest);

class CommunitiesListOperation : public BaseApiOperation<CommunitiesListRequest> {
public:
    using Request = CommunitiesListRequest;

    // Two strings in a row: swapping them compiles, so mind the order, text first.
    CommunitiesListOperation(std::string str, std::string langPrefix);
};
