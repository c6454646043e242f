/*
 * Hands out bytes from a fixed span, moving the position only after a successful check.
 */
#include "Utils/Amf/AmfInput.h"

#include "Utils/Amf/AmfFormatError.h"

#include <string>

AmfInput::Level::Level(AmfInput& input) : _input(input)
{
    // Checked before counting, because a constructor that throws gets no destructor call to undo
    // the increment. Level 128 is accepted, level 129 throws.
    if (_input._depth >= MaxDepth) {
        throw AmfFormatError("values nest deeper than " + std::to_string(MaxDepth) + " levels");
    }
    ++_input._depth;
}

std::uint8_t AmfInput::ReadByte()
{
    return ReadBytes(1).front();
}

std::span<const std::uint8_t> AmfInput::ReadBytes(std::size_t count)
{
    // Comparing with the bytes left avoids adding count to the position, which could overflow.
    if (count > Remaining()) {
        throw AmfFormatError("data ends at byte " + std::to_string(_bytes.size()) + " where " + std::to_string(count)
            + " more were needed at byte " + std::to_string(_position));
    }
    // A view into the input's data, not a copy.
    auto bytes = _bytes.subspan(_position, count);
    _position += count;
    return bytes;
}

void AmfInput::CheckCount(std::uint64_t count) const
{
    if (count > Remaining()) {
        throw AmfFormatError("count " + std::to_string(count) + " at byte " + std::to_string(_position)
            + " is larger than the " + std::to_string(Remaining()) + " bytes left");
    }
}
