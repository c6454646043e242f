#pragma once
// A reward tile: an item view over a turning wheel. For a storage upgrade
// ticket it shows the extra storage the ticket would give the player's own
// storage, or that the storage is at its last level.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ItemCountView;
class SpineAnimationController;
struct ItemCount;

class ItemWheel : public engine::Component {
public:
    engine::Handle<ItemCountView> Item;
    engine::Handle<SpineAnimationController> WheelAnimation;
    // Optional: a tile without it always shows the plain count.
    engine::Handle<engine::GameObject> BonusContainer;
    engine::Handle<engine::Text> BonusLabel;

    // The tile on `node`: its "Item" cell, "WheelAnimation", "BonusContainer" and "BonusLabel"; made once.
    static ItemWheel& On(engine::GameObject& node);
    void SetItemCount(const ItemCount& itemCount);
};
