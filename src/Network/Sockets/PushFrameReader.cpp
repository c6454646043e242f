/*
 * Splits a byte stream into frames with a state machine fed one byte at a time, which is why a
 * frame may break off at any point between reads. Read passes each byte to Take, which hands it to
 * the step for the current state. One buffer serves first the length text and then the body, so it
 * is emptied between the two. A false result from any step ends the read and resets the reader.
 */
#include "Network/Sockets/PushFrameReader.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::uint8_t FrameStart = '$';
constexpr std::uint8_t Cr = '\r';
constexpr std::uint8_t Lf = '\n';

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A signed 32-bit decimal number with optional surrounding white space and sign.
std::optional<std::int32_t> ParseLength(std::string_view text)
{
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text rejects trailing characters, such as "12a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

PushFrameReader::Result PushFrameReader::Read(std::span<const std::uint8_t> bytes)
{
    Result result;
    for (const std::uint8_t byte : bytes) {
        // Frames completed earlier in the same read stay in the result; only the bytes after the
        // bad one are dropped.
        if (!Take(byte, result)) {
            result.BadLength = true;
            Reset();
            break;
        }
    }
    return result;
}

void PushFrameReader::Reset()
{
    _state = State::WaitingForFrame;
    _received.clear();
    _packageLength = -1;
}

bool PushFrameReader::Take(std::uint8_t byte, Result& result)
{
    switch (_state) {
    case State::WaitingForFrame:
        if (byte == FrameStart) {
            _state = State::ReadingLength;
        }
        return true;
    case State::ReadingLength:
        return TakeLengthByte(byte);
    case State::AfterCr:
        // Bytes other than LF are skipped here without changing state; LF alone leads to parsing
        // the length.
        return byte != Lf || CompleteLengthLine();
    case State::ReadingBody:
        TakeBodyByte(byte, result);
        return true;
    }
    return true;
}

bool PushFrameReader::TakeLengthByte(std::uint8_t byte)
{
    if (byte == Cr) {
        _state = State::AfterCr;
        return true;
    }
    _received.push_back(byte);
    // Stops a line that never reaches its CR: the 33rd byte makes this false.
    return _received.size() <= MaxLengthLineBytes;
}

bool PushFrameReader::CompleteLengthLine()
{
    const std::string_view text(reinterpret_cast<const char*>(_received.data()), _received.size());
    const auto length = ParseLength(text);
    _received.clear();
    if (!length || *length < 0 || *length > MaxFrameBytes) {
        return false;
    }
    // A length of 0 returns straight to waiting, since the body state completes a frame only on
    // receiving a byte. For "$5\r\nhello" the length becomes 5 and the next five bytes are the
    // body.
    _packageLength = *length == 0 ? -1 : *length;
    _state = *length == 0 ? State::WaitingForFrame : State::ReadingBody;
    return true;
}

void PushFrameReader::TakeBodyByte(std::uint8_t byte, Result& result)
{
    _received.push_back(byte);
    if (_received.size() < static_cast<std::size_t>(_packageLength)) {
        return;
    }
    // The buffer is moved out, not copied; Reset then clears it, as a moved-from vector has no
    // guaranteed content, and readies the reader for the next "$".
    result.Frames.push_back(std::move(_received));
    Reset();
}
