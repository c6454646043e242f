#pragma once
// A loaded asset of any kind (a template, a picture, a sound clip, a skeleton),
// held as loaders and caches keep it: the shared value and its type, so that a
// cache keyed by path can answer whether it holds a T.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

class Asset {
public:
    // No asset.
    Asset() = default;

    template <typename T>
    static Asset Of(std::shared_ptr<const T> value)
    {
        Asset asset;
        if (value) {
            asset._type = typeid(T);
            asset._value = std::move(value);
        }
        return asset;
    }

    bool IsEmpty() const { return _value == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    std::type_index Type() const { return _type; }

    // The value when this holds a T; null when it is empty or of another type.
    template <typename T>
    std::shared_ptr<const T> As() const
    {
        if (_type != std::type_index(typeid(T))) {
            return nullptr;
        }
        return std::static_pointer_cast<const T>(_value);
    }

    // The same value, not an equal one.
    bool operator==(const Asset& other) const { return _value == other._value; }

private:
    std::type_index _type = typeid(void);
    std::shared_ptr<const void> _value;
};

} // namespace engine
