#pragma once
// A request member that can be unset and is then written as null, as the server
// expects for unset texts, lists and "opt int" keys. A plain std::optional
// member is left out while empty instead ("left out when null").

#include "engine/json/Codec.h"

#include <optional>
#include <utility>

template <class T>
class Nullable : public std::optional<T> {
public:
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

template <class T>
struct engine::json::Codec<Nullable<T>> {
    static bool Read(const Node& node, Nullable<T>& out, ReadContext& context)
    {
        std::optional<T>& value = out;
        return Codec<std::optional<T>>::Read(node, value, context);
    }
    static void Write(const Nullable<T>& value, Value& out)
    {
        if (value) {
            Codec<T>::Write(*value, out);
        }
    }
};
