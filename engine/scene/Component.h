#pragma once
// Base of behaviour attached to a scene object. The scene calls the lifecycle
// hooks: Awake once when the object is first active in the hierarchy, OnEnable
// and OnDisable whenever the component starts or stops being active and enabled,
// Start once before its first Update (at the start of the next update phase,
// never inside the call that created it), Update, LateUpdate and FixedUpdate
// each frame while active and enabled, and OnDestroy when it is destroyed after
// having woken. Only the per-frame hooks a component overrides are called, and
// only while it wants updates: a component with nothing to do per frame costs
// the frame nothing.

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <cstdint>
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

    // Whether the scene calls this component's Update, LateUpdate and
    // FixedUpdate overrides each frame (true from the start). A component with
    // nothing to do for a while stops asking and asks again when it has; the
    // change holds from the next phase on.
    bool WantsUpdates() const { return _wantsUpdates; }
    void SetWantsUpdates(bool wanted);

    // Shortcuts to the lookups of the owning object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // What a component plays in drawing, in the order an object's drawn
    // components are listed. The drawn kinds tell it on construction: the draw
    // list reads it for every component of every object each frame.
    enum class DrawnKind : std::uint8_t { None, Sprite, Shape, Tiles, Group };

protected:
    Component() = default;
    explicit Component(DrawnKind kind) : _drawnKind(kind) {}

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

    // The one-way life of a component.
    enum class Stage : std::uint8_t { Created, Awake, Started, Destroying };
    // The per-frame hooks a component type overrides.
    enum UpdateHooks : std::uint8_t { FixedUpdateHook = 1, FrameUpdateHook = 2, LateUpdateHook = 4 };

    // Brings the delivered hooks in line with the current state.
    void SyncLifecycle();
    bool CanStart() const { return _enabledDelivered && _stage == Stage::Awake; }
    bool HasWoken() const { return _stage == Stage::Awake || _stage == Stage::Started; }
    void RunStart();
    void ScheduleDestroy();
    void DestroyNow();
    // Joins or leaves the scene's update list to match the current state.
    void SyncUpdating();
    bool ShouldUpdate() const
    {
        return _updateHooks != 0 && _wantsUpdates && _enabledDelivered && _stage == Stage::Started;
    }

    GameObject* _gameObject = nullptr;
    Stage _stage = Stage::Created;
    bool _enabled = true;
    bool _enabledDelivered = false;
    bool _wantsUpdates = true;
    // Set while on the scene's update list.
    bool _updating = false;
    std::uint8_t _updateHooks = 0;
    DrawnKind _drawnKind = DrawnKind::None;
};

} // namespace engine

#include "engine/scene/GameObject.h"
