/*
 * Computes CRC-32 checksums and packs or unpacks gzip data held in memory, using zlib. Both
 * directions run the same loop: FeedInput hands zlib the next slice of input, zlib fills a fixed
 * chunk, and the filled part is appended to the output. The input is finished when zlib has used
 * up its slice and the remaining view is empty, a test both loops depend on.
 */
#include "engine/io/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

namespace engine {

namespace {

constexpr int GzipWindowBits = 15 + 16; // 15: the largest window; +16: gzip wrapper
constexpr std::size_t ChunkSize = 64 * 1024;

// zlib counts input in uInt; larger inputs are fed in slices.
void FeedInput(z_stream& stream, std::string_view& rest)
{
    // Refills only after zlib has used the previous slice, as replacing next_in earlier would lose
    // bytes. With a 32-bit uInt, 5 GiB goes in as 4,294,967,295 bytes and then 1,073,741,825.
    if (stream.avail_in == 0 && !rest.empty()) {
        const std::size_t slice = std::min<std::size_t>(rest.size(), UINT_MAX);
        // zlib's pointer is not const by default, but it does not write to its input. It points
        // into the caller's bytes, which must outlive the run.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        stream.avail_in = static_cast<uInt>(slice);
        rest.remove_prefix(slice);
    }
}

// Owns the zlib state so that each return path, and an exception from the output string, frees it.
// Copying is off because two owners would both call inflateEnd.
class Inflater {
public:
    Inflater()
    {
        if (inflateInit2(&_stream, GzipWindowBits) != Z_OK) {
            throw std::runtime_error("inflateInit2 failed");
        }
    }
    ~Inflater() { inflateEnd(&_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    GunzipResult Run(std::string_view input, std::size_t maxSize)
    {
        if (input.empty()) {
            // A default result means Corrupt with no bytes.
            return {};
        }
        std::string output;
        std::array<Bytef, ChunkSize> chunk{};
        while (true) {
            FeedInput(_stream, input);
            _stream.next_out = chunk.data();
            _stream.avail_out = static_cast<uInt>(chunk.size());
            const int status = inflate(&_stream, Z_NO_FLUSH);
            const std::size_t produced = chunk.size() - _stream.avail_out;
            // Checked before appending, so the output stays within the cap. With maxSize 100,000 a
            // first full chunk of 65,536 fits, and a second would make 131,072 and ends the run.
            if (output.size() + produced > maxSize) {
                return {GunzipResult::Outcome::TooLarge, {}};
            }
            output.append(reinterpret_cast<const char*>(chunk.data()), produced);
            if (status == Z_STREAM_END) {
                if (_stream.avail_in == 0 && input.empty()) {
                    return {GunzipResult::Outcome::Ok, std::move(output)};
                }
                // The reset keeps next_in and avail_in, so reading goes on right after the
                // member's trailer. Bytes there that are no gzip header then fail as corrupt.
                inflateReset(&_stream); // another member follows
                continue;
            }
            // Running out of input is not yet an error while output still arrives, since zlib may
            // hold more than one chunk. It is one when a pass without input yields nothing.
            // Z_BUF_ERROR merely says that a pass made no progress.
            const bool starved = _stream.avail_in == 0 && input.empty();
            if ((status != Z_OK && status != Z_BUF_ERROR) || (starved && produced == 0)) {
                return {}; // bad data, or the stream ends inside a member
            }
        }
    }

private:
    z_stream _stream{};
};

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // crc32_z takes a size_t length, so no slicing is needed here.
    return static_cast<std::uint32_t>(
        crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string GzipCompress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY)
        != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::string output;
    std::array<Bytef, ChunkSize> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        FeedInput(stream, bytes);
        // Z_FINISH is passed once all input is used and repeated until Z_STREAM_END, as the tail
        // may need several chunks. Empty input starts with Z_FINISH and still gives a valid
        // member.
        const int flush = (stream.avail_in == 0 && bytes.empty()) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = deflate(&stream, flush);
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("deflate failed");
        }
        output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return output;
}

GunzipResult GzipDecompress(std::string_view gzipBytes, std::size_t maxSize)
{
    return Inflater().Run(gzipBytes, maxSize);
}

} // namespace engine
