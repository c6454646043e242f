#pragma once
// The look of one forest cell type: its three ground layers and one picture
// per HP overlay of a cell view, in the cell view's order.

#include "engine/scene/Sprite.h"

#include <optional>
#include <vector>

struct FieldCellType {
    std::optional<engine::Sprite> FrontSprite;
    std::optional<engine::Sprite> MiddleSprite;
    std::optional<engine::Sprite> BackSprite;
    std::vector<std::optional<engine::Sprite>> HpSprites;
};
