#include "UI/Screens/OfferRewardWindow/RewardListItem.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardListItem::Bind()
{
    count = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), "count");
    icon = Utils::GetChildComponentByName<engine::Image>(GetGameObject(), "icon");
}

RewardListItem& RewardListItem::SetItemCount(const ItemCount& itemCount)
{
    SetCount(std::to_string(itemCount.Count));
    if (std::shared_ptr<Item> item = itemCount.GetItem()) {
        SetIcon(*item);
    }
    return *this;
}

void RewardListItem::SetCount(const std::string& text)
{
    if (count) {
        count->SetText("x" + text);
    }
}

void RewardListItem::SetIcon(const Item& item)
{
    if (icon) {
        IconPlacer::LoadItemImage(icon.Get(), item).Done();
    }
}
