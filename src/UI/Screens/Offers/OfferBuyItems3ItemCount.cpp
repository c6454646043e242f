/*
 * Binds a pack slot's count text and icon to a scene node; a node that already has the component
 * gets that one back, without a second lookup.
 */
#include "UI/Screens/Offers/OfferBuyItems3ItemCount.h"

#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

OfferBuyItems3ItemCount& OfferBuyItems3ItemCount::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OfferBuyItems3ItemCount>()) {
        return *existing;
    }
    auto& slot = node.AddComponent<OfferBuyItems3ItemCount>();
    slot.Count = TrainLayout::Text(node, "Count");
    slot.Icon = TrainLayout::Image(node, "Icon");
    return slot;
}
