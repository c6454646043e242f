/*
 * Fills an icon-and-text label: At fetches the label component from a named node or adds it, and
 * SetBankMainItem writes the icon and text, with ShowItem as a shortcut for an item and its count.
 */
#include "UI/Screens/Bank/BankMainItem.h"

#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

BankMainItem* BankMainItem::At(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    BankMainItem* label = node->GetComponent<BankMainItem>();
    return label != nullptr ? label : &node->AddComponent<BankMainItem>();
}

void BankMainItem::Awake()
{
    mainItemImage = WindowLayout::ImageAt(GetGameObject(), "mainItemImage");
    mainItemCountField = WindowLayout::TextAt(GetGameObject(), "mainItemCountField");
}

void BankMainItem::SetBankMainItem(const Item* item, const std::string& currency)
{
    if (engine::Image* image = mainItemImage.Get()) {
        // Text without an icon, as for a store price. The layout element is reused if the node has
        // one, so repeated calls don't add a second.
        if (item == nullptr) {
            engine::GameObject& node = image->GetGameObject();
            auto* element = node.GetComponent<engine::LayoutElement>();
            (element != nullptr ? *element : node.AddComponent<engine::LayoutElement>()).SetIgnoreLayout(true);
            node.SetActive(false);
        } else {
            IconPlacer::LoadItemImage(image, *item).Done();
        }
    }
    WindowLayout::SetText(mainItemCountField, currency);
}

void BankMainItem::ShowItem(const ItemCount& itemCount)
{
    // Held here so that the raw pointer passed on stays valid through the call; without an item
    // the icon is hidden and the count still written.
    const std::shared_ptr<Item> item = itemCount.GetItem();
    SetBankMainItem(item.get(), std::to_string(itemCount.Count));
}
