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

template <>
struct engine::json::Mapping<CRC32File> {
    static constexpr auto Fields = std::make_tuple(Field("name", &CRC32File::Name), Field("crc32", &CRC32File::CRC32));
};
