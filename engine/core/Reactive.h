#pragma once
// Observable values and streams: the counters, flags and streams that views
// subscribe to. Subscribers are called in the order they subscribed; one may
// dispose itself or others while being called.

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The subscriber list shared by subjects and properties.
template <typename T>
class ObserverList {
public:
    using Observer = std::function<void(const T&)>;

    Disposable Add(Observer observer);
    void Notify(const T& value) const;
    std::size_t Count() const { return _entries.size(); }
    void Clear();

    ObserverList();
    ~ObserverList();
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

private:
    struct Entry {
        Observer Callback;
        bool Active;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    // Lives as long as the list: a disposable outliving its list finds it expired.
    std::shared_ptr<Unit> _alive;
};

template <typename T>
ObserverList<T>::ObserverList() : _alive(std::make_shared<Unit>())
{
}

template <typename T>
ObserverList<T>::~ObserverList() = default;

template <typename T>
Disposable ObserverList<T>::Add(Observer observer)
{
    auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
    _entries.push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    std::weak_ptr<Unit> alive = _alive;
    return Disposable([weak, alive, this] {
        auto entry = weak.lock();
        if (!entry) {
            return;
        }
        entry->Active = false;
        if (alive.lock()) {
            std::erase(_entries, entry);
        }
    });
}

template <typename T>
void ObserverList<T>::Notify(const T& value) const
{
    auto snapshot = _entries;
    for (const auto& entry : snapshot) {
        if (entry->Active) {
            entry->Callback(value);
        }
    }
}

template <typename T>
void ObserverList<T>::Clear()
{
    for (auto& entry : _entries) {
        entry->Active = false;
    }
    _entries.clear();
}

// The streams and values of nearly every source, compiled once in the engine
// instead of in each of them.
extern template class ObserverList<Unit>;
extern template class ObserverList<bool>;
extern template class ObserverList<int>;
extern template class ObserverList<std::string>;

} // namespace detail

// A stream of values pushed by its owner.
template <typename T>
class Subject {
public:
    using Observer = std::function<void(const T&)>;

    Disposable Subscribe(Observer observer) { return _observers.Add(std::move(observer)); }
    void OnNext(const T& value) const { _observers.Notify(value); }
    bool HasObservers() const { return _observers.Count() > 0; }
    void Clear() { _observers.Clear(); }

private:
    detail::ObserverList<T> _observers;
};

// An observable value: subscribing delivers the current value at once, and a
// change of value notifies every subscriber; setting an equal value does not.
template <typename T>
class ReactiveProperty {
public:
    using Observer = std::function<void(const T&)>;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}
    ~ReactiveProperty();
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }

    void SetValue(T value);

    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value)
    {
        _value = std::move(value);
        _observers.Notify(_value);
    }

    Disposable Subscribe(Observer observer)
    {
        observer(_value);
        return _observers.Add(std::move(observer));
    }

    // Only later changes, not the current value.
    Disposable SubscribeSkipFirst(Observer observer) { return _observers.Add(std::move(observer)); }

    bool HasObservers() const { return _observers.Count() > 0; }

private:
    T _value{};
    detail::ObserverList<T> _observers;
};

template <typename T>
ReactiveProperty<T>::~ReactiveProperty() = default;

template <typename T>
void ReactiveProperty<T>::SetValue(T value)
{
    if (_value == value) {
        return;
    }
    _value = std::move(value);
    _observers.Notify(_value);
}

extern template class ReactiveProperty<bool>;
extern template class ReactiveProperty<int>;
extern template class ReactiveProperty<std::string>;

} // namespace engine
