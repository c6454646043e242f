/*
 * Maps HUD element names to handles and answers where a reward flight should land. Find resolves
 * the handle on each call, and Position prefers a registered landing function to the element's own
 * position.
 */
#include "UI/DropTargets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <utility>

void DropTargets::Register(std::string name, engine::GameObject& element)
{
    _elements[std::move(name)] = engine::Handle<engine::GameObject>(&element);
}

void DropTargets::Register(std::string name, engine::GameObject& element, std::function<engine::Vector3()> landing)
{
    // The name is copied here because the next call moves it away; swapped, the landing would be
    // filed under a moved-from name.
    _landings[name] = std::move(landing);
    Register(std::move(name), element);
}

engine::GameObject* DropTargets::Find(std::string_view name) const
{
    auto found = _elements.find(name);
    return found != _elements.end() ? found->second.Get() : nullptr;
}

engine::Vector3 DropTargets::Position(std::string_view name) const
{
    if (engine::GameObject* element = Find(name)) {
        const auto landing = _landings.find(name);
        return landing != _landings.end() ? landing->second() : element->GetTransform().Position();
    }
    if (engine::GameObject* silo = Find("SiloAndShed")) {
        return silo->GetTransform().Position();
    }
    return {};
}
