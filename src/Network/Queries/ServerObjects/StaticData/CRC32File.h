#pragma once
// One file asked for by "getfiles": its name and the number of the cached copy (0 for none).

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>

struct CRC32File {
    std::string Name;
    std::int64_t CRC32 = 0;

    bool operator==(const CRC32File&) const = default;
};

ENGINE_JSON_RECORD(CRC32File);
