#pragma once
// Reads and writes Undefinable<T> members of records:
//
//   engine::json::Field("bonus", &Reward::Bonus).With(UndefinableConverter<ItemCount>{})
//
// The mapper calls Read only for a key that is present, so an absent key
// leaves the member undefined; a present null defines it with T's default,
// and a present value defines it with that value read as T. Writing an
// undefined wrapper writes T's default: a JSON null for types that can be
// empty (texts, records, lists), the zero of numbers and flags.

#include "UI/Utils/UndefinableJsonConverter.h"

#include "engine/json/Codec.h"
#include "engine/json/ReadContext.h"

#include <type_traits>

template <typename T>
class UndefinableConverter : public UndefinableJsonConverter<T, UndefinableConverter<T>> {
public:
    using Wrapper = Undefinable<T>;

    // The record mapper's converter operations.
    bool Read(const engine::json::Node& node, Wrapper& out, engine::json::ReadContext& context) const
    {
        T value{};
        if (!node.IsNull() && !engine::json::Codec<T>::Read(node, value, context)) {
            return false;
        }
        out.SetValue(std::move(value));
        return true;
    }
    void Write(const Wrapper& value, engine::json::Value& out) const { WriteTo(&value, out); }

    engine::json::Value WriteJson(const Wrapper* value) const
    {
        return engine::json::detail::Written([&](engine::json::Value& out) { WriteTo(value, out); });
    }

    // Built from the existing value alone: the typed read consumes nothing.
    Wrapper ReadJson(const engine::json::Node*, const Wrapper& existingValue, bool hasExistingValue) const
    {
        return hasExistingValue ? Wrapper(existingValue.Value()) : Wrapper();
    }

private:
    // Null stays for an undefined wrapper of a type that can be empty.
    void WriteTo(const Wrapper* value, engine::json::Value& out) const
    {
        if (value != nullptr && !value->IsUndefined()) {
            engine::json::Codec<T>::Write(value->Value(), out);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            engine::json::Codec<T>::Write(T{}, out);
        }
    }
};
