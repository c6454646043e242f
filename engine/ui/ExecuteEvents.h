#pragma once
// Delivers one kind of event to the handlers of an object. Handlers run on a
// snapshot, so one may destroy others (or its own object) while being called.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class ExecuteEvents {
public:
    template <typename Handler>
    static bool CanHandle(const GameObject& object)
    {
        for (Component* component : object.GetComponents<Component>()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Calls `call(handler)` on every enabled handler of the target; false when
    // it has none.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call call)
    {
        if (target == nullptr) {
            return false;
        }
        std::vector<Handle<Component>> handlers;
        for (Component* component : target->GetComponents<Component>()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) {
                handlers.emplace_back(component);
            }
        }
        for (const Handle<Component>& handle : handlers) {
            Component* component = handle.Get();
            if (component != nullptr && component->IsActiveAndEnabled()) {
                call(*dynamic_cast<Handler*>(component));
            }
        }
        return !handlers.empty();
    }

    // The start object or its nearest ancestor with an enabled handler.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* start)
    {
        for (GameObject* node = start; node != nullptr; node = node->Parent()) {
            if (CanHandle<Handler>(*node)) {
                return node;
            }
        }
        return nullptr;
    }

    // Delivers to the nearest handling object and returns it (null when none
    // handled it or its handlers destroyed it).
    template <typename Handler, typename Call>
    static Handle<GameObject> ExecuteHierarchy(GameObject* start, Call call)
    {
        Handle<GameObject> handler(GetEventHandler<Handler>(start));
        Execute<Handler>(handler.Get(), call);
        return handler;
    }
};

} // namespace engine
