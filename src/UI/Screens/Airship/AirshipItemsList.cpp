/*
 * Fills a viewport with a centred row of icons, one for each item the catalogue lists for an
 * entity. Draw takes only the size from the template and builds the icons as new objects. If an
 * input is missing it makes none and returns 0, but still removes the template and resets the
 * scroll where it can.
 */
#include "UI/Screens/Airship/AirshipItemsList.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

int AirshipItemsList::Draw(const std::shared_ptr<Entity>& entity, engine::GameObject* itemTemplate, engine::GameObject* itemsViewport)
{
    int made = 0;
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (entity != nullptr && catalogue != nullptr && itemTemplate != nullptr && itemsViewport != nullptr) {
        const engine::RectTransform& pattern = engine::RectTransform::Ensure(*itemTemplate);
        const engine::Vector2 size = pattern.SizeDelta();
        const std::vector<std::shared_ptr<Item>> items = catalogue->CanGetOnEntity(entity->Id);
        // Centres the row on zero: three items sit at -130, 0 and 130, and a single one at 0. For
        // an empty list the value is not used, as the loop does not run.
        const float left = -ITEM_PITCH * static_cast<float>(items.size() - 1) / 2;
        for (const std::shared_ptr<Item>& item : items) {
            engine::GameObject& copy = engine::GameObject::Create("item" + std::to_string(made), itemsViewport);
            auto& rect = engine::RectTransform::Ensure(copy);
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition({left + ITEM_PITCH * static_cast<float>(made), 0});
            auto& image = copy.AddComponent<engine::Image>();
            IconPlacer::LoadItemImage(&image, *item).Done();
            // The bubble is raised by half the icon's height in whole units, so a height of 95
            // gives 47.
            HintBuilder::ItemDescriptionHintBubble(copy, item)
                .SetPosition(DisplayPosition::TransformGlobal)
                .SetDisplayPivot(0.5f, 0)
                .SetStaticOffset(0, static_cast<float>(static_cast<int>(size.y) / 2));
            ++made;
        }
    }
    if (itemTemplate != nullptr) {
        // The size has been read by now, so the template can go; another Draw needs another
        // template.
        engine::Object::Destroy(itemTemplate);
    }
    if (itemsViewport != nullptr) {
        if (auto* scroll = itemsViewport->GetComponentInParent<ScrollRectController>()) {
            scroll->SnapToPage(0, true, true);
        }
    }
    return made;
}
