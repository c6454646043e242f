#pragma once
// Base of everything the scene owns (objects, components, scenes): an identity
// and a lifetime token that handles watch, so a stale handle notices its target
// is gone instead of reaching freed memory. Destroy is the scene's way to end an
// object or a component.

#include <memory>

namespace engine {

class Component;
class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return _instanceId; }
    // Expires when the object is freed.
    std::weak_ptr<const void> LifeToken() const { return _lifeToken; }

    // Ends the target at the end of the frame; null targets are ignored.
    static void Destroy(GameObject* target);
    static void Destroy(Component* target);
    // Ends the target now, with its OnDisable and OnDestroy. Never call it on the
    // object whose callback is running: that callback's `this` is freed with it.
    static void DestroyImmediate(GameObject* target);
    static void DestroyImmediate(Component* target);

private:
    std::shared_ptr<const int> _lifeToken;
    int _instanceId;
};

} // namespace engine
