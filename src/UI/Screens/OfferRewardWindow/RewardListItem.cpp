/*
 * Fills one gift line with a count, a picture and a name hint. Bind has to come before
 * SetItemCount, because the count and icon handles are empty until it has searched the line's
 * nodes.
 */
#include "UI/Screens/OfferRewardWindow/RewardListItem.h"

#include "Static/Items/Item.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemNameHint.h"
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

// The count is written before the item is looked up, so an unknown item still shows its number,
// while the icon and hint stay as they were.
RewardListItem& RewardListItem::SetItemCount(const ItemCount& itemCount)
{
    SetCount(std::to_string(itemCount.Count));
    std::shared_ptr<Item> item = itemCount.GetItem();
    if (item == nullptr) {
        return *this;
    }
    SetIcon(*item);
    // A line filled again gets a fresh hint for its new item.
    if (_hint) {
        engine::Object::DestroyImmediate(_hint.Get());
    }
    // The lambda shares ownership of the item, so the hint can be shown long after this call
    // returns.
    _hint = &HintBuilder::SetupOnMouseEnterOrDownHint<ItemNameHint>(
        GetGameObject(), [item](ItemNameHint& hint) { hint.SetData(item); }, nullptr, "ItemNameHint")
                 .SetPosition(DisplayPosition::Mouse)
                 .SetPivotPosition(FixPosition::WidthAndHeight)
                 .SetDisplayOffset(0.8f, 0.6f)
                 .SetDelayHide(true);
    return *this;
}

void RewardListItem::SetCount(const std::string& text)
{
    // The multiplication mark is added here, so callers pass bare digits: a count of 3 arrives as
    // "3" and shows as "x3".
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
