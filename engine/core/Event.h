#pragma once
// A multicast event as model objects raise them. Handlers run in the order they
// were added; adding and removing are safe from any thread, and a handler may
// add or remove handlers while the event is being raised (the change applies to
// the next raise).

#include "engine/core/Disposable.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = long long;

    Event();

    // `key` identifies the handler for Remove(key), as a delegate identifies
    // itself; the same key may be added more than once.
    HandlerId Add(Handler handler, const void* key = nullptr);
    // A handle that removes this one handler when disposed; safe after the event is gone.
    Disposable Subscribe(Handler handler);
    void RemoveId(HandlerId id);
    // Removes the last handler added with this key.
    void Remove(const void* key);
    void Clear();
    bool HasHandlers() const;
    std::size_t Count() const;
    void Invoke(Args... args) const;
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        HandlerId Id;
        const void* Key;
        std::shared_ptr<Handler> Callback;
    };
    struct State {
        mutable std::mutex Mutex;
        std::vector<Entry> Handlers;
        HandlerId NextId = 0;
    };

    template <typename Predicate>
    static void RemoveFrom(State& state, Predicate matches)
    {
        std::lock_guard lock(state.Mutex);
        auto last = std::find_if(state.Handlers.rbegin(), state.Handlers.rend(), matches);
        if (last != state.Handlers.rend()) {
            state.Handlers.erase(std::next(last).base());
        }
    }

    std::shared_ptr<State> _state;
};

template <typename... Args>
Event<Args...>::Event() : _state(std::make_shared<State>())
{
}

template <typename... Args>
typename Event<Args...>::HandlerId Event<Args...>::Add(Handler handler, const void* key)
{
    std::lock_guard lock(_state->Mutex);
    HandlerId id = ++_state->NextId;
    _state->Handlers.push_back({id, key, std::make_shared<Handler>(std::move(handler))});
    return id;
}

template <typename... Args>
Disposable Event<Args...>::Subscribe(Handler handler)
{
    HandlerId id = Add(std::move(handler));
    std::weak_ptr<State> weak = _state;
    return Disposable([weak, id] {
        if (auto state = weak.lock()) {
            RemoveFrom(*state, [id](const Entry& entry) { return entry.Id == id; });
        }
    });
}

template <typename... Args>
void Event<Args...>::RemoveId(HandlerId id)
{
    RemoveFrom(*_state, [id](const Entry& entry) { return entry.Id == id; });
}

template <typename... Args>
void Event<Args...>::Remove(const void* key)
{
    RemoveFrom(*_state, [key](const Entry& entry) { return entry.Key == key; });
}

template <typename... Args>
void Event<Args...>::Clear()
{
    std::lock_guard lock(_state->Mutex);
    _state->Handlers.clear();
}

template <typename... Args>
bool Event<Args...>::HasHandlers() const
{
    std::lock_guard lock(_state->Mutex);
    return !_state->Handlers.empty();
}

template <typename... Args>
std::size_t Event<Args...>::Count() const
{
    std::lock_guard lock(_state->Mutex);
    return _state->Handlers.size();
}

template <typename... Args>
void Event<Args...>::Invoke(Args... args) const
{
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(_state->Mutex);
        handlers.reserve(_state->Handlers.size());
        for (const auto& entry : _state->Handlers) {
            handlers.push_back(entry.Callback);
        }
    }
    for (const auto& handler : handlers) {
        (*handler)(args...);
    }
}

// The events of nearly every source, compiled once in the engine instead of
// in each of them.
extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;
extern template class Event<const std::string&>;

} // namespace engine
