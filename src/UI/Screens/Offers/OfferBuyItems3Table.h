#pragma once
// The price table a vendor holds: the price, the crossed-out old price and
// the attachment that keeps the table on the vendor's hand.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class BoneFollower;
class Text;
} // namespace engine

class OfferBuyItems3Table : public engine::Component {
public:
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Text> OldPrice;
    engine::Handle<engine::BoneFollower> BoneFollower;

    // The table on `node`, its "Price" and "OldPrice" children and a bone follower of its own.
    static OfferBuyItems3Table& On(engine::GameObject& node);
};
