#pragma once
// The list of what the airship brings, shared by its purchase and
// not-available windows: one icon with its description hint per item
// obtainable on the airship's building, made from the list's item template,
// which is then removed.

#include <memory>

namespace engine {
class GameObject;
} // namespace engine
class Entity;

class AirshipItemsList {
public:
    static constexpr float ITEM_PITCH = 130;

    // The number of icons made.
    static int Draw(const std::shared_ptr<Entity>& entity, engine::GameObject* itemTemplate, engine::GameObject* itemsViewport);
};
