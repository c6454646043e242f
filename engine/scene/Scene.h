#pragma once
// A loaded scene: a named set of root objects. Scenes are made and ended by the
// SceneManager; while a scene is being built its objects are not yet active, so
// their components wake only once the whole scene exists.

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    // True once built and until unloaded.
    bool IsLoaded() const { return _live; }

    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

    // A new active root object of this scene.
    GameObject& CreateGameObject(std::string name);

private:
    friend class GameObject;
    friend class SceneManager;

    // Wakes the objects of a scene that has just been built.
    void GoLive();
    void DestroyAllRoots();
    std::vector<Handle<GameObject>> RootHandles() const;

    std::string _name;
    bool _live = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
