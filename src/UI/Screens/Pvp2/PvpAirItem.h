#pragma once
// One row on board the contest airship: the order's wanted item with the count
// loaded and its plus and minus, and the order's score per item.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ItemCountViewWithButton;

class PvpAirItem : public engine::Component {
public:
    // The row on that node, made once from its children "airship" and "starcount"; null without the node.
    static PvpAirItem* On(engine::GameObject* node);

    // The row's load.
    int Count() const;

    engine::Handle<ItemCountViewWithButton> airship;
    engine::Handle<engine::Text> starcount;
};
