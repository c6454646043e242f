#pragma once
// The item views of a mini-game reward holder: the holder's first view shows
// the first item and copies of the item view template show the rest, side by
// side around the holder's centre.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Handle.h"

#include <vector>

class ItemCountView;

namespace engine {
class GameObject;
} // namespace engine

class MiniGameItemViews {
public:
    static constexpr const char* VIEW_TEMPLATE_PATH = "Windows/MiniGameRewardItemView";
    static constexpr float STEP = 130;

    MiniGameItemViews() = delete;

    // One view per item, in order; the holder's views beyond the items are hidden.
    static std::vector<engine::Handle<ItemCountView>> Draw(engine::GameObject& holder, const std::vector<ItemCount>& items);
};
