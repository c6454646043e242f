#include "Utils/Amf/CAmf3Helper.h"

#include "Utils/Amf/AmfFormatError.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The type markers of AMF3 values.
struct Amf3Marker {
    static constexpr std::uint8_t Null = 0x01;
    static constexpr std::uint8_t False = 0x02;
    static constexpr std::uint8_t True = 0x03;
    static constexpr std::uint8_t Integer = 0x04;
    static constexpr std::uint8_t Double = 0x05;
    static constexpr std::uint8_t String = 0x06;
    static constexpr std::uint8_t Array = 0x09;
    static constexpr std::uint8_t Object = 0x0A;
};

// An inline text of no bytes.
constexpr std::uint32_t EmptyText = 0x01;
// An inline, dynamic object with no sealed members.
constexpr std::uint8_t DynamicTraits = 0x0B;
// The most items a 29-bit header of (count << 1) | 1 can announce.
constexpr std::size_t MaxInlineCount = CAmf3Helper::MaxU29 >> 1;

struct Traits {
    std::string ClassName;
    std::vector<std::string> Sealed;
    bool Dynamic = false;
};

template <typename T>
const T& At(const std::vector<T>& table, std::uint32_t index, const char* kind)
{
    if (index >= table.size()) {
        throw AmfFormatError(std::string(kind) + " reference " + std::to_string(index) + " outside a table of "
            + std::to_string(table.size()));
    }
    return table[index];
}

// One top-level read with its reference table.
class Amf3Reader {
public:
    explicit Amf3Reader(AmfInput& input) : _input(input) {}

    AmfValue ReadValue()
    {
        switch (_input.ReadByte()) {
        case Amf3Marker::False:
            return false;
        case Amf3Marker::True:
            return true;
        case Amf3Marker::Integer:
            return ReadU29();
        case Amf3Marker::Double:
            return CDataHelper::ReadDouble(_input);
        case Amf3Marker::String:
            return ReadText();
        case Amf3Marker::Array:
            return ReadArray();
        case Amf3Marker::Object:
            return ReadObject();
        default:
            return {};
        }
    }

private:
    std::uint32_t ReadU29()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t byte = _input.ReadByte();
            if (byte < 0x80) {
                return (value << 7) | byte;
            }
            value = (value << 7) | (byte & 0x7Fu);
        }
        return (value << 8) | _input.ReadByte();
    }

    std::string ReadText()
    {
        std::uint32_t header = ReadU29();
        // The empty text is never remembered; header 0 is a reference to the first text.
        if (header == EmptyText) {
            return {};
        }
        if (CAmf3Helper::IsRefrence(header)) {
            return At(_texts, header >> 1, "text");
        }
        return _texts.emplace_back(CDataHelper::ReadUtf8(_input, header >> 1));
    }

    // Pairs of text key and value up to the empty key.
    template <typename Map>
    void ReadPairs(Map& map)
    {
        for (auto key = ReadText(); !key.empty(); key = ReadText()) {
            map.insert_or_assign(key, ReadValue());
        }
    }

    std::shared_ptr<CMixArray> ReadArray()
    {
        AmfInput::Level level(_input);
        std::uint32_t denseLength = ReadU29() >> 1;
        auto array = std::make_shared<CMixArray>();
        ReadPairs(array->Dynamic);
        _input.CheckCount(denseLength);
        // Grown value by value, so memory follows the data actually read.
        for (std::uint32_t i = 0; i < denseLength; ++i) {
            array->Fixed.push_back(ReadValue());
        }
        return array;
    }

    std::shared_ptr<CNameObjDict> ReadObject()
    {
        std::uint32_t header = ReadU29();
        if (CAmf3Helper::IsRefrence(header)) {
            return At(_objects, header >> 1, "object");
        }
        AmfInput::Level level(_input);
        auto traits = (header & 2) != 0 ? ReadTraits(header) : At(_traits, header >> 2, "traits");
        auto object = std::make_shared<CNameObjDict>();
        object->className = traits->ClassName;
        _input.CheckCount(traits->Sealed.size());
        for (const auto& name : traits->Sealed) {
            object->insert_or_assign(name, ReadValue());
        }
        if (traits->Dynamic) {
            ReadPairs(*object);
        }
        _objects.push_back(object);
        return object;
    }

    std::shared_ptr<const Traits> ReadTraits(std::uint32_t header)
    {
        auto traits = std::make_shared<Traits>();
        traits->Dynamic = (header & 8) != 0;
        traits->ClassName = ReadText();
        std::uint32_t sealedCount = header >> 4;
        _input.CheckCount(sealedCount);
        for (std::uint32_t i = 0; i < sealedCount; ++i) {
            traits->Sealed.push_back(ReadText());
        }
        _traits.push_back(traits);
        return traits;
    }

    AmfInput& _input;
    std::vector<std::string> _texts;
    std::vector<std::shared_ptr<CNameObjDict>> _objects;
    // Shared, so an object keeps its traits while nested objects add more.
    std::vector<std::shared_ptr<const Traits>> _traits;
};

