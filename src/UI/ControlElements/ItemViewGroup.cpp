/*
 * Pairs pictures with items by index, hides the pictures left over and then rebuilds the row's
 * layout.
 */
#include "UI/ControlElements/ItemViewGroup.h"

#include "Static/Items/Item.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void ItemViewGroup::SetContent(const std::vector<std::shared_ptr<Item>>& items)
{
    for (std::size_t i = 0; i < views.size(); ++i) {
        engine::Image* view = views[i].Get();
        if (view == nullptr) {
            continue;
        }
        // A missing picture still uses up its index, so the item at that place is not shown.
        const std::shared_ptr<Item> item = i < items.size() ? items[i] : nullptr;
        view->GetGameObject().SetActive(item != nullptr);
        if (!item) {
            continue;
        }
        IconPlacer::LoadItemImage(view, *item).Done();
        // The callback holds its own shared pointer, which keeps the item alive for as long as the
        // hint may ask for it.
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(view->GetGameObject(),
            [item](ItemProductionHint& hint) { hint.SetData(item); })
            .SetPosition(DisplayPosition::Mouse)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
    // Comes after the loop because switching pictures on or off changes what the layout has to
    // arrange.
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}
