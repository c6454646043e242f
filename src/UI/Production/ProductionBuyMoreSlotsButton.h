#pragma once
// The buy-next-slot button at the end of a production panel's slot row:
// shown with the next slot's price; the first tap floats a text, a second
// tap within the confirmation window buys.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

class BasicButton;
class ItemCountView;
class ProductionViewBase;

class ProductionBuyMoreSlotsButton : public engine::Component {
public:
    // Set on the template.
    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<BasicButton> btn;

    // No price hides the button.
    void Init(const std::optional<ItemCount>& price, ProductionViewBase* view);
};
