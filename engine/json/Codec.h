#pragma once
// How each C++ type is read from a Node and written into a Value. Reading is
// tolerant: a node of the wrong kind leaves the target as it was and is
// reported, and Read returns whether it set the target. A null where text, a
// list, a map or a record is expected leaves the target alone without a report
// (the server sends null for "nothing"); a null where a number or a boolean is
// expected is reported.
//
// Writing fills a place the caller made, null on entry, through the setters
// below, which are compiled once: a record's source then never holds a Value
// of its own, whose destructor and moves are more code than the record's.

#include "engine/json/FunctionRef.h"
#include "engine/json/Mapping.h"
#include "engine/json/Node.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Subtree.h"
#include "engine/json/Value.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

template <class T>
struct Codec;

union CollectedMember;

// The converter a field uses unless told otherwise: its member type's codec.
struct DefaultConverter {
    template <class T>
    bool Read(const Node& node, T& out, ReadContext& context) const
    {
        return Codec<T>::Read(node, out, context);
    }
    template <class T>
    void Write(const T& value, Value& out) const
    {
        Codec<T>::Write(value, out);
    }
};

namespace detail {

// Each number reader sets out and returns true, or reports and returns false.
// A flag and an out value, not an optional: an optional returned through
// memory stalls every call on its flag, and a catalogue reads a hundred
// thousand numbers.
bool ReadSigned(const Node& node, ReadContext& context, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ReadUnsigned(const Node& node, ReadContext& context, std::uint64_t max, std::uint64_t& out);
// Numbers whose magnitude is not below the limit are reported as out of range.
bool ReadReal(const Node& node, ReadContext& context, double limit, double& out);
// The whole text must be a decimal number in range.
std::optional<std::int64_t> ParseSignedKey(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<std::uint64_t> ParseUnsignedKey(std::string_view text, std::uint64_t max);
// The setters of a place being written.
void SetBool(Value& out, bool value);
void SetSigned(Value& out, std::int64_t value);
void SetUnsigned(Value& out, std::uint64_t value);
void SetReal(Value& out, double value);
// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
void SetSingle(Value& out, float value);
void SetString(Value& out, std::string_view value);
void SetValue(Value& out, const Value& value);
void SetValue(Value& out, Value&& value);
// An object or array with room for the given count, and the place of each
// member or element added; AddMember skips the duplicate-key search of
// operator[], as the caller guarantees unique keys.
void MakeObject(Value& out, std::size_t members);
Value& AddMember(Value& object, std::string_view key);
void MakeArray(Value& out, std::size_t elements);
Value& AddElement(Value& array);
// A new value, null until write fills it.
Value Written(FunctionRef<void(Value&)> write);

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
concept Optional = IsOptional<T>::value;

// A converter writes into the place (the engine's own do), or returns the value.
template <class C, class M>
concept WritesInPlace = requires(const C& converter, const M& value, Value& out) { converter.Write(value, out); };

template <class C, class M>
concept Converts = requires(const C& converter, const Node& node, M& out, const M& value, ReadContext& context) {
    { converter.Read(node, out, context) } -> std::same_as<bool>;
} && (WritesInPlace<C, M> || requires(const C& converter, const M& value) {
    { converter.Write(value) } -> std::convertible_to<Value>;
});

// A converter of T also serves a std::optional<T> member.
template <class C, class M>
concept Fits = Converts<C, M> || (Optional<M> && Converts<C, typename M::value_type>);

template <class C, class T>
bool ReadOptional(const C& converter, const Node& node, std::optional<T>& out, ReadContext& context)
{
    if (node.IsNull()) {
        out.reset();
        return true;
    }
    T item{};
    if (!converter.Read(node, item, context)) {
        return false;
    }
    out = std::move(item);
    return true;
}

template <class C, class M>
bool ReadMember(const C& converter, const Node& node, M& out, ReadContext& context)
{
    if constexpr (Converts<C, M>) {
        return converter.Read(node, out, context);
    } else {
        return ReadOptional(converter, node, out, context);
    }
}

template <class C, class M>
void WriteWith(const C& converter, const M& value, Value& out)
{
    if constexpr (WritesInPlace<C, M>) {
        converter.Write(value, out);
    } else {
        SetValue(out, converter.Write(value));
    }
}

// An empty optional leaves the place null.
template <class C, class M>
void WriteMember(const C& converter, const M& value, Value& out)
{
    if constexpr (Converts<C, M>) {
        WriteWith(converter, value, out);
    } else if (value) {
        WriteWith(converter, *value, out);
    }
}

// Text keys, or integer keys parsed from the text; a key that is not a number
// in range is reported and its entry skipped, and so is an entry whose value
// cannot be read (a default in its place would pass for a value sent).
template <class MapType>
struct MapCodec {
    using Key = typename MapType::key_type;
    using Mapped = typename MapType::mapped_type;
    static_assert(std::same_as<Key, std::string> || Integer<Key>, "JSON map keys must be text or integers");

    static bool Read(const Node& node, MapType& out, ReadContext& context)
    {
        if (!node.IsObject()) {
            if (!node.IsNull()) {
                context.ReportWrongType("object", node);
            }
            return false;
        }
        MapType entries;
        if constexpr (requires { entries.reserve(node.Size()); }) {
            entries.reserve(node.Size());
        }
        node.ForEachMember([&](std::string_view text, const Node& member) {
            auto step = context.Enter(text);
            auto key = ReadKey(text);
            if (!key) {
                context.Report("key is not an integer in range");
                return;
            }
            ReadEntry(entries, *key, member, context);
        });
        out = std::move(entries);
        return true;
    }

    static void Write(const MapType& entries, Value& out)
    {
        MakeObject(out, entries.size());
        for (const auto& [key, item] : entries) {
            Codec<Mapped>::Write(item, AddEntry(out, key));
        }
    }

private:
    // A new key's value is read where the map keeps it, with no record moved
    // in; a key written again is read aside, so that a value that does not
    // read leaves the earlier one.
    static void ReadEntry(MapType& entries, const Key& key, const Node& member, ReadContext& context)
    {
        auto [place, added] = entries.try_emplace(key);
        if (added) {
            if (!Codec<Mapped>::Read(member, place->second, context)) {
                entries.erase(key);
            }
            return;
        }
        Mapped item{};
        if (Codec<Mapped>::Read(member, item, context)) {
            place->second = std::move(item);
        }
    }

    static std::optional<Key> ReadKey(std::string_view text)
    {
        if constexpr (std::same_as<Key, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_signed_v<Key>) {
            auto key = ParseSignedKey(text, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max());
            return key ? std::optional<Key>(static_cast<Key>(*key)) : std::nullopt;
        } else {
            auto key = ParseUnsignedKey(text, std::numeric_limits<Key>::max());
            return key ? std::optional<Key>(static_cast<Key>(*key)) : std::nullopt;
        }
    }

    // A text key as it is, an integer key spelt out.
    static Value& AddEntry(Value& object, const Key& key)
    {
        if constexpr (std::same_as<Key, std::string>) {
            return AddMember(object, key);
        } else {
            return AddMember(object, std::to_string(key));
        }
    }
};

} // namespace detail

template <>
struct Codec<bool> {
    static bool Read(const Node& node, bool& out, ReadContext& context);
    static void Write(bool value, Value& out) { detail::SetBool(out, value); }
};

// Integers out of the member's range, and numbers with a fraction, are reported.
template <detail::Integer T>
struct Codec<T> {
    static bool Read(const Node& node, T& out, ReadContext& context)
    {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = 0;
            if (!detail::ReadSigned(node, context, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value)) {
                return false;
            }
            out = static_cast<T>(value);
        } else {
            std::uint64_t value = 0;
            if (!detail::ReadUnsigned(node, context, std::numeric_limits<T>::max(), value)) {
                return false;
            }
            out = static_cast<T>(value);
        }
        return true;
    }
    static void Write(T value, Value& out)
    {
        if constexpr (std::is_signed_v<T>) {
            detail::SetSigned(out, value);
        } else {
            detail::SetUnsigned(out, value);
        }
    }
};

template <std::floating_point T>
    requires std::same_as<T, float> || std::same_as<T, double>
struct Codec<T> {
    // Below this a double rounds to a finite float (FLT_MAX plus half its step).
    static constexpr double SingleLimit = 0x1.ffffffp+127;

