/*
 * Draws one dropped item: Awake finds the child nodes by name, then Init fills them with the icon,
 * the styled count and, where the view has a field for it, the description.
 */
#include "UI/Screens/Bank/BankDropItem.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string BankDropItem::CountText(ItemCountStyle style, int count)
{
    const std::string digits = std::to_string(count);
    switch (style) {
    case ItemCountStyle::X:
        return "x" + digits;
    case ItemCountStyle::PLUS:
        return "+" + digits;
    case ItemCountStyle::COMMON:
        break;
    }
    return digits;
}

void BankDropItem::Awake()
{
    engine::GameObject& root = GetGameObject();
    bankDropItemImage = WindowLayout::ImageAt(root, "bankDropItemImage");
    bankDropItemCountField = WindowLayout::TextAt(root, "bankDropItemCountField");
    bankDropItemDescField = WindowLayout::TextAt(root, "bankDropItemDescField");
}

// The count style has to be set before this runs, since the text is built here. An item that can't
// be resolved leaves icon and description as they were, but the count is still written: 5 in style
// X gives "x5".
void BankDropItem::Init(const ItemCount& itemCount)
{
    Shown = itemCount;
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (engine::Image* image = bankDropItemImage.Get(); image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    WindowLayout::SetText(bankDropItemCountField, CountText(_itemCountStyle, itemCount.Count));
    if (bankDropItemDescField && item != nullptr) {
        WindowLayout::SetText(bankDropItemDescField, item->GetDescNeedFor());
    }
}
