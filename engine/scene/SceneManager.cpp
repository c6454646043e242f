/*
 * Keeps the scenes in one process-wide state and drives their components through the frame.
 * DriveFrames hooks the phases into an application: fixed steps, then Update, which carries out
 * queued loads and unloads, pending starts and Update hooks, then LateUpdate, then EndOfFrame,
 * which destroys what was queued. LoadScene, UnloadScene, QueueStart and QueueDestroy only append
 * to queues that these phases empty. CollectRenderables stands apart from the phases: it walks the
 * objects and returns what is to be drawn, in draw order.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/FixedSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Tilemap.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr const char* UntitledSceneName = "Untitled";

// A queued load or unload. Operation is a copy of the one returned to the caller, and is completed
// or failed when the request is carried out.
struct SceneOperation {
    bool Load = true;
    std::string Name;
    LoadSceneMode Mode = LoadSceneMode::Single;
    AsyncOperation Operation;
};

// Each entry has one of the two handles set, and EndOfFrame tries Object first. Handles are used
// because the target may be destroyed some other way before its turn.
struct Doomed {
    Handle<GameObject> Object;
    Handle<Component> Part;
};

// Whether a phase last ran in an earlier frame; marks it as run in this one.
bool FirstDriveThisFrame(int& ranIn)
{
    if (ranIn == Time::FrameCount()) {
        return false;
    }
    ranIn = Time::FrameCount();
    return true;
}

} // namespace

struct SceneManager::SceneState {
    std::map<std::string, SceneBuilder, std::less<>> Builders;
    std::vector<std::unique_ptr<Scene>> Scenes;
    // Home of the objects given to DontDestroyOnLoad. It is not in Scenes, so a Single load passes
    // it by, and neither GetSceneByName nor SetActiveScene accepts it.
    std::unique_ptr<Scene> Kept = std::make_unique<Scene>("DontDestroyOnLoad");
    // Neither in Scenes nor set live, so RootObjects does not list its objects and their
    // components stay off the update list.
    std::unique_ptr<Scene> Staging = std::make_unique<Scene>("Staging");
    // Points at an element of Scenes, and GetActiveScene dereferences it unchecked. There is one
    // to point at because the state starts with an untitled scene, a Single load puts its own in
    // place and RunUnload refuses to remove the last.
    Scene* Active = nullptr;
    std::vector<SceneOperation> Operations;
    std::vector<Handle<Component>> StartQueue;
    std::vector<Doomed> DestroyQueue;
    // The components on the update list in hierarchy order, rebuilt when one
    // joins or one of their objects moves; those that left are skipped until then.
    std::vector<Handle<Component>> Updating;
    bool UpdatingStale = false;
    // Emptied lists a phase ran from, kept for their storage: a phase started
    // from inside another takes its own.
    std::vector<std::vector<Handle<Component>>> SpareRunLists;
    // The frame each driven phase last ran in: a second driver hooked into the
    // same application must not run the scene's phases twice a frame.
    int UpdatedFrame = -1;
    int LateUpdatedFrame = -1;
    int EndedFrame = -1;

    SceneState()
    {
        // Set by hand because Kept does not pass through RunLoad, which calls GoLive; RootObjects
        // skips a scene that is not live.
        Kept->_live = true;
        AddUntitled();
    }

    void AddUntitled()
    {
        Scenes.push_back(std::make_unique<Scene>(UntitledSceneName));
        Active = Scenes.back().get();
        Active->_live = true;
    }
};

namespace {

// Logs the same text the operation fails with, so the failure leaves a trace even when the caller
// drops the operation.
void Reject(AsyncOperation& operation, const std::string& message)
{
    Log::Write(LogLevel::Error, message);
    operation.Fail(std::make_exception_ptr(std::runtime_error(message)));
}

} // namespace

SceneManager::SceneState& SceneManager::State()
{
    // Created on first use. The constructor of SceneState must not call State() itself, since
    // re-entering the initialisation of a local static is undefined behaviour.
    static SceneState state;
    return state;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder)
{
    State().Builders[std::move(name)] = std::move(builder);
}

// Only queues the request. The next Update carries it out, so the present scenes stay until then,
// and an unregistered name shows up as a failed operation rather than as an error here.
AsyncOperation SceneManager::LoadScene(std::string name, LoadSceneMode mode)
{
    AsyncOperation operation;
    State().Operations.push_back({true, std::move(name), mode, operation});
    return operation;
}

AsyncOperation SceneManager::UnloadScene(std::string name)
{
    AsyncOperation operation;
    // The mode is a filler: RunUnload does not receive it.
    State().Operations.push_back({false, std::move(name), LoadSceneMode::Additive, operation});
    return operation;
}

Scene& SceneManager::GetActiveScene()
{
    return *State().Active;
}

void SceneManager::SetActiveScene(Scene& scene)
{
    auto& scenes = State().Scenes;
    // Compares addresses, not names, since an additive load can bring in a second scene of the
    // same name. Kept and Staging are refused, as they are not in the list.
    bool loaded = std::any_of(scenes.begin(), scenes.end(), [&scene](const auto& held) { return held.get() == &scene; });
    if (!loaded) {
        Log::Write(LogLevel::Error, "Only a loaded scene can be made active: " + scene.Name());
        return;
    }
    State().Active = &scene;
}

// When several scenes share the name, the one loaded first is returned.
Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : State().Scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    std::vector<Scene*> scenes;
    for (const auto& scene : State().Scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object)
{
    // Climbs to the topmost ancestor, so passing a child keeps its whole tree. A tree that is
    // already kept stays where it is.
    GameObject* root = &object;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Scene& kept = *State().Kept;
    if (root->GetScene() != &kept) {
        root->MoveTo(kept, nullptr);
    }
}

// The order is the live scenes as they were loaded, then Kept. RootIndex, RootCount and RootAt
// count through the same sequence without building a list, so a change of order has to be made in
// all four.
std::vector<GameObject*> SceneManager::RootObjects()
{
    std::vector<GameObject*> roots;
    auto add = [&roots](const Scene& scene) {
        if (scene.IsLoaded()) {
            auto sceneRoots = scene.GetRootGameObjects();
            roots.insert(roots.end(), sceneRoots.begin(), sceneRoots.end());
        }
    };
    for (const auto& scene : State().Scenes) {
        add(*scene);
    }
    add(*State().Kept);
    return roots;
}

// Counts the roots passed before the given one. With two live scenes of 3 and 2 roots, the second
// root of the second scene gets 3 + 1 = 4. A root found nowhere yields the total, the same number
// as RootCount.
std::size_t SceneManager::RootIndex(const GameObject& root)
{
    std::size_t index = 0;
    auto find = [&index, &root](const Scene& scene) {
        if (!scene.IsLoaded()) {
            return false;
        }
        for (const auto& own : scene._roots) {
            if (own.get() == &root) {
                return true;
            }
            ++index;
        }
        return false;
    };
    for (const auto& scene : State().Scenes) {
        if (find(*scene)) {
            return index;
        }
    }
    find(*State().Kept);
    return index;
}

std::size_t SceneManager::RootCount()
{
    std::size_t count = 0;
    for (const auto& scene : State().Scenes) {
        count += scene->IsLoaded() ? scene->_roots.size() : 0;
    }
    return count + (State().Kept->IsLoaded() ? State().Kept->_roots.size() : 0);
}

// The inverse of RootIndex: with two live scenes of 3 and 2 roots, index 4 becomes 4 - 3 = 1 in
// the second. What is left after the live scenes indexes Kept, where at() throws std::out_of_range
// when it is past the end.
GameObject& SceneManager::RootAt(std::size_t index)
{
    for (const auto& scene : State().Scenes) {
        if (!scene->IsLoaded()) {
            continue;
        }
        if (index < scene->_roots.size()) {
            return *scene->_roots[index];
        }
        index -= scene->_roots.size();
    }
    return *State().Kept->_roots.at(index);
}

namespace {

using DrawnKind = Component::DrawnKind;

// Source is a plain pointer, to be used only within the CollectRenderables call that stored it,
// although the list itself is kept between calls.
struct Placed {
    DrawOrder Order;
    const Component* Source;
    DrawnKind Kind;
};

// The renderer's place in the draw order when it has something to draw.
std::optional<DrawOrder> PlaceOf(const Component& component, DrawnKind kind, const GameObject& object,
    const DrawOrder& groups, int position)
{
    auto place = [&](const auto& renderer, bool drawn) -> std::optional<DrawOrder> {
        if (!drawn || !renderer.IsActiveAndEnabled()) {
            return std::nullopt;
        }
        return groups.Then(renderer.SortingLayerName(), renderer.SortingOrder(), object, position);
    };
    // The casts below are unchecked, so a component's _drawnKind has to match its real class.
    switch (kind) {
    case DrawnKind::Sprite: {
        const auto& sprite = static_cast<const SpriteRenderer&>(component);
        return place(sprite, sprite.GetSprite().has_value());
    }
    case DrawnKind::Shape: return place(static_cast<const ShapeRenderer&>(component), true);
    case DrawnKind::Tiles: {
        const auto& tiles = static_cast<const Tilemap&>(component);
        return place(tiles, tiles.Drawn());
    }
    // Sorting groups end up here: they take part in the order but have no picture of their own.
    default: return std::nullopt;
    }
}

// Written over the slot's own fields, so a steady scene keeps each slot's
// picture path without allocating it again.
void PlaceSprite(Renderable& into, const SpriteRenderer& renderer)
{
    // Dereferenced without a check because PlaceOf places a sprite renderer only when its sprite
    // is set.
    const Sprite& sprite = *renderer.GetSprite();
    into.PicturePath.assign(sprite.PicturePath);
    into.Image = sprite.Image;
    into.WorldRect = renderer.WorldRect();
    into.Rotation = renderer.WorldRotation();
    into.Tint = renderer.GetColor();
    into.Material = renderer.Material();
    into.FlipX = renderer.IsMirrored();
    // The slot may have held a shape or a tile map in the last frame, so the fields a sprite does
    // not use are emptied too.
    into.Shapes = {};
    into.Origin = {};
    into.Label = {};
    into.LabelPoint = {};
    into.LabelSize = 0;
}

// The lists of the last frame, kept for their capacity.
struct FrameLists {
    std::vector<Placed> Items;
    std::vector<Renderable> Renderables;
    std::vector<std::uint32_t> Sorted;
};

FrameLists& Lists()
{
    static FrameLists lists;
    return lists;
}

} // namespace

const std::vector<Renderable>& SceneManager::CollectRenderables()
{
    std::vector<Placed>& placed = Lists().Items;
    placed.clear();
    auto groupOf = [](const GameObject& object) -> const SortingGroup* {
        for (const Component* component : object._drawnParts) {
            if (component->_drawnKind == DrawnKind::Group) {
                return static_cast<const SortingGroup*>(component);
            }
        }
        return nullptr;
    };
    DrawOrder::WalkDirect(groupOf, [&placed](GameObject& object, const DrawOrder& groups, int position) {
        const std::size_t first = placed.size();
        for (const Component* component : object._drawnParts) {
            if (auto order = PlaceOf(*component, component->_drawnKind, object, groups, position)) {
                placed.push_back({std::move(*order), component, component->_drawnKind});
            }
        }
        // Sprites, then shapes, then tile maps: each kind in the order it was added.
        if (placed.size() - first > 1) {
            // The comparison uses the numeric order of DrawnKind, so moving its enumerators
            // changes how the parts of one object are layered.
            std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(),
                [](const Placed& a, const Placed& b) { return a.Kind < b.Kind; });
        }
    });
    // Sorted by index: a placed entry is too large to move around cheaply.
    // Equal keys keep the walk's order. A steady scene lists the same entries
    // as the frame before, so that frame's order is tried first: checking it
    // costs a frame far less than sorting again.
    std::vector<std::uint32_t>& sorted = Lists().Sorted;
    // With a new count the old indices no longer fit, so they restart as 0, 1, 2 and so on. With
    // an equal count the old order still holds each valid index once, and at worst has to be
    // sorted again.
    if (sorted.size() != placed.size()) {
        sorted.resize(placed.size());
        std::iota(sorted.begin(), sorted.end(), 0U);
    }
    // Ties are settled by index, which is the position in the walk: if entries 0 and 2 have equal
    // keys, before(0, 2) is true and before(2, 0) is false. std::sort is not stable, so without
    // this, equal entries could swap places.
    auto before = [&placed](std::uint32_t a, std::uint32_t b) {
        if (placed[a].Order.IsBefore(placed[b].Order)) {
            return true;
        }
        return !placed[b].Order.IsBefore(placed[a].Order) && a < b;
    };
    if (!std::is_sorted(sorted.begin(), sorted.end(), before)) {
        std::sort(sorted.begin(), sorted.end(), before);
    }
    std::vector<Renderable>& renderables = Lists().Renderables;
    std::size_t used = 0;
    // Hands out the slots of the last frame before growing the list. The reference holds only
    // until the next call, which may reallocate the vector.
    auto next = [&renderables, &used]() -> Renderable& {
        if (used == renderables.size()) {
            renderables.emplace_back();
        }
        return renderables[used++];
    };
    for (const std::uint32_t index : sorted) {
        const Placed& item = placed[index];
        switch (item.Kind) {
        case DrawnKind::Shape: next() = static_cast<const ShapeRenderer*>(item.Source)->ToRenderable(); break;
        case DrawnKind::Tiles:
            // A map with nothing to show must not reach the renderer as a picture.
            if (Renderable tiles = static_cast<const Tilemap*>(item.Source)->ToRenderable(); !tiles.Shapes.empty()) {
                next() = std::move(tiles);
            }
            break;
        default: PlaceSprite(next(), *static_cast<const SpriteRenderer*>(item.Source)); break;
        }
    }
    // Drops slots left from a fuller frame: after 10 slots last time and 7 used now, 7 remain.
    renderables.resize(used);
    // The next call overwrites this list, so a caller who needs the contents for longer has to
    // copy them.
    return renderables;
}

// The three hooks sit in one composite that the returned Disposable shares, so disposing it ends
// all of them together.
Disposable SceneManager::DriveFrames(Application& application)
{
    auto hooks = std::make_shared<CompositeDisposable>();
    hooks->Add(application.AddHook(FramePhase::Update, [] {
        if (FirstDriveThisFrame(State().UpdatedFrame)) {
            // Fixed steps run ahead of Update, so a scene load requested during one is still
            // carried out in the same frame.
            FixedSteps::Run(FixedSteps::StepsForFrame(Time::DeltaTime()));
            Update();
        }
    }));
    hooks->Add(application.AddHook(FramePhase::LateUpdate, [] {
        if (FirstDriveThisFrame(State().LateUpdatedFrame)) {
            LateUpdate();
        }
    }));
    hooks->Add(application.AddHook(FramePhase::EndOfFrame, [] {
        if (FirstDriveThisFrame(State().EndedFrame)) {
            EndOfFrame();
        }
    }));
    return Disposable([hooks] { hooks->Dispose(); });
}

void SceneManager::FixedUpdate()
{
    // Fixed steps precede Update in a frame, so starts have to be run here too; otherwise a
    // component waiting since the last frame would get FixedUpdate before its start.
    RunPendingStarts();
    ForEachUpdating(Component::FixedUpdateHook, [](Component& component) { component.FixedUpdate(); });
}

void SceneManager::Update()
{
    // Operations come first, so that starts queued while a scene goes live are run before its
    // components get their first Update.
    RunSceneOperations();
    RunPendingStarts();
    ForEachUpdating(Component::FrameUpdateHook, [](Component& component) { component.Update(); });
}

void SceneManager::LateUpdate()
{
    ForEachUpdating(Component::LateUpdateHook, [](Component& component) { component.LateUpdate(); });
}

void SceneManager::EndOfFrame()
{
    auto& queue = State().DestroyQueue;
    // OnDestroy hooks may destroy more; those go in this frame too.
    while (!queue.empty()) {
        // The batch is moved out because DestroyNow can lead to further QueueDestroy calls, and a
        // push_back into the vector being walked could invalidate the loop.
        std::vector<Doomed> batch = std::move(queue);
        queue.clear();
        for (const Doomed& doomed : batch) {
            // A target that is already gone, for instance because it was queued twice, resolves to
            // null and is skipped.
            if (GameObject* object = doomed.Object.Get()) {
                object->DestroyNow();
            } else if (Component* component = doomed.Part.Get()) {
                component->DestroyNow();
            }
        }
    }
}

// Objects are destroyed while their scenes are still listed, so OnDestroy hooks can look scenes
// up. The start and destroy queues are cleared after that, which drops whatever those hooks
// queued.
void SceneManager::Reset()
{
    FixedSteps::Reset();
    SceneState& state = State();
    state.Operations.clear();
    state.Builders.clear();
    for (const auto& scene : state.Scenes) {
        scene->DestroyAllRoots();
    }
    state.Kept->DestroyAllRoots();
    // DestroyAllRoots switched Kept off, but the same scene is used again, so it has to be live
    // for RootObjects to list it.
    state.Kept->_live = true;
    state.Staging->DestroyAllRoots();
    state.Scenes.clear();
    state.AddUntitled();
    state.StartQueue.clear();
    state.DestroyQueue.clear();
    state.UpdatedFrame = -1;
    state.LateUpdatedFrame = -1;
    state.EndedFrame = -1;
    // Cleared a second time for loads and unloads that OnDestroy hooks requested during the
    // teardown above.
    state.Operations.clear();
    state.Updating.clear();
    state.UpdatingStale = false;
}

Scene& SceneManager::StagingScene()
{
    return *State().Staging;
}

void SceneManager::QueueStart(Component& component)
{
    State().StartQueue.emplace_back(&component);
}

void SceneManager::QueueDestroy(GameObject& object)
{
    State().DestroyQueue.push_back({&object, {}});
}

void SceneManager::QueueDestroy(Component& component)
{
    State().DestroyQueue.push_back({{}, &component});
}

// Each join needs one matching LeaveUpdates: RebuildUpdateOrder skips a branch whose
// _updatingBelow is 0, so a wrong count would leave its components without updates or have empty
// branches searched.
void SceneManager::JoinUpdates(Component& component)
{
    component.GetGameObject().AdjustUpdatingBelow(1);
    MarkUpdateOrderStale();
}

// No rebuild is requested, since ForEachUpdating tests _updating on each entry and passes over the
// one that left.
void SceneManager::LeaveUpdates(Component& component)
{
    component.GetGameObject().AdjustUpdatingBelow(-1);
}

void SceneManager::MarkUpdateOrderStale()
{
    State().UpdatingStale = true;
}

void SceneManager::RunSceneOperations()
{
    // Taken out of the state first, so a request made by a builder or a hook goes into the emptied
    // list and waits for the next Update instead of changing the one being walked.
    std::vector<SceneOperation> operations = std::move(State().Operations);
    State().Operations.clear();
    for (SceneOperation& operation : operations) {
        if (operation.Load) {
            RunLoad(operation.Name, operation.Mode, operation.Operation);
        } else {
            RunUnload(operation.Name, operation.Operation);
        }
    }
}

void SceneManager::RunLoad(const std::string& name, LoadSceneMode mode, AsyncOperation operation)
{
    SceneState& state = State();
    auto builder = state.Builders.find(name);
    if (builder == state.Builders.end()) {
        Reject(operation, "Scene '" + name + "' is not registered");
        return;
    }
    // The builder may register scenes while it runs; keep our own copy.
    SceneBuilder build = builder->second;
    std::vector<std::unique_ptr<Scene>> unloading;
    if (mode == LoadSceneMode::Single) {
        // The old scenes leave the list before the new one joins, so while their objects are torn
        // down, name lookups and RootObjects no longer find them.
        unloading = std::move(state.Scenes);
        state.Scenes.clear();
    }
    // The new scene is not live while it is built, so RootObjects and the other root functions
    // pass over it until GoLive.
    state.Scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *state.Scenes.back();
    if (mode == LoadSceneMode::Single) {
        // Active before the old scenes go, so their OnDestroy hooks never see a freed scene.
        state.Active = &scene;
        for (const auto& old : unloading) {
            old->DestroyAllRoots();
        }
        // Frees the old scenes before the build, so that both sets need not be in memory at once.
        unloading.clear();
    }
    try {
        build(scene);
    } catch (...) {
        // A half-built scene goes live as well: after a Single load the old scenes are already
        // gone, and the objects made so far would otherwise never wake.
        scene.GoLive();
        // The builder's own error goes on, so that the caller can tell what failed.
        Log::Write(LogLevel::Error, "Scene '" + name + "' failed to build: " + DescribeException(std::current_exception()));
        operation.Fail(std::current_exception());
        return;
    }
    scene.GoLive();
    operation.Complete();
}

void SceneManager::RunUnload(const std::string& name, AsyncOperation operation)
{
    SceneState& state = State();
    auto found = std::find_if(state.Scenes.begin(), state.Scenes.end(),
        [&name](const auto& scene) { return scene->Name() == name; });
    if (found == state.Scenes.end()) {
        Reject(operation, "Scene '" + name + "' is not loaded");
        return;
    }
    if (state.Scenes.size() == 1) {
        Reject(operation, "Scene '" + name + "' is the only loaded scene and stays");
        return;
    }
    // Out of the list before its objects go, so hooks no longer find it by name; the local pointer
    // keeps it alive until the teardown is done.
    std::unique_ptr<Scene> scene = std::move(*found);
    state.Scenes.erase(found);
    if (state.Active == scene.get()) {
        // Moved on before the teardown, so an OnDestroy hook asking for the active scene gets one
        // that stays.
        state.Active = state.Scenes.front().get();
    }
    scene->DestroyAllRoots();
    operation.Complete();
}

void SceneManager::RunPendingStarts()
{
    // Starts queued from inside RunStart go into the emptied queue and wait for the next call. A
    // component destroyed before its turn resolves to null and is skipped.
    std::vector<Handle<Component>> queue = std::move(State().StartQueue);
    State().StartQueue.clear();
    for (const auto& handle : queue) {
        if (Component* component = handle.Get()) {
            component->RunStart();
        }
    }
}

// Lists components depth first: an object's own in the order they are held, then each child's
// branch in turn, so a parent's updates come before its children's. Branches without updating
// components are not entered.
void SceneManager::RebuildUpdateOrder()
{
    SceneState& state = State();
    state.Updating.clear();
    auto collect = [&state](auto& self, const GameObject& object) -> void {
        for (const auto& component : object._components) {
            if (component->_updating) {
                state.Updating.emplace_back(component.get());
            }
        }
        for (const auto& child : object._children) {
            if (child->_updatingBelow > 0) {
                self(self, *child);
            }
        }
    };
    for (GameObject* root : RootObjects()) {
        if (root->_updatingBelow > 0) {
            collect(collect, *root);
        }
    }
    state.UpdatingStale = false;
}

// Runs one phase in two passes: the first picks the components whose _updateHooks has the phase's
// bit, the second calls the hook on those that are still updating. A component that joins
// meanwhile marks the order stale and is considered from the next phase on.
template <typename Hook>
void SceneManager::ForEachUpdating(std::uint8_t phaseHook, Hook hook)
{
    SceneState& state = State();
    if (state.UpdatingStale) {
        RebuildUpdateOrder();
    }
    // Hooks may add, enable, disable or destroy components: the phase works on
    // the list as it stood when it began and skips what stopped updating.
    std::vector<Handle<Component>> running;
    // Taken off the spare stack rather than borrowed in place, so a phase started by a hook finds
    // another list, or starts with a new one, and leaves this one alone.
    if (!state.SpareRunLists.empty()) {
        running = std::move(state.SpareRunLists.back());
        state.SpareRunLists.pop_back();
    }
    running.reserve(state.Updating.size());
    for (const auto& handle : state.Updating) {
        if (const Component* component = handle.Get(); component != nullptr && component->_updating
            && (component->_updateHooks & phaseHook) != 0) {
            running.push_back(handle);
        }
    }
    for (const auto& handle : running) {
        Component* component = handle.Get();
        if (component != nullptr && component->_updating) {
            hook(*component);
        }
    }
    // Clearing keeps the capacity, so a later phase can usually fill the list without allocating.
    // If a hook throws, this point is not reached and the list is simply freed.
    running.clear();
    State().SpareRunLists.push_back(std::move(running));
}

} // namespace engine
