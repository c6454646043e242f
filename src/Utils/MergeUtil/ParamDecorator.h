#pragma once
// One marked member of a record: a field, or a property read through a getter
// and written through a setter (exactly one of the two). Declared in a record's
// MergeMembers list:
//   ParamDecorator("Count", &ItemCount::Count, MergeType::REWRITE)
//   ParamDecorator("All", &Delivery::GetAll, &Delivery::SetAll, MergeType::UPDATE)

#include "Utils/MergeUtil/MergeAttribute.h"

#include <string_view>
#include <utility>

template <typename C, typename V>
class ParamDecorator {
public:
    using Class = C;
    using Value = V;

    constexpr ParamDecorator(std::string_view name, V C::*field, MergeType type)
        : _name(name), _mark{type}, _field(field)
    {
    }

    constexpr ParamDecorator(std::string_view name, V (C::*getter)() const, void (C::*setter)(V), MergeType type)
        : _name(name), _mark{type}, _property{getter, setter}
    {
    }

    constexpr std::string_view Name() const { return _name; }
    constexpr MergeAttribute Mark() const { return _mark; }
    constexpr bool IsField() const { return _field != nullptr; }

    // Only for a field: the member itself.
    V& Field(C& object) const { return object.*_field; }
    const V& Field(const C& object) const { return object.*_field; }

    V Get(const C& object) const { return IsField() ? object.*_field : (object.*_property.Getter)(); }

    // A property's setter may throw; the merge reports that as a member it cannot set.
    void Set(C& object, V value) const
    {
        if (IsField()) {
            object.*_field = std::move(value);
        } else {
            (object.*_property.Setter)(std::move(value));
        }
    }

private:
    struct Property {
        V (C::*Getter)() const = nullptr;
        void (C::*Setter)(V) = nullptr;
    };

    std::string_view _name;
    MergeAttribute _mark;
    V C::*_field = nullptr;
    Property _property;
};
