#pragma once
// The item-description bubbles of the flower window's day panel: shown above
// the tapped object, centred on it.

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
} // namespace engine
class HintDisplayBase;
class Item;

class OfferFlowersHints {
public:
    OfferFlowersHints() = delete;

    // A tap hint for the item on `target`, offset up by half the target's height.
    static engine::Handle<HintDisplayBase> AttachItemBubble(engine::GameObject& target, std::shared_ptr<Item> item);
    static void HideIfOpen(HintDisplayBase* hint);
};
