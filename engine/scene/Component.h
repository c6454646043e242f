#pragma once
// Base of behaviour attached to a scene object. The scene calls the lifecycle
// hooks: Awake once when the object is first active in the hierarchy, OnEnable
// and OnDisable whenever the component starts or stops being active and enabled,
// Start once before its first Update (at the start of the next update phase,
// never inside the call that created it), Update, LateUpdate and FixedUpdate
// each frame while active and enabled, and OnDestroy when it is destroyed after
// having woken.

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return _enabledDelivered; }

    // Shortcuts to the lookups of the owning object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object (or one of its ancestors) moved to another parent.
    virtual void OnTransformParentChanged() {}
    // A child was added to or removed from the object.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Object;
    friend class SceneManager;

    // Brings the delivered hooks in line with the current state.
    void SyncLifecycle();
    bool CanStart() const { return _enabledDelivered && !_started; }
    void RunStart();
    void ScheduleDestroy();
    void DestroyNow();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledDelivered = false;
    bool _startQueued = false;
    bool _started = false;
    bool _destroyQueued = false;
    bool _destroying = false;
};

} // namespace engine

#include "engine/scene/GameObject.h"
