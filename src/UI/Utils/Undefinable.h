#pragma once
// A value that tells three states apart: undefined (no value was given),
// defined with an empty value, and defined with a value. A record member of
// this type stays undefined while its key is absent from the JSON.

#include <utility>

template <typename T>
class Undefinable {
public:
    Undefinable() { SetValue(); }
    explicit Undefinable(T val) { SetValue(std::move(val)); }

    bool IsUndefined() const { return _isUndefined; }
    // T's default while undefined.
    const T& Value() const { return _value; }

    void SetValue(T val)
    {
        _isUndefined = false;
        _value = std::move(val);
    }
    void SetValue()
    {
        _isUndefined = true;
        _value = T{};
    }

    bool operator==(const Undefinable&) const = default;

private:
    bool _isUndefined = true;
    T _value{};
};
