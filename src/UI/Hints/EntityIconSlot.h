#pragma once
// The entity icon a hint builds inside a place of its own: a new build drops
// the icon built before, and an icon that arrives after a newer build was
// asked for is dropped instead of shown beside it.

#include "engine/scene/Handle.h"

class Entity;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class EntityIconSlot {
public:
    // The entity's icon in state 1 with a border of 5.
    void Build(engine::RectTransform& place, const Entity& entity);
    void Clear();
    engine::GameObject* Icon() const { return _icon.Get(); }

private:
    engine::Handle<engine::GameObject> _icon;
    int _builds = 0;
};
