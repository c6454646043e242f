#pragma once
// The request of the file commands ("getfiles"): each file with the number of
// its cached copy, 0 when there is none.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/ServerObjects/StaticData/CRC32File.h"

#include <string>
#include <vector>

struct GetFilesRequest : BaseApiRequest {
    GetFilesRequest() : BaseApiRequest("getfiles") {}
    engine::json::Value Write() const override;

    // The names in the given order, each with its cached copy's number.
    static std::vector<CRC32File> Ask(const std::vector<std::string>& names);

    std::vector<CRC32File> files;
};

ENGINE_JSON_RECORD(GetFilesRequest);
