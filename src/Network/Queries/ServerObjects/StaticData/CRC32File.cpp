/*
 * Ties a requested file's name and number to the keys "name" and "crc32" and compiles the codec.
 */
#include "Network/Queries/ServerObjects/StaticData/CRC32File.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<CRC32File> {
    static constexpr auto Fields = std::make_tuple(Field("name", &CRC32File::Name), Field("crc32", &CRC32File::CRC32));
};

template struct engine::json::RecordCodec<CRC32File>;
