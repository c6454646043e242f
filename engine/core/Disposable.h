#pragma once
// Handles to subscriptions. A `Disposable` ends its subscription only when told
// (as reactive-extension subscriptions do); a `CompositeDisposable` gathers an
// owner's subscriptions and ends them all when disposed or destroyed, so no
// callback reaches a dead owner.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);

    // Runs the dispose action once, however many copies of the handle call it.
    void Dispose();
    bool IsDisposed() const;

private:
    struct State {
        std::function<void()> Action;
        bool Disposed = false;
    };
    std::shared_ptr<State> _state;
};

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable();

    // Adding to a composite that is already disposed disposes the item at once.
    void Add(Disposable item);
    void Dispose();
    // Ends the current items but keeps the composite usable.
    void Clear();
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace engine
