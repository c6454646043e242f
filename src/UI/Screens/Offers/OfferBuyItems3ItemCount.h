#pragma once
// One item slot of a pack block: its count and its icon.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class OfferBuyItems3ItemCount : public engine::Component {
public:
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Image> Icon;

    // The slot on `node`, its "Count" and "Icon" children.
    static OfferBuyItems3ItemCount& On(engine::GameObject& node);
};
