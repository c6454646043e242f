/*
 * Keeps the object tree: who owns whom, which objects are active, and how they are moved and
 * destroyed. Each object sits in one owning list, its parent's children or its scene's roots, and
 * leaves it through Detach, either to be put elsewhere by MoveTo or to be freed by DestroyNow. The
 * active state is cached in each node and flows from parent to child in RefreshActiveState.
 * Component hooks run in the middle of these operations and may change the tree, so the loops that
 * call them work from handle snapshots.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {

// A zero scale on the parent can't be undone by division, so the value is kept as it is.
float DivideOrKeep(float value, float divisor)
{
    return divisor != 0 ? value / divisor : value;
}

} // namespace

GameObject::GameObject(std::string name) : _name(std::move(name))
{
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    _transform = transform.get();
    // The transform has to be the first component: ReplaceTransform overwrites the front slot, and
    // ComponentHandles skips index 0 to leave it out.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    if (parent != nullptr) {
        return CreateIn(parent->_children, *parent->_scene, parent, std::move(name));
    }
    Scene& scene = SceneManager::GetActiveScene();
    return CreateIn(scene._roots, scene, nullptr, std::move(name));
}

GameObject& GameObject::CreateIn(Owned& owner, Scene& scene, GameObject* parent, std::string name)
{
    std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
    GameObject& object = *created;
    object._scene = &scene;
    object._parent = parent;
    owner.push_back(std::move(created));
    // The object starts out inactive, so this turns it active when its parent is, or when its
    // scene is live for a root.
    object.RefreshActiveState();
    if (parent != nullptr) {
        parent->NotifyChildrenChanged();
    }
    return object;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    // Under an inactive parent only this flag changes; the computed state stays false and no hooks
    // run until the parent becomes active.
    _activeSelf = active;
    RefreshActiveState();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (_destroying || parent == _parent) {
        return;
    }
    // IsChildOf counts the object itself, so this also catches a move under itself. A cycle would
    // leave the subtree owned by its own member and make the walks up the parents endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Write(LogLevel::Error, "Cannot move '" + _name + "' under itself or its own descendant '" + parent->_name + "'");
        return;
    }
    // The world values are read before the move, because afterwards they would be worked out from
    // the new parent.
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    float rotation = transform.Rotation();
    Vector3 scale = transform.LossyScale();
    MoveTo(parent != nullptr ? *parent->_scene : *_scene, parent);
    if (!worldPositionStays) {
        return;
    }
    // Asked for again because hooks run by MoveTo may add a transform component, and
    // ReplaceTransform frees the old one.
    Transform& moved = GetTransform();
    moved.SetPosition(position);
    moved.SetRotation(rotation);
    Vector3 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vector3{1, 1, 1};
    // The local scale is the world scale over the parent's: 2 under a parent of 4 becomes 0.5, and
    // 2 under a parent of 0 stays 2.
    moved.SetLocalScale({DivideOrKeep(scale.x, parentScale.x), DivideOrKeep(scale.y, parentScale.y),
        DivideOrKeep(scale.z, parentScale.z)});
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* node = this; node != nullptr; node = node->_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<GameObject*> GameObject::Children() const
{
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

GameObject::Owned& GameObject::Siblings() const
{
    // A root has no parent, so its siblings are the roots of its scene; every change of place
    // edits the list returned here.
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

int GameObject::GetSiblingIndex() const
{
    const Owned& siblings = Siblings();
    auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    Owned& siblings = Siblings();
    int last = static_cast<int>(siblings.size()) - 1;
    // Out-of-range indices go to the nearest end. The list holds at least this object, so `last`
    // is never negative.
    int target = std::clamp(index, 0, last);
    int current = GetSiblingIndex();
    if (target == current) {
        return;
    }
    // The order of the update list follows the hierarchy, so it changes only if this subtree has
    // components on it.
    if (_updatingBelow > 0) {
        SceneManager::MarkUpdateOrderStale();
    }
    auto owned = std::move(siblings[current]);
    // Removing first makes `target` the final index: moving A to 2 in A B C D leaves B C D, and
    // inserting at 2 gives B C A D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(owned));
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* node = this;
    while (node != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // The first child of that name wins and there is no going back: with two children named
        // "Panel", "Panel/btnOk" is looked for only in the first.
        auto found = std::find_if(node->_children.begin(), node->_children.end(),
            [name](const auto& child) { return child->_name == name; });
        node = found != node->_children.end() ? found->get() : nullptr;
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->_gameObject = this;
    Component& attached = *component;
    if (attached._drawnKind != Component::DrawnKind::None) {
        _drawnParts.push_back(&attached);
    }
    _components.push_back(std::move(component));
    // Comes last, since it may run hooks, which must find the component already stored and linked
    // to its object.
    attached.SyncLifecycle();
}

void GameObject::RemoveComponent(const Component& component)
{
    // The plain pointer goes before the component is freed. After the next line `component` refers
    // to nothing and must not be used.
    std::erase(_drawnParts, &component);
    std::erase_if(_components, [&component](const auto& owned) { return owned.get() == &component; });
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform)
{
    transform->_gameObject = this;
    // Copied while the old transform still exists; assigning the front slot below destroys it, and
    // pointers to it held elsewhere go with it.
    transform->CopyLocalValues(GetTransform());
    std::erase(_drawnParts, _transform);
    if (transform->_drawnKind != Component::DrawnKind::None) {
        // Goes in front because the transform is the first component and the list keeps the
        // components' order.
        _drawnParts.insert(_drawnParts.begin(), transform.get());
    }
    _transform = transform.get();
    _components.front() = std::move(transform);
    _transform->InvalidateChildren();
}

// Takes the object out of its owning list and hands ownership to the caller; dropping the result
// destroys the whole subtree. _parent is left as it was, so the caller must set it if the object
// lives on.
std::unique_ptr<GameObject> GameObject::Detach()
{
    if (_parent != nullptr) {
        // All ancestors lose this subtree's count: with 3 updating components below, each of them
        // drops by 3.
        _parent->AdjustUpdatingBelow(-_updatingBelow);
    }
    Owned& siblings = Siblings();
    auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

void GameObject::MoveTo(Scene& scene, GameObject* parent)
{
    // Handles are taken first because the hooks run by RefreshActiveState may destroy this object
    // or its old parent.
    Handle<GameObject> self(this);
    Handle<GameObject> oldParent(_parent);
    std::unique_ptr<GameObject> owned = Detach();
    // Must follow Detach, which uses the old _parent to find the list and the counts to correct.
    _parent = parent;
    (parent != nullptr ? parent->_children : scene._roots).push_back(std::move(owned));
    if (_parent != nullptr) {
        _parent->AdjustUpdatingBelow(_updatingBelow);
    }
    if (_updatingBelow > 0) {
        SceneManager::MarkUpdateOrderStale();
    }
    GetTransform().InvalidateWorld();
    // Must precede RefreshActiveState, which for a root reads whether the scene is live.
    SetSceneInSubtree(&scene);
    RefreshActiveState();
    if (GameObject* previous = oldParent.Get()) {
        previous->NotifyChildrenChanged();
    }
    if (self && parent != nullptr) {
        parent->NotifyChildrenChanged();
    }
    if (self) {
        NotifyParentChanged();
    }
}

void GameObject::AdjustUpdatingBelow(int delta)
{
    for (GameObject* node = this; node != nullptr; node = node->_parent) {
        node->_updatingBelow += delta;
    }
}

void GameObject::SetSceneInSubtree(Scene* scene)
{
    _scene = scene;
    for (const auto& child : _children) {
        child->SetSceneInSubtree(scene);
    }
}

void GameObject::NotifyParentChanged()
{
    Handle<GameObject> self(this);
    for (const auto& handle : ComponentHandles(true)) {
        if (Component* component = handle.Get()) {
            component->OnTransformParentChanged();
        }
    }
    // The news goes down the whole subtree, since a new parent higher up changes the ancestors of
    // every node below.
    for (const auto& child : ChildHandles()) {
        if (GameObject* node = child.Get(); self && node != nullptr) {
            node->NotifyParentChanged();
        }
    }
}

void GameObject::NotifyChildrenChanged()
{
    for (const auto& handle : ComponentHandles(true)) {
        if (Component* component = handle.Get()) {
            component->OnTransformChildrenChanged();
        }
    }
}

bool GameObject::ComputeActiveInHierarchy() const
{
    if (!_activeSelf || _destroying) {
        return false;
    }
    // Reads the parent's cached flag instead of climbing to the root, so a parent has to be
    // refreshed before its children.
    return _parent != nullptr ? _parent->_activeInHierarchy : _scene != nullptr && _scene->_live;
}

void GameObject::RefreshActiveState()
{
    bool active = ComputeActiveInHierarchy();
    // An unchanged state ends the descent, since the children depend on nothing else above them.
    if (active == _activeInHierarchy) {
        return;
    }
    // Stored before the hooks run, so that they see the new state and a nested call with the same
    // result returns at once.
    _activeInHierarchy = active;
    // Hooks may change or destroy anything here; work from snapshots and stop
    // when this object is gone.
    Handle<GameObject> self(this);
    for (const auto& handle : ComponentHandles(false)) {
        if (!self) {
            return;
        }
        if (Component* component = handle.Get()) {
            component->SyncLifecycle();
        }
    }
    for (const auto& child : ChildHandles()) {
        if (!self) {
            return;
        }
        // A child that a hook has moved elsewhere is skipped; its own move refreshed it.
        if (GameObject* node = child.Get(); node != nullptr && node->_parent == this) {
            node->RefreshActiveState();
        }
    }
}

std::vector<Handle<Component>> GameObject::ComponentHandles(bool withTransform) const
{
    std::vector<Handle<Component>> handles;
    handles.reserve(_components.size());
    for (std::size_t i = withTransform ? 0 : 1; i < _components.size(); ++i) {
        handles.emplace_back(_components[i].get());
    }
    return handles;
}

std::vector<Handle<GameObject>> GameObject::ChildHandles() const
{
    std::vector<Handle<GameObject>> handles;
    handles.reserve(_children.size());
    for (const auto& child : _children) {
        handles.emplace_back(child.get());
    }
    return handles;
}

void GameObject::ScheduleDestroy()
{
    // A second request does nothing, so an object is queued only once.
    if (_destroyQueued || _destroying) {
        return;
    }
    _destroyQueued = true;
    SceneManager::QueueDestroy(*this);
}

void GameObject::DestroyNow()
{
    if (_destroying) {
        return;
    }
    Handle<GameObject> self(this);
    // The whole subtree is marked before any hook runs. From then on SetParent refuses to move
    // these objects, and further requests to destroy them do nothing.
    MarkDestroying();
    // The mark makes the computed state false, so an active subtree is switched off before
    // OnDestroy is delivered.
    RefreshActiveState();
    if (self) {
        DeliverOnDestroy();
    }
    if (!self) {
        return;
    }
    Handle<GameObject> parent(_parent);
    // Frees this object and everything below it. Members can't be touched afterwards, which is why
    // the parent's handle was taken beforehand.
    Detach().reset();
    if (GameObject* previous = parent.Get()) {
        previous->NotifyChildrenChanged();
    }
}

void GameObject::MarkDestroying()
{
    _destroying = true;
    for (const auto& child : _children) {
        child->MarkDestroying();
    }
}

void GameObject::DeliverOnDestroy()
{
    Handle<GameObject> self(this);
    for (const auto& handle : ComponentHandles(false)) {
        if (!self) {
            return;
        }
        Component* component = handle.Get();
        // A component that never woke gets no OnDestroy.
        if (component != nullptr && component->HasWoken()) {
            // The stage is set first, so that SyncUpdating and the hook both find the component
            // already being destroyed.
            component->_stage = Component::Stage::Destroying;
            component->SyncUpdating();
            component->OnDestroy();
        }
    }
    // Children come after their parent's components, and nothing is freed yet, so a parent's
    // OnDestroy can still reach its children.
    for (const auto& child : ChildHandles()) {
        if (!self) {
            return;
        }
        if (GameObject* node = child.Get()) {
            node->DeliverOnDestroy();
        }
    }
}

} // namespace engine
