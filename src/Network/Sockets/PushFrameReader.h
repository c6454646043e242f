#pragma once
// Reads the frames of the TCP push channel: "$", the body length in decimal
// bytes, CR LF, then exactly that many body bytes. Bytes before a "$" are
// skipped; a frame may be split over several reads and several frames may come
// in one, so the reader keeps its state between reads. A frame of length 0
// delivers nothing.

#include <cstdint>
#include <span>
#include <vector>

class PushFrameReader {
public:
    // A length line longer than this cannot hold a 32-bit number, however padded.
    static constexpr std::size_t MaxLengthLineBytes = 32;
    // Pushes are small JSON texts; a larger length means the stream is out of
    // step, and waiting for it would buffer without bound.
    static constexpr std::int32_t MaxFrameBytes = 16 * 1024 * 1024;

    struct Result {
        // The bodies completed by this read, in order.
        std::vector<std::vector<std::uint8_t>> Frames;
        // A length line was not a decimal number from 0 to MaxFrameBytes: the
        // stream cannot be trusted past it, so the rest of the read is dropped
        // and the reader starts over.
        bool BadLength = false;
    };

    Result Read(std::span<const std::uint8_t> bytes);
    // Back to waiting for a "$", as at the start of a new connection.
    void Reset();

private:
    enum class State { WaitingForFrame = 0, ReadingLength = 1, AfterCr = 2, ReadingBody = 4 };

    // False when the length line is not a valid length.
    bool Take(std::uint8_t byte, Result& result);
    bool TakeLengthByte(std::uint8_t byte);
    bool CompleteLengthLine();
    void TakeBodyByte(std::uint8_t byte, Result& result);

    State _state = State::WaitingForFrame;
    // The length digits, then the body.
    std::vector<std::uint8_t> _received;
    std::int32_t _packageLength = -1;
};
