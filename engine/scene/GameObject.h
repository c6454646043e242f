#pragma once
// A node of the scene: name, tag, layer, active flag, its transform, its
// components and its ordered children. A scene owns its root objects; an object
// owns its children and components. Objects are made with Create (or by a
// template or scene builder) and ended with Object::Destroy.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object: a child of `parent`, or a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    GameObject* Parent() const { return _parent; }
    // Moves the object under `parent` (null: a root of its scene), as the last
    // child. With `worldPositionStays` its world position, rotation and scale are
    // kept, else its local ones. Moving an object under itself is refused.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // True for the ancestor itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& GetChild(std::size_t index) const { return *_children.at(index); }
    std::vector<GameObject*> Children() const;

    // Place among the siblings (the scene's roots for a root).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name ("btnOk"), or the node a slash path of child names
    // reaches one level a step ("Panel/btnOk"); nothing deeper is searched, so a
    // nested node needs its whole path. Inactive children are found too.
    GameObject* Find(std::string_view path) const;

    // Adds a component and runs its Awake and OnEnable when the object is active.
    // A transform type replaces the object's transform, keeping its local values.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Calls visit with each component that is a T, in the order they were added,
    // without gathering them first: the frame's walks call this for every node.
    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const;
    // On this object, else the nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // On this object and its descendants, in hierarchy order (an object before
    // its children, children in sibling order).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    ~GameObject() override;

private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class Template;

    using Owned = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(std::string name);
    static GameObject& CreateIn(Owned& owner, Scene& scene, GameObject* parent, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(const Component& component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    Owned& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void MoveTo(Scene& scene, GameObject* parent);
    void SetSceneInSubtree(Scene* scene);
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    // Recomputes active-in-hierarchy here and below and delivers the hooks.
    void RefreshActiveState();
    bool ComputeActiveInHierarchy() const;
    std::vector<Handle<Component>> ComponentHandles(bool withTransform) const;
    std::vector<Handle<GameObject>> ChildHandles() const;

    void ScheduleDestroy();
    void DestroyNow();
    void MarkDestroying();
    void DeliverOnDestroy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;
    // The per-frame hooks T overrides. Naming a hook through T finds the base's
    // (accessible here, a friend of Component) unless T or a class between
    // overrides it; an override T keeps protected or private cannot be named here
    // at all, which tells the same.
    template <typename T>
    static std::uint8_t OverriddenUpdateHooks();
    // Counts components joining (+1) or leaving (-1) the update list here and above.
    void AdjustUpdatingBelow(int delta);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _destroying = false;
    // Components of this subtree on the scene's update list: the list's order is
    // rebuilt by walking only the subtrees that have some.
    int _updatingBelow = 0;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    // The first component, kept at hand: every position read goes through it.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // The components that draw or group what is drawn, in the order they were
    // added: the frame's draw list reads these, not every component.
    std::vector<Component*> _drawnParts;
    Owned _children;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_updateHooks = OverriddenUpdateHooks<T>();
    T& added = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        Attach(std::move(component));
    }
    return added;
}

template <typename T>
std::uint8_t GameObject::OverriddenUpdateHooks()
{
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) {
        hooks |= Component::FixedUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) {
        hooks |= Component::FrameUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) {
        hooks |= Component::LateUpdateHook;
    }
    return hooks;
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T, typename Visit>
void GameObject::ForEachComponent(Visit&& visit) const
{
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            visit(*match);
        }
    }
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* node = this; node != nullptr; node = node->_parent) {
        if (!includeInactive && !node->_activeInHierarchy) {
            continue;
        }
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

template <typename T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine
