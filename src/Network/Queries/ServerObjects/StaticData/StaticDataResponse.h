#pragma once
// One line of a catalogue answer: some of the catalogue files, each a fresh
// copy to cache or a note that the cached copy is current.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

#include "engine/json/Mapper.h"

#include <string>
#include <string_view>
#include <vector>

struct StaticDataResponse : BaseApiResponse {
    // Caches or loads every catalogue file of the line, in member order, then
    // runs the base version. A file whose cached copy is unusable is logged,
    // keeps no data and is listed in InvalidFiles, to be fetched again.
    void OnParsed(std::string_view line, float parseTime) override;

    StaticDataFiles Files;
    // Set by OnParsed, not read from the answer.
    std::vector<std::string> InvalidFiles;
};

ENGINE_JSON_RECORD(StaticDataResponse);