// At most CAmf3Helper::MaxU29; callers check.
void WriteU29(AmfBytes& stream, std::uint32_t value)
{
    if (value < (1u << 7)) {
        stream.push_back(static_cast<std::uint8_t>(value));
    } else if (value < (1u << 14)) {
        stream.push_back(static_cast<std::uint8_t>((value >> 7) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < (1u << 21)) {
        stream.push_back(static_cast<std::uint8_t>((value >> 14) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        stream.push_back(static_cast<std::uint8_t>((value >> 22) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        stream.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void WriteInlineHeader(AmfBytes& stream, std::size_t count)
{
    if (count > MaxInlineCount) {
        throw std::length_error("AMF3 text or array of " + std::to_string(count) + " beyond a 29-bit header");
    }
    WriteU29(stream, static_cast<std::uint32_t>(count << 1 | 1));
}

void WriteText(AmfBytes& stream, std::string_view text)
{
    WriteInlineHeader(stream, text.size());
    CDataHelper::WriteUtf8(stream, text);
}

template <typename Map>
void WritePairs(AmfBytes& stream, const Map& map)
{
    for (const auto& [key, value] : map) {
        if (!key.empty()) {
            WriteText(stream, key);
            CAmf3Helper::Write(stream, value);
        }
    }
    WriteText(stream, {});
}

// One overload per kind of value; `value` is the whole value, for numbers.
void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, std::monostate)
{
    stream.push_back(Amf3Marker::Null);
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, bool flag)
{
    stream.push_back(flag ? Amf3Marker::True : Amf3Marker::False);
}

void WriteAsDouble(AmfBytes& stream, const AmfValue& number)
{
    stream.push_back(Amf3Marker::Double);
    CDataHelper::WriteDouble(stream, number.ToDouble());
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue& value, double)
{
    WriteAsDouble(stream, value);
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue& value, float)
{
    WriteAsDouble(stream, value);
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue& value, std::uint32_t number)
{
    if (number >= CAmf3Helper::MaxU29) {
        WriteAsDouble(stream, value);
        return;
    }
    stream.push_back(Amf3Marker::Integer);
    WriteU29(stream, number);
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue& value, std::int32_t number)
{
    WriteHeldAmf3(stream, value, static_cast<std::uint32_t>(number));
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue& value, std::uint8_t number)
{
    WriteHeldAmf3(stream, value, static_cast<std::uint32_t>(number));
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, const std::string& text)
{
    stream.push_back(Amf3Marker::String);
    WriteText(stream, text);
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, const AmfArray& array)
{
    stream.push_back(Amf3Marker::Array);
    WriteInlineHeader(stream, array.size());
    WriteText(stream, {});
    for (const auto& element : array) {
        CAmf3Helper::Write(stream, element);
    }
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, const std::shared_ptr<CMixArray>& array)
{
    if (!array) {
        stream.push_back(Amf3Marker::Null);
        return;
    }
    stream.push_back(Amf3Marker::Array);
    WriteInlineHeader(stream, array->FixedLength());
    WritePairs(stream, array->Dynamic);
    for (const auto& element : array->Fixed) {
        CAmf3Helper::Write(stream, element);
    }
}

void WriteHeldAmf3(AmfBytes& stream, const AmfValue&, const std::shared_ptr<CNameObjDict>& object)
{
    if (!object) {
        stream.push_back(Amf3Marker::Null);
        return;
    }
    stream.push_back(Amf3Marker::Object);
    stream.push_back(DynamicTraits);
    WriteText(stream, object->className);
    WritePairs(stream, *object);
}

} // namespace

AmfValue CAmf3Helper::Read(AmfInput& stream)
{
    return Amf3Reader(stream).ReadValue();
}

AmfValue CAmf3Helper::GetObject(std::span<const std::uint8_t> bytes)
{
    AmfInput stream(bytes);
    return Read(stream);
}

void CAmf3Helper::Write(AmfBytes& stream, const AmfValue& value)
{
    std::visit([&](const auto& held) { WriteHeldAmf3(stream, value, held); }, static_cast<const AmfValue::variant&>(value));
}

AmfBytes CAmf3Helper::GetBytes(const AmfValue& value)
{
    AmfBytes bytes;
    Write(bytes, value);
    return bytes;
}
