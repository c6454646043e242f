#pragma once
// A hint with an entity's name.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class Entity;

namespace engine {
class Text;
} // namespace engine

class EntityNameHint : public HintGeneric<std::shared_ptr<Entity>> {
public:
    engine::Handle<engine::Text> text;

    void SetData(std::shared_ptr<Entity> data) override;
};
