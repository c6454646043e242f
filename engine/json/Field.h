#pragma once
// One member of a record and its JSON key. Options chain on the declaration:
// .OmitDefault() leaves the member out of written JSON while it equals the
// member of a default-constructed record; .AsFlag() sends a bool as 1/0;
// .AsEnumName() sends an enumeration by name; .With(converter) uses a custom
// converter, an object with
//   bool Read(const Node&, Member&, ReadContext&) const   // false: left alone
//   void Write(const Member&, Value& out) const            // fills a null place
// or, for a converter that builds its value, Value Write(const Member&) const.
// A converter of T also serves a std::optional<T> member. Empty optionals are
// never written.

#include "engine/json/Codec.h"
#include "engine/json/EnumNameConverter.h"
#include "engine/json/FlagConverter.h"

#include <string_view>

namespace engine::json {

template <class R, class M, class C = DefaultConverter, bool Omit = false>
class Field {
    static_assert(detail::Fits<C, M>, "this converter does not read and write the member's type");

public:
    constexpr Field(std::string_view key, M R::*pointer, C converter = {})
        : Key(key), Pointer(pointer), Converter(converter)
    {
    }

    constexpr Field<R, M, C, true> OmitDefault() const { return {Key, Pointer, Converter}; }
    constexpr auto AsFlag() const { return With(FlagConverter{}); }
    constexpr auto AsEnumName() const { return With(EnumNameConverter{}); }

    template <class Other>
    constexpr Field<R, M, Other, Omit> With(Other converter) const
    {
        return {Key, Pointer, converter};
    }

    static constexpr bool OmitsDefault = Omit;
    std::string_view Key;
    M R::*Pointer;
    C Converter;
};

} // namespace engine::json