    static bool Read(const Node& node, T& out, ReadContext& context)
    {
        auto limit = std::same_as<T, float> ? SingleLimit : std::numeric_limits<double>::infinity();
        double value = 0;
        if (!detail::ReadReal(node, context, limit, value)) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
    static void Write(T value, Value& out)
    {
        if constexpr (std::same_as<T, float>) {
            detail::SetSingle(out, value);
        } else {
            detail::SetReal(out, value);
        }
    }
};

// Enumerations without a name converter travel as their integer value.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;

    static bool Read(const Node& node, T& out, ReadContext& context)
    {
        Underlying raw{};
        if (!Codec<Underlying>::Read(node, raw, context)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    }
    static void Write(T value, Value& out) { Codec<Underlying>::Write(static_cast<Underlying>(value), out); }
};

template <>
struct Codec<std::string> {
    static bool Read(const Node& node, std::string& out, ReadContext& context);
    static void Write(const std::string& value, Value& out) { detail::SetString(out, value); }
};

// Raw JSON, kept as it came.
template <>
struct Codec<Value> {
    static bool Read(const Node& node, Value& out, ReadContext& context);
    static void Write(const Value& value, Value& out) { detail::SetValue(out, value); }
};

// Raw JSON kept as part of the document read, when that document is shared.
template <>
struct Codec<Subtree> {
    static bool Read(const Node& node, Subtree& out, ReadContext& context);
    static void Write(const Subtree& value, Value& out);
};

// Null reads as empty; an empty optional is written as null (record fields leave it out).
template <class T>
struct Codec<std::optional<T>> {
    static bool Read(const Node& node, std::optional<T>& out, ReadContext& context)
    {
        return detail::ReadOptional(DefaultConverter{}, node, out, context);
    }
    static void Write(const std::optional<T>& value, Value& out)
    {
        if (value) {
            Codec<T>::Write(*value, out);
        }
    }
};

// A record held by a shared pointer is read into an object of its own; a node
// that does not read leaves the pointer as it was, and an empty pointer is
// written as null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static bool Read(const Node& node, std::shared_ptr<T>& out, ReadContext& context)
    {
        auto value = std::make_shared<T>();
        if (!Codec<T>::Read(node, *value, context)) {
            return false;
        }
        out = std::move(value);
        return true;
    }
    static void Write(const std::shared_ptr<T>& value, Value& out)
    {
        if (value) {
            Codec<T>::Write(*value, out);
        }
    }
};

// An element of the wrong kind is reported and kept as a default element, so
// the other elements keep their positions.
template <class T, class Allocator>
struct Codec<std::vector<T, Allocator>> {
    static bool Read(const Node& node, std::vector<T, Allocator>& out, ReadContext& context)
    {
        if (!node.IsArray()) {
            if (!node.IsNull()) {
                context.ReportWrongType("array", node);
            }
            return false;
        }
        std::vector<T, Allocator> items;
        items.reserve(node.Size());
        node.ForEachElement([&](std::size_t index, const Node& element) {
            auto step = context.Enter(index);
            T item{};
            Codec<T>::Read(element, item, context);
            items.push_back(std::move(item));
        });
        out = std::move(items);
        return true;
    }
    static void Write(const std::vector<T, Allocator>& items, Value& out)
    {
        detail::MakeArray(out, items.size());
        for (const auto& item : items) {
            Codec<T>::Write(item, detail::AddElement(out));
        }
    }
};

template <class K, class V, class Compare, class Allocator>
struct Codec<std::map<K, V, Compare, Allocator>> : detail::MapCodec<std::map<K, V, Compare, Allocator>> {};

template <class K, class V, class Hash, class Equal, class Allocator>
struct Codec<std::unordered_map<K, V, Hash, Equal, Allocator>>
    : detail::MapCodec<std::unordered_map<K, V, Hash, Equal, Allocator>> {};

template <class K, class V>
struct Codec<OrderedMap<K, V>> : detail::MapCodec<OrderedMap<K, V>> {};

// A record reads the keys its mapping names and ignores the others; a missing
// key leaves its member at the record's default. Both functions are defined in
// RecordCodec.h and compiled once, in the record's own source file, so that
// including a record's header costs no template work.
template <class T>
struct RecordCodec {
    static bool Read(const Node& node, T& out, ReadContext& context);
    static void Write(const T& value, Value& out);

    // Reads the fields First to Last - 1 of those Read collected. A record of
    // so many fields that one source cannot compile their reading within a
    // job's memory names the first field of its later part in its mapping
    // (ReadSplit), and another source instantiates that part.
    template <std::size_t First, std::size_t Last>
    static void ReadFields(const CollectedMember* members, const std::uint64_t* found, T& out, ReadContext& context);
};

template <Record T>
struct Codec<T> : RecordCodec<T> {};

} // namespace engine::json

// Declares T a record whose codec is compiled in its own source file (see Mapping.h).
#define ENGINE_JSON_RECORD(T)                               \
    template <>                                             \
    inline constexpr bool engine::json::IsRecord<T> = true; \
    extern template struct engine::json::RecordCodec<T>
