#pragma once
// A template: a named builder that creates an object's subtree and
// components. Each Instantiate makes a fresh copy; its components wake only
// once the whole copy is built and placed.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Template {
public:
    // Fills `root` (named after the last part of the path) with its components
    // and children, made with GameObject::Create(name, &root) and below.
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string path, Builder builder);

    const std::string& Path() const { return _path; }

    // A new copy under `parent` with its own local values, or a root of the
    // active scene for a null parent. A builder's exception destroys the
    // half-built copy and goes on to the caller.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string _path;
    std::shared_ptr<const Builder> _builder;
};

} // namespace engine
