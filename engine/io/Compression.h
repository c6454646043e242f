#pragma once
// CRC-32 and gzip (RFC 1952) over byte strings. Decompression takes a size cap
// because its input comes from outside: a small stream must not be able to
// expand without bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The CRC-32 of zlib and gzip (polynomial 0xEDB88320); 0 for no bytes.
std::uint32_t Crc32(std::string_view bytes);

// One gzip member holding the bytes.
std::string GzipCompress(std::string_view bytes);

struct GunzipResult {
    enum class Outcome { Ok, Corrupt, TooLarge };
    Outcome Status = Outcome::Corrupt;
    std::string Bytes; // the decompressed bytes when Status is Ok, else empty
};

// Decompresses one or more concatenated gzip members. Corrupt covers bad
// headers, bad checksums, truncated streams, bytes after the last member and
// empty input; TooLarge means the output would exceed maxSize bytes.
GunzipResult GzipDecompress(std::string_view gzipBytes, std::size_t maxSize);

} // namespace engine
