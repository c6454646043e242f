#pragma once
// The reading and writing of records, compiled once per record. A record's
// header declares its Mapping and, right after it,
//
//   extern template struct engine::json::RecordCodec<ServerReward>;
//
// so that no other file compiles them again; the record's source file includes
// this header and says
//
//   template struct engine::json::RecordCodec<ServerReward>;
//
// A record that is a template (or lives in one source file only) includes this
// header where its mapping is declared instead.

#include "engine/json/Codec.h"
#include "engine/json/KeyIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::json {

namespace detail {

template <class T>
const T& DefaultRecord()
{
    static const T record{};
    return record;
}

template <class Fields>
consteval bool KeysAreUnique(const Fields& fields)
{
    return std::apply(
        [](const auto&... field) {
            std::array<std::string_view, sizeof...(field)> keys{field.Key...};
            for (std::size_t i = 0; i < keys.size(); ++i) {
                for (std::size_t j = i + 1; j < keys.size(); ++j) {
                    if (keys[i] == keys[j]) {
                        return false;
                    }
                }
            }
            return true;
        },
        fields);
}

template <class Fields>
constexpr auto KeysOf(const Fields& fields)
{
    return std::apply(
        [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.Key...}; }, fields);
}

template <std::size_t Position, class T, class F>
void ReadField(const F& field, const CollectedMember& member, const std::uint64_t* found, T& out, ReadContext& context)
{
    if ((found[Position / 64] & (std::uint64_t{1} << (Position % 64))) == 0) {
        return;
    }
    auto step = context.Enter(field.Key);
    ReadMember(field.Converter, member.Member, out.*field.Pointer, context);
}

template <class T, class F>
void WriteField(const F& field, const T& value, Value& object)
{
    const auto& member = value.*field.Pointer;
    if constexpr (Optional<std::remove_cvref_t<decltype(member)>>) {
        if (!member.has_value()) {
            return;
        }
    }
    if constexpr (F::OmitsDefault) {
        if (member == DefaultRecord<T>().*field.Pointer) {
            return;
        }
    }
    WriteMember(field.Converter, member, AddMember(object, field.Key));
}

} // namespace detail

template <class T>
bool RecordCodec<T>::Read(const Node& node, T& out, ReadContext& context)
{
    static_assert(detail::KeysAreUnique(Mapping<T>::Fields), "two fields of this record share a JSON key");
    if (!node.IsObject()) {
        if (!node.IsNull()) {
            context.ReportWrongType("object", node);
        }
        return false;
    }
    // The fields are still read in their mapping's order, whatever the document's.
    static constexpr auto Keys = detail::KeysOf(Mapping<T>::Fields);
    static const KeyIndex Index(Keys);
    std::array<CollectedMember, Keys.size()> members;
    std::array<std::uint64_t, KeyIndex::FoundWords(Keys.size())> found{};
    Index.Collect(node, members, found);
    if constexpr (requires { Mapping<T>::ReadSplit; }) {
        ReadFields<0, Mapping<T>::ReadSplit>(members.data(), found.data(), out, context);
        ReadFields<Mapping<T>::ReadSplit, Keys.size()>(members.data(), found.data(), out, context);
    } else {
        ReadFields<0, Keys.size()>(members.data(), found.data(), out, context);
    }
    return true;
}

template <class T>
template <std::size_t First, std::size_t Last>
void RecordCodec<T>::ReadFields(
    const CollectedMember* members, const std::uint64_t* found, T& out, ReadContext& context)
{
    [&]<std::size_t... Offset>(std::index_sequence<Offset...>) {
        (detail::ReadField<First + Offset>(
             std::get<First + Offset>(Mapping<T>::Fields), members[First + Offset], found, out, context),
            ...);
    }(std::make_index_sequence<Last - First>{});
}

template <class T>
void RecordCodec<T>::Write(const T& value, Value& out)
{
    detail::MakeObject(out, std::tuple_size_v<std::remove_cvref_t<decltype(Mapping<T>::Fields)>>);
    std::apply([&](const auto&... field) { (detail::WriteField(field, value, out), ...); }, Mapping<T>::Fields);
}

} // namespace engine::json
