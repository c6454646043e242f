#pragma once
// The checked, untyped side of the converters of Undefinable<T>: values come
// in as std::any, are checked to be the wrapper, and go to the typed
// operations of the derived converter (`Derived::WriteJson` and `ReadJson`).

#include "UI/Utils/Undefinable.h"
#include "Utils/TypeName.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>

template <typename T, typename Derived>
class UndefinableJsonConverter {
public:
    using Wrapper = Undefinable<T>;

    // An empty `value` writes as an undefined wrapper; a value of another type
    // is refused with std::runtime_error.
    engine::json::Value WriteAny(const std::any& value) const
    {
        if (value.has_value() && value.type() != typeid(Wrapper)) {
            throw std::runtime_error(
                "Converter cannot write specified value to JSON. " + RequiredTypeName() + " is required.");
        }
        return Self().WriteJson(std::any_cast<Wrapper>(&value));
    }

    // An existing value of another type is refused with std::runtime_error.
    Wrapper ReadAny(const engine::json::Node* node, const std::any& existingValue) const
    {
        if (existingValue.has_value() && existingValue.type() != typeid(Wrapper)) {
            throw std::runtime_error("Converter cannot read JSON with the specified existing value. "
                + RequiredTypeName() + " is required.");
        }
        const Wrapper* existing = std::any_cast<Wrapper>(&existingValue);
        return Self().ReadJson(node, existing != nullptr ? *existing : Wrapper(), existing != nullptr);
    }

    bool CanConvert(const std::type_info& objectType) const { return objectType == typeid(Wrapper); }

    static std::string RequiredTypeName() { return ShortTypeName(typeid(Wrapper)); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
