/*
 * Reads and writes AMF0 values, each made of a marker byte and the data that marker calls for.
 * Reading goes from Read to ReadValue, which calls itself through ReadPairs and ReadStrictArray
 * for nested values; writing goes from Write to the WriteHeld overload of the held kind, which
 * calls Write for its elements. The AmfInput carries position and depth through the whole
 * recursion. AMF3 data is handed to CAmf3Helper after a switch marker. Not every kind survives a
 * round trip: numbers return as doubles and mixed arrays as objects.
 */
#include "Utils/Amf/CAmf0Helper.h"

#include "Utils/Amf/CAmf3Helper.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

enum Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    LongString = 0x0C,
    SwitchToAmf3 = 0x11,
};

// Declared early because containers and values read each other.
AmfValue ReadValue(AmfInput& input, std::uint8_t marker);

// Pairs of key and value up to the object-end marker, whose key is dropped.
std::shared_ptr<CNameObjDict> ReadPairs(AmfInput& input)
{
    // Held until the function leaves, by return or exception, so that nested containers count
    // against the depth limit.
    AmfInput::Level level(input);
    auto object = std::make_shared<CNameObjDict>();
    for (;;) {
        // The key comes before the marker even at the end, so an object without members is just an
        // empty key followed by 0x09. Data that stops before that marker throws rather than ending
        // the object.
        auto key = CDataHelper::ReadShortText(input);
        std::uint8_t marker = input.ReadByte();
        if (marker == ObjectEnd) {
            return object;
        }
        object->insert_or_assign(key, ReadValue(input, marker));
    }
}

AmfArray ReadStrictArray(AmfInput& input)
{
    AmfInput::Level level(input);
    std::uint32_t count = CDataHelper::ReadUInt32(input);
    // Each element needs at least its marker byte, so a count in the billions with ten bytes left
    // is refused before the loop starts.
    input.CheckCount(count);
    AmfArray array;
    for (std::uint32_t i = 0; i < count; ++i) {
        array.push_back(ReadValue(input, input.ReadByte()));
    }
    return array;
}

AmfValue ReadValue(AmfInput& input, std::uint8_t marker)
{
    // The marker has already been taken from the input by the caller; ReadPairs has to see it
    // first to recognise the end of an object.
    switch (marker) {
    case Number:
        return CDataHelper::ReadDouble(input);
    case Boolean:
        return input.ReadByte() != 0;
    case String:
        return CDataHelper::ReadShortText(input);
    case Object:
        return ReadPairs(input);
    case EcmaArray:
        // The count is only a hint; the pairs end at the object-end marker.
        CDataHelper::ReadUInt32(input);
        // Gives a CNameObjDict, not a CMixArray, so numbered elements come back under text keys
        // such as "0" and "1".
        return ReadPairs(input);
    case StrictArray:
        return ReadStrictArray(input);
    case LongString:
        return CDataHelper::ReadLongText(input);
    case SwitchToAmf3:
        // Continues on the same input, so AMF0 reading resumes right after the AMF3 value.
        return CAmf3Helper::Read(input);
    default:
        // Null ends up here as well: it has no data after its marker and becomes none.
        return {};
    }
}

std::uint32_t Count(std::size_t size)
{
    // The count field has 32 bits; a larger size throws instead of being cut down to a wrong
    // count.
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("AMF0 array of " + std::to_string(size) + " values");
    }
    return static_cast<std::uint32_t>(size);
}

void WriteEntry(AmfBytes& stream, std::string_view key, const AmfValue& value)
{
    CDataHelper::WriteShortText(stream, key);
    CAmf0Helper::Write(stream, value);
}

void WriteObjectEnd(AmfBytes& stream)
{
    // Readers expect a key before every marker, so the end marker gets an empty one.
    CDataHelper::WriteShortText(stream, {});
    stream.push_back(ObjectEnd);
}

// One overload per kind of value; `value` is the whole value, for numbers.
void WriteHeld(AmfBytes& stream, const AmfValue&, std::monostate)
{
    stream.push_back(Null);
}

void WriteHeld(AmfBytes& stream, const AmfValue&, bool flag)
{
    stream.push_back(Boolean);
    stream.push_back(flag ? 1 : 0);
}

template <typename T>
    requires std::is_arithmetic_v<T>
void WriteHeld(AmfBytes& stream, const AmfValue& value, T)
{
    stream.push_back(Number);
    CDataHelper::WriteDouble(stream, value.ToDouble());
}

void WriteHeld(AmfBytes& stream, const AmfValue&, const std::string& text)
{
    // A text of exactly MaxShortTextBytes still takes the short form; one byte more needs the long
    // marker and its wider length.
    if (text.size() > CDataHelper::MaxShortTextBytes) {
        stream.push_back(LongString);
        CDataHelper::WriteLongText(stream, text);
    } else {
        stream.push_back(String);
        CDataHelper::WriteShortText(stream, text);
    }
}

void WriteHeld(AmfBytes& stream, const AmfValue&, const AmfArray& array)
{
    stream.push_back(StrictArray);
    CDataHelper::WriteUInt32(stream, Count(array.size()));
    for (const auto& element : array) {
        CAmf0Helper::Write(stream, element);
    }
}

void WriteHeld(AmfBytes& stream, const AmfValue&, const std::shared_ptr<CMixArray>& array)
{
    // An empty pointer is written as null and so reads back as none.
    if (!array) {
        stream.push_back(Null);
        return;
    }
    stream.push_back(EcmaArray);
    // Covers both parts: two fixed elements and one dynamic "name" give a count of 3 and the keys
    // "0", "1" and "name".
    CDataHelper::WriteUInt32(stream, Count(array->FixedLength() + array->Dynamic.size()));
    for (std::size_t i = 0; i < array->FixedLength(); ++i) {
        WriteEntry(stream, std::to_string(i), array->Fixed[i]);
    }
    for (const auto& [key, element] : array->Dynamic) {
        WriteEntry(stream, key, element);
    }
    WriteObjectEnd(stream);
}

void WriteHeld(AmfBytes& stream, const AmfValue&, const std::shared_ptr<CNameObjDict>& object)
{
    if (!object) {
        stream.push_back(Null);
        return;
    }
    stream.push_back(Object);
    for (const auto& [key, element] : *object) {
        WriteEntry(stream, key, element);
    }
    WriteObjectEnd(stream);
}

} // namespace

AmfValue CAmf0Helper::Read(AmfInput& stream)
{
    return ReadValue(stream, stream.ReadByte());
}

AmfValue CAmf0Helper::GetObject(std::span<const std::uint8_t> bytes)
{
    AmfInput stream(bytes);
    // Reads one value and leaves bytes after it unread, without an error.
    return Read(stream);
}

void CAmf0Helper::Write(AmfBytes& stream, const AmfValue& value)
{
    std::visit([&](const auto& held) { WriteHeld(stream, value, held); }, static_cast<const AmfValue::variant&>(value));
}

void CAmf0Helper::Write3(AmfBytes& stream, const AmfValue& value)
{
    // This marker sends ReadValue to the AMF3 reader, so the result can be read back with Read.
    stream.push_back(SwitchToAmf3);
    CAmf3Helper::Write(stream, value);
}

AmfBytes CAmf0Helper::GetBytes(const AmfValue& value)
{
    AmfBytes bytes;
    Write(bytes, value);
    return bytes;
}
