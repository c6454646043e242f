/*
 * Attaches item-description bubbles to UI objects and closes one that is showing.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersHints.h"

#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

engine::Handle<HintDisplayBase> OfferFlowersHints::AttachItemBubble(engine::GameObject& target, std::shared_ptr<Item> item)
{
    // The height is cut to a whole number and then halved as an integer: a target 85 high gives an
    // offset of 42.
    const int halfHeight = static_cast<int>(engine::RectTransform::Ensure(target).Size().y) / 2;
    HintDisplayBase& hint = HintBuilder::ItemDescriptionHintBubble(target, std::move(item))
                                .SetPosition(DisplayPosition::TransformGlobal)
                                .SetDisplayPivot(0.5f, 0)
                                .SetStaticOffset(0, static_cast<float>(halfHeight));
    return engine::Handle<HintDisplayBase>(&hint);
}

void OfferFlowersHints::HideIfOpen(HintDisplayBase* hint)
{
    // A null or already hidden hint is left alone, so callers can pass an empty handle's pointer.
    if (hint != nullptr && hint->ShowHint.Value()) {
        hint->ShowHint.SetValue(false);
    }
}
