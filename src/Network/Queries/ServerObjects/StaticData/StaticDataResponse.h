#pragma once
// One line of a catalogue answer: some of the catalogue files, each a fresh
// copy to cache or a note that the cached copy is current.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

#include "engine/json/Mapper.h"

#include <string_view>

struct StaticDataResponse : BaseApiResponse {
    // Caches or loads every catalogue file of the line, in member order, then
    // runs the base version. Throws Crc32LoadFileException for an unusable cached copy.
    void OnParsed(std::string_view line, float parseTime) override;

    StaticDataFiles Files;
};

ENGINE_JSON_RECORD(StaticDataResponse);
