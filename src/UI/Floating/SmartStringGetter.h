#pragma once
// The text of a changing value, rebuilt only when the value changed: a panel
// asks ShouldGet on each refresh and Get only when it answers true.

#include <functional>
#include <string>
#include <utility>

template <class T>
class SmartStringGetter {
public:
    SmartStringGetter(std::function<T()> getter, std::function<std::string(const T&)> stringConverter, T defaultValue)
        : getterFunc(std::move(getter)), stringConverterFunc(std::move(stringConverter)), lastT(std::move(defaultValue))
    {
    }
    virtual ~SmartStringGetter() = default;

    // Does not remember the value read.
    virtual bool ShouldGet() const { return !(getterFunc() == lastT); }
    std::string Get()
    {
        lastT = getterFunc();
        return stringConverterFunc(lastT);
    }

protected:
    std::function<T()> getterFunc;
    std::function<std::string(const T&)> stringConverterFunc;
    T lastT;
};

// For values compared by order; starts from the default of T.
template <class T>
class SmartStringGetterIComparable : public SmartStringGetter<T> {
public:
    SmartStringGetterIComparable(std::function<T()> getter, std::function<std::string(const T&)> stringConverter)
        : SmartStringGetter<T>(std::move(getter), std::move(stringConverter), T{})
    {
    }

    bool ShouldGet() const override
    {
        const T value = this->getterFunc();
        return value < this->lastT || this->lastT < value;
    }
};
