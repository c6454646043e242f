#pragma once
// A row of small marks beside an item telling which open orders ask for it:
// the car orders, the train, the airship and the second estate's postman.
// Production views, the planting list's delivery slot and market slots call
// UpdateVisual whenever they show an item.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class Item;

class WhereNeedPanel : public engine::Component {
public:
    // Set on the template.
    engine::Handle<engine::GameObject> car, train, zip, copter, postman;

    // No item hides the panel; otherwise it shows when some mark does.
    void UpdateVisual(const Item* item);
};
