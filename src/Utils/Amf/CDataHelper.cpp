#include "Utils/Amf/CDataHelper.h"

#include <bit>
#include <stdexcept>

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// How many continuation bytes a lead byte takes and the range its first one
// must fall in (which excludes overlong forms, surrogates and code points
// beyond U+10FFFF); none for a byte that cannot start a sequence.
struct Lead {
    int Continuations = 0;
    std::uint8_t Low = 0x80;
    std::uint8_t High = 0xBF;
};

Lead LeadOf(std::uint8_t byte)
{
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1};
    }
    if (byte == 0xE0) {
        return {2, 0xA0};
    }
    if (byte == 0xED) {
        return {2, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {2};
    }
    if (byte == 0xF0) {
        return {3, 0x90};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {3};
    }
    if (byte == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {0};
}

// The well-formed sequence at a place, or its maximal ill-formed prefix.
struct Sequence {
    std::size_t Length = 1;
    bool Valid = true;
};

Sequence SequenceAt(std::span<const std::uint8_t> bytes, std::size_t start)
{
    if (bytes[start] < 0x80) {
        return {};
    }
    Lead lead = LeadOf(bytes[start]);
    std::size_t next = start + 1;
    int taken = 0;
    while (taken < lead.Continuations && next < bytes.size() && bytes[next] >= lead.Low && bytes[next] <= lead.High) {
        ++next;
        ++taken;
        lead.Low = 0x80;
        lead.High = 0xBF;
    }
    return {next - start, taken == lead.Continuations && lead.Continuations > 0};
}

} // namespace

double CDataHelper::ReadDouble(AmfInput& stream)
{
    return std::bit_cast<double>(ReadBigEndian(stream, 8));
}

std::uint16_t CDataHelper::ReadUInt16(AmfInput& stream)
{
    return static_cast<std::uint16_t>(ReadBigEndian(stream, 2));
}

std::uint32_t CDataHelper::ReadUInt32(AmfInput& stream)
{
    return static_cast<std::uint32_t>(ReadBigEndian(stream, 4));
}

std::string CDataHelper::ReadShortText(AmfInput& stream)
{
    return ReadUtf8(stream, ReadUInt16(stream));
}

std::string CDataHelper::ReadLongText(AmfInput& stream)
{
    return ReadUtf8(stream, ReadUInt32(stream));
}

std::string CDataHelper::ReadUtf8(AmfInput& stream, std::size_t byteLength)
{
    auto bytes = stream.ReadBytes(byteLength);
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        auto sequence = SequenceAt(bytes, at);
        if (sequence.Valid) {
            text.append(reinterpret_cast<const char*>(bytes.data() + at), sequence.Length);
        } else {
            text += Replacement;
        }
        at += sequence.Length;
    }
    return text;
}

void CDataHelper::WriteDouble(AmfBytes& stream, double value)
{
    WriteBigEndian(stream, std::bit_cast<std::uint64_t>(value), 8);
}

void CDataHelper::WriteUInt16(AmfBytes& stream, std::uint16_t value)
{
    WriteBigEndian(stream, value, 2);
}

void CDataHelper::WriteUInt32(AmfBytes& stream, std::uint32_t value)
{
    WriteBigEndian(stream, value, 4);
}

void CDataHelper::WriteShortText(AmfBytes& stream, std::string_view text)
{
    if (text.size() > MaxShortTextBytes) {
        throw std::length_error("AMF short text of " + std::to_string(text.size()) + " bytes");
    }
    WriteUInt16(stream, static_cast<std::uint16_t>(text.size()));
    WriteUtf8(stream, text);
}

void CDataHelper::WriteLongText(AmfBytes& stream, std::string_view text)
{
    if (text.size() > MaxLongTextBytes) {
        throw std::length_error("AMF long text of " + std::to_string(text.size()) + " bytes");
    }
    WriteUInt32(stream, static_cast<std::uint32_t>(text.size()));
    WriteUtf8(stream, text);
}

void CDataHelper::WriteUtf8(AmfBytes& stream, std::string_view text)
{
    stream.insert(stream.end(), text.begin(), text.end());
}

std::uint64_t CDataHelper::ReadBigEndian(AmfInput& stream, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::uint8_t byte : stream.ReadBytes(size)) {
        value = (value << 8) | byte;
    }
    return value;
}

void CDataHelper::WriteBigEndian(AmfBytes& stream, std::uint64_t value, std::size_t size)
{
    for (std::size_t shift = size * 8; shift > 0; shift -= 8) {
        stream.push_back(static_cast<std::uint8_t>(value >> (shift - 8)));
    }
}
