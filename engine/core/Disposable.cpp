/*
 * Copies of a handle share one State, so disposing any of them ends the subscription for all.
 */
#include "engine/core/Disposable.h"

namespace engine {

Disposable::Disposable(std::function<void()> dispose)
    : _state(std::make_shared<State>(State{std::move(dispose), false}))
{
}

void Disposable::Dispose()
{
    if (!_state || _state->Disposed) {
        return;
    }
    // Marked before the action runs, so a nested Dispose returns at once.
    _state->Disposed = true;
    auto action = std::move(_state->Action);
    if (action) {
        action();
    }
}

bool Disposable::IsDisposed() const
{
    return !_state || _state->Disposed;
}

CompositeDisposable::~CompositeDisposable()
{
    Dispose();
}

void CompositeDisposable::Add(Disposable item)
{
    if (_disposed) {
        item.Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Dispose()
{
    // Set before clearing, so an item added by a dispose action is itself disposed.
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear()
{
    // Taken out first, so a dispose action may change this composite without disturbing the loop.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) {
        item.Dispose();
    }
}

} // namespace engine
