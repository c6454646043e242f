#pragma once
// The loaded scenes and the per-frame work on their objects. Scenes are built
// by builder functions registered by name; a load or unload asked for during a
// frame happens at the start of the next update phase, never inside the asking
// call. `DriveFrames` hooks FixedUpdate, Update, LateUpdate and EndOfFrame into
// an application's frames; destroys are carried out in EndOfFrame. Each phase visits only
// the components on the update list (started, active and enabled, wanting
// updates and overriding that phase's hook), in hierarchy order, as the list
// stood when the phase began.

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Renderable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <cstddef>
#include <vector>

namespace engine {

class Application;
class Component;
class Disposable;
class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Registering a name again replaces its builder.
    static void RegisterScene(std::string name, SceneBuilder builder);
    // Single unloads every loaded scene first (objects kept across loads stay)
    // and makes the new scene active; Additive adds it beside the others. A name
    // without a builder rejects.
    static AsyncOperation LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the objects of the first loaded scene of that name. Unloading an
    // unknown scene or the only loaded one rejects.
    static AsyncOperation UnloadScene(std::string name);

    // Where new root objects go.
    static Scene& GetActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    // In load order; the scene of kept objects is not among them.
    static std::vector<Scene*> LoadedScenes();

    // Keeps the object's root, with its subtree, across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // The root objects of all live scenes in hierarchy order: loaded scenes in
    // load order, then the objects kept across loads.
    static std::vector<GameObject*> RootObjects();
    // Where a root object stands in RootObjects(), found without building it.
    static std::size_t RootIndex(const GameObject& root);
    // RootObjects() one by one, for walks of every frame that build no list.
    static std::size_t RootCount();
    static GameObject& RootAt(std::size_t index);

    // What to draw this frame, back to front: enabled sprite renderers with a
    // sprite, shapes and drawn tile maps on objects active in the hierarchy.
    // The next call rebuilds the list in place, so a steady scene lists its
    // frames without allocating.
    static const std::vector<Renderable>& CollectRenderables();

    // Runs the four phases below in every frame of the application until the
    // returned handle is disposed: FixedUpdate as many times as the frame's
    // scaled time covers fixed steps (FixedSteps), then Update, in its update
    // phase; LateUpdate and EndOfFrame in theirs. However many drivers hook
    // one application, each phase runs once a frame while any of them lasts.
    static Disposable DriveFrames(Application& application);

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void EndOfFrame();

    // Destroys every object and scene without waiting for a frame, forgets the
    // registered builders and starts over with one empty active scene.
    static void Reset();

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class Template;

    struct SceneState;
    static SceneState& State();

    // Where templates are built before they are placed: never live.
    static Scene& StagingScene();
    static void QueueStart(Component& component);
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void JoinUpdates(Component& component);
    static void LeaveUpdates(Component& component);
    // An object with updating components moved in the hierarchy.
    static void MarkUpdateOrderStale();

    static void RunSceneOperations();
    static void RunPendingStarts();
    static void RunLoad(const std::string& name, LoadSceneMode mode, AsyncOperation operation);
    static void RunUnload(const std::string& name, AsyncOperation operation);
    static void RebuildUpdateOrder();
    template <typename Hook>
    static void ForEachUpdating(std::uint8_t phaseHook, Hook hook);
};

} // namespace engine
