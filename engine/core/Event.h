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
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = long long;

    // `key` identifies the handler for Remove(key), as a delegate identifies
    // itself; the same key may be added more than once.
    HandlerId Add(Handler handler, const void* key = nullptr)
    {
        std::lock_guard lock(_state->Mutex);
        HandlerId id = ++_state->NextId;
        _state->Handlers.push_back({id, key, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    // A handle that removes this one handler when disposed; safe after the event is gone.
    Disposable Subscribe(Handler handler)
    {
        HandlerId id = Add(std::move(handler));
        std::weak_ptr<State> weak = _state;
        return Disposable([weak, id] {
            if (auto state = weak.lock()) {
                RemoveFrom(*state, [id](const Entry& entry) { return entry.Id == id; });
            }
        });
    }

    void RemoveId(HandlerId id)
    {
        RemoveFrom(*_state, [id](const Entry& entry) { return entry.Id == id; });
    }

    // Removes the last handler added with this key.
    void Remove(const void* key)
    {
        RemoveFrom(*_state, [key](const Entry& entry) { return entry.Key == key; });
    }

    void Clear()
    {
        std::lock_guard lock(_state->Mutex);
        _state->Handlers.clear();
    }

    bool HasHandlers() const
    {
        std::lock_guard lock(_state->Mutex);
        return !_state->Handlers.empty();
    }

    std::size_t Count() const
    {
        std::lock_guard lock(_state->Mutex);
        return _state->Handlers.size();
    }

    void Invoke(Args... args) const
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

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
