#pragma once
// A hint with an entity given as a reward: its name, its description and its
// icon. A refill replaces the icon built before.

#include "UI/Hints/EntityIconSlot.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class Entity;

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class HintEntityReward : public HintGeneric<std::shared_ptr<Entity>> {
public:
    engine::Handle<engine::Text> entityName;
    engine::Handle<engine::Text> entityDesc;
    engine::Handle<engine::RectTransform> iconPlace;

    void SetData(std::shared_ptr<Entity> data) override;

    engine::GameObject* Icon() const { return _icon.Icon(); }

private:
    EntityIconSlot _icon;
};
