/*
 * Builds each copy in the staging scene, then moves the finished tree to the parent's scene or the
 * active one. Copies of a Template share one const builder.
 */
#include "engine/scene/Template.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace engine {

namespace {

std::string LastSegment(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

Template::Template(std::string path, Builder builder)
    : _path(std::move(path)), _builder(std::make_shared<const Builder>(std::move(builder)))
{
}

GameObject& Template::Instantiate(GameObject* parent) const
{
    GameObject& root = SceneManager::StagingScene().CreateGameObject(LastSegment(_path));
    // Turns null if the builder destroys the root, which the plain reference could not show;
    // checked before the root is touched again.
    Handle<GameObject> built(&root);
    try {
        (*_builder)(root);
    } catch (...) {
        Object::DestroyImmediate(built.Get());
        throw;
    }
    if (!built) {
        throw std::logic_error("The builder of template '" + _path + "' destroyed its own root");
    }
    root.MoveTo(parent != nullptr ? *parent->GetScene() : SceneManager::GetActiveScene(), parent);
    return root;
}

} // namespace engine
