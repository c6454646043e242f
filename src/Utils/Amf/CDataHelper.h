#pragma once
// The big-endian primitives both AMF formats are made of: doubles, unsigned
// 16- and 32-bit integers, and UTF-8 texts with a 16- or 32-bit byte length.

#include "Utils/Amf/AmfInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bytes the AMF writers append to.
using AmfBytes = std::vector<std::uint8_t>;

class CDataHelper {
public:
    CDataHelper() = delete;

    static constexpr std::size_t MaxShortTextBytes = 0xFFFF;
    static constexpr std::size_t MaxLongTextBytes = 0xFFFFFFFF;

    // Reads throw AmfFormatError when the data ends first.
    static double ReadDouble(AmfInput& stream);
    static std::uint16_t ReadUInt16(AmfInput& stream);
    static std::uint32_t ReadUInt32(AmfInput& stream);
    static std::string ReadShortText(AmfInput& stream);
    static std::string ReadLongText(AmfInput& stream);
    // Ill-formed UTF-8 becomes U+FFFD, one for each maximal ill-formed part, so
    // that what was read is always valid text.
    static std::string ReadUtf8(AmfInput& stream, std::size_t byteLength);

    static void WriteDouble(AmfBytes& stream, double value);
    static void WriteUInt16(AmfBytes& stream, std::uint16_t value);
    static void WriteUInt32(AmfBytes& stream, std::uint32_t value);
    // Throw std::length_error for a text longer than its length field can say.
    static void WriteShortText(AmfBytes& stream, std::string_view text);
    static void WriteLongText(AmfBytes& stream, std::string_view text);
    static void WriteUtf8(AmfBytes& stream, std::string_view text);

private:
    static std::uint64_t ReadBigEndian(AmfInput& stream, std::size_t size);
    static void WriteBigEndian(AmfBytes& stream, std::uint64_t value, std::size_t size);
};
