#pragma once
// The keys of a request class: those of its base class, then its own. An own
// key that the base also declares replaces the base's member under that key, so
// only the command's own value is written there (or nothing, while the own
// member is left out). Declare a command's keys as a captureless lambda:
//
//   template <> struct engine::json::Mapping<CheatGetItemRequest> {
//       using R = CheatGetItemRequest;
//       static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
//           return std::make_tuple(Field("item", &R::ItemId), Field("cnt", &R::Count));
//       });
//   };

#include "engine/json/Mapper.h"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace RequestFieldsDetail {

template <class Fields>
constexpr bool HasKey(const Fields& fields, std::string_view key)
{
    return std::apply([key](const auto&... field) { return ((field.Key == key) || ...); }, fields);
}

template <class Base, class MakeOwn, std::size_t I>
consteval auto KeptBaseField()
{
    constexpr const auto& field = std::get<I>(engine::json::Mapping<Base>::Fields);
    if constexpr (HasKey(MakeOwn{}(), field.Key)) {
        return std::tuple<>{};
    } else {
        return std::make_tuple(field);
    }
}

} // namespace RequestFieldsDetail

template <class Base, class MakeOwn>
consteval auto RequestFields(MakeOwn makeOwn)
{
    using BaseFields = std::remove_cvref_t<decltype(engine::json::Mapping<Base>::Fields)>;
    auto kept = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::tuple_cat(RequestFieldsDetail::KeptBaseField<Base, MakeOwn, I>()...);
    }(std::make_index_sequence<std::tuple_size_v<BaseFields>>{});
    return std::tuple_cat(kept, makeOwn());
}
