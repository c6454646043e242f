/*
 * Builds the mine panel on its layout: Attach puts MiningPanel on the root and turns each child of
 * "drags" into a button wired to the parts found beneath it by name.
 */
#include "UI/Floating/MiningPanelTemplate.h"

#include "UI/Floating/MiningPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButtonWithAlarm.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The run's input picture follows the finger; the node's own image is its back.
DragItemButtonWithAlarm& AttachMiningDrag(engine::GameObject& node)
{
    auto& button = node.AddComponent<DragItemButtonWithAlarm>();
    button.btn = &node.AddComponent<engine::Button>();
    auto& drag = node.AddComponent<DragItem>();
    button.drag = &drag;
    if (engine::GameObject* view = node.Find("itemCountView")) {
        auto& items = view->AddComponent<ItemCountView>();
        // Without an icon node the dragged element stays unset, and so does the picture of the
        // run's input.
        if (engine::GameObject* icon = view->Find("icon")) {
            items.icon = icon->GetComponent<engine::Image>();
            drag.draggingItem = &engine::RectTransform::Ensure(*icon);
        }
        button.itemCountView = &items;
    }
    button.BoostFreeAlarm = node.Find("BoostFreeAlarm");
    button.BoostAdAlarm = node.Find("BoostAdAlarm");
    return button;
}

} // namespace

void MiningPanelTemplate::Attach(engine::GameObject& root)
{
    root.SetName("MiningPanel");
    auto& panel = root.AddComponent<MiningPanel>();
    if (engine::GameObject* drags = root.Find("drags")) {
        // Child order matters: MiningPanel gives run i to the i-th entry, and each child here
        // takes an entry, even one meant as decoration.
        for (engine::GameObject* node : drags->Children()) {
            panel.drags.emplace_back(&AttachMiningDrag(*node));
        }
    }
}
