/*
 * Owns a scene's root objects and switches the whole set on and off. GoLive and DestroyAllRoots
 * walk handles from RootHandles instead of the owning list, because hooks run on the way can add
 * or remove roots.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name)
{
    return GameObject::CreateIn(_roots, *this, nullptr, std::move(name));
}

std::vector<Handle<GameObject>> Scene::RootHandles() const
{
    std::vector<Handle<GameObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.emplace_back(root.get());
    }
    return roots;
}

void Scene::GoLive()
{
    // Set before the walk, so objects refreshed below already find the scene loaded.
    _live = true;
    for (const auto& root : RootHandles()) {
        if (GameObject* object = root.Get()) {
            object->RefreshActiveState();
        }
    }
}

void Scene::DestroyAllRoots()
{
    // Objects made by OnDestroy hooks while the scene goes away never wake and go with it.
    _live = false;
    for (const auto& root : RootHandles()) {
        if (GameObject* object = root.Get()) {
            object->DestroyNow();
        }
    }
    // Frees the roots still listed, including those created after the handles were taken.
    _roots.clear();
}

} // namespace engine
