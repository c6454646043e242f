#pragma once
// One prize of the marathon chest: its picture (the entity's icon when the
// item stands for an entity of the catalogue) and its count.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/EntityIconSlot.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

class Marathon2ChestHint : public HintGeneric<std::optional<ItemCount>> {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Text> count;

    void SetData(std::optional<ItemCount> data) override;

private:
    void ShowPicture(const ItemCount& shown);

    EntityIconSlot _icon;
};
