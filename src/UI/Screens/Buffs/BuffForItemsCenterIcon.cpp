/*
 * Shows a set of items as small icons in image slots laid out beforehand. On collects the slots
 * once from the node's children, and Init then fills them in order and hides the rest.
 */
#include "UI/Screens/Buffs/BuffForItemsCenterIcon.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>

BuffForItemsCenterIcon& BuffForItemsCenterIcon::On(engine::GameObject& node)
{
    if (auto* bound = node.GetComponent<BuffForItemsCenterIcon>()) {
        return *bound;
    }
    auto& icon = node.AddComponent<BuffForItemsCenterIcon>();
    if (engine::GameObject* images = WindowLayout::Node(node, "itemsImages")) {
        for (engine::GameObject* child : images->Children()) {
            icon.itemsImages.emplace_back(child->GetComponent<engine::Image>());
        }
    }
    return icon;
}

void BuffForItemsCenterIcon::Init(const std::vector<std::shared_ptr<Item>>& items)
{
    for (std::size_t i = 0; i < itemsImages.size(); ++i) {
        engine::Image* image = itemsImages[i].Get();
        if (image == nullptr) {
            continue;
        }
        // With 3 images and 2 items, the third image is hidden; a null item hides its own slot and
        // the later ones do not move up.
        const bool shown = i < items.size() && items[i] != nullptr;
        image->GetGameObject().SetActive(shown);
        if (shown) {
            // Both handlers are empty, so a failed icon load is dropped and the other slots still
            // load.
            IconPlacer::LoadItemImage(image, *items[i]).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
}
