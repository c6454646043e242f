// Arbitrary bytes from the TCP push channel through the frame reader, once in
// one read and once a byte at a time. A crash, a read out of bounds, or frames
// that depend on how the bytes were cut into reads is a fault.

#include "Network/Sockets/PushFrameReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

using Frames = std::vector<std::vector<std::uint8_t>>;

struct Outcome {
    Frames Delivered;
    bool BadLength = false;
};

void Add(Outcome& outcome, PushFrameReader::Result&& result)
{
    for (auto& frame : result.Frames) {
        outcome.Delivered.push_back(std::move(frame));
    }
    outcome.BadLength = outcome.BadLength || result.BadLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);

    PushFrameReader whole;
    Outcome atOnce;
    Add(atOnce, whole.Read(bytes));

    // A bad length ends the stream: the byte-wise reader stops there too.
    PushFrameReader bytewise;
    Outcome piecewise;
    for (std::size_t i = 0; i < size && !piecewise.BadLength; ++i) {
        Add(piecewise, bytewise.Read(bytes.subspan(i, 1)));
    }
    if (atOnce.BadLength != piecewise.BadLength || atOnce.Delivered != piecewise.Delivered) {
        std::abort();
    }
    return 0;
}
