#pragma once
// The answer of the mini-games' settings command. Unlike the other file
// answers, a fresh copy is cached as the file's data alone.

#include "Network/Queries/BaseApiResponse.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ManyDataResponseFile {
    // Absent when the cached copy is current.
    std::optional<engine::json::Value> Data;
    std::optional<std::int64_t> Crc32;
};

ENGINE_JSON_RECORD(ManyDataResponseFile);

struct ManyDataResponse : BaseApiResponse {
    engine::json::OrderedMap<std::string, ManyDataResponseFile> Files;
    // Set by the operation before the line is handled.
    std::vector<std::string> RequestedFiles;

    // Drops entries that were not asked for, then caches fresh data and fills
    // current entries from the cache, in map order. Throws
    // Crc32LoadFileException for a current entry whose cached copy is unusable.
    void OnParsed(std::string_view line, float parseTime) override;
};

ENGINE_JSON_RECORD(ManyDataResponse);
