#pragma once
// A group of item slots of an offer window, with the group's own wheel
// animation behind them.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class ItemCountView;
class SpineAnimationController;

class Items3Group : public engine::Component {
public:
    std::vector<engine::Handle<ItemCountView>> Items;
    engine::Handle<SpineAnimationController> WheelAnimation;

    // The group on `node`: each child of its "Items" is a slot.
    static Items3Group& On(engine::GameObject& node);
};
