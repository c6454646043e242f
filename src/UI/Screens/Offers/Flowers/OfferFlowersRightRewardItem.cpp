/*
 * Shows one reward's icon and count and ties a description bubble to the icon. SetItemCount may be
 * called again for another reward, and the slot is then reused.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersRightRewardItem.h"

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersHints.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void OfferFlowersRightRewardItem::Awake()
{
    Icon = WindowLayout::ImageAt(GetGameObject(), "Icon");
    Count = WindowLayout::TextAt(GetGameObject(), "Count");
}

void OfferFlowersRightRewardItem::SetItemCount(const ItemCount& itemCount)
{
    const auto item = itemCount.GetItem();
    if (Icon && item != nullptr) {
        IconPlacer::LoadItemImage(Icon.Get(), *item).Done();
    }
    WindowLayout::SetText(Count, "x" + std::to_string(itemCount.Count));
    // The open bubble is closed before _hint is replaced below; afterwards this slot would no
    // longer hold a handle to it.
    OfferFlowersHints::HideIfOpen(_hint.Get());
    if (Icon && item != nullptr) {
        _hint = OfferFlowersHints::AttachItemBubble(Icon->GetGameObject(), item);
    }
}
