#pragma once
// A weak reference to a scene object or component: it never keeps its target
// alive and answers null once the target has been destroyed.

#include "engine/scene/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target)
    {
        if (target != nullptr) {
            _token = target->LifeToken();
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _target(other._target), _token(other._token)
    {
    }

    bool IsAlive() const { return _target != nullptr && !_token.expired(); }
    explicit operator bool() const { return IsAlive(); }
    // The target, or null when it is gone.
    T* Get() const { return IsAlive() ? _target : nullptr; }
    // Only for a handle known to be alive.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Handles are equal when they were made from the same target, alive or not.
    bool operator==(const Handle& other) const
    {
        return !_token.owner_before(other._token) && !other._token.owner_before(_token);
    }

private:
    template <typename U>
    friend class Handle;

    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

} // namespace engine
