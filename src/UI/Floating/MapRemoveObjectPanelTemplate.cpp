#include "UI/Floating/MapRemoveObjectPanelTemplate.h"

#include "UI/Floating/MapRemoveObjectPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

template <class C>
C* RemovePanelPart(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? node->GetComponent<C>() : nullptr;
}

ItemCountView* RemovePanelCountView(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<ItemCountView>();
    view.icon = RemovePanelPart<engine::Image>(*node, "icon");
    view.count = RemovePanelPart<engine::Text>(*node, "count");
    return &view;
}

// The node's own "icon" is its dragging element: a dragged element goes back
// as the first of its siblings, which for the node itself would put it under
// the panel's background, out of reach of taps.
engine::RectTransform* RemovePanelDraggedIcon(engine::GameObject& node)
{
    engine::GameObject* icon = node.Find("icon");
    return icon != nullptr ? &engine::RectTransform::Ensure(*icon) : nullptr;
}

// The obstacle lies under the panel: a drop anywhere on the "dropZone" below
// it counts, by place rather than by what the pointer is over (the zone draws
// nothing). The dragged icon is carried over the zone, whose middle a
// tutorial's finger points at.
void DropOntoTheObstacle(DragItem& drag, engine::GameObject& root)
{
    if (engine::GameObject* zone = root.Find("dropZone")) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*zone);
        drag.dragPlaneRect = &rect;
        drag.successFinishZone = &rect;
        drag.checkIfInsideRectInsteadOfRaycast = true;
    }
}

// A drop on the obstacle or a tap.
DragItemButton* RemovePanelDragButton(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& button = node->AddComponent<DragItemButton>();
    button.btn = &node->AddComponent<engine::Button>();
    auto& drag = node->AddComponent<DragItem>();
    drag.draggingItem = RemovePanelDraggedIcon(*node);
    DropOntoTheObstacle(drag, root);
    button.drag = &drag;
    button.itemCountView = RemovePanelCountView(*node, "itemCountView");
    return &button;
}

} // namespace

void MapRemoveObjectPanelTemplate::Attach(engine::GameObject& root)
{
    root.SetName("MapRemoveObjectPanel");
    auto& panel = root.AddComponent<MapRemoveObjectPanel>();
    if (engine::GameObject* tool = root.Find("dragItem")) {
        auto& drag = tool->AddComponent<DragItem>();
        drag.draggingItem = RemovePanelDraggedIcon(*tool);
        DropOntoTheObstacle(drag, root);
        panel.dragItem = &drag;
        panel.btn = &tool->AddComponent<engine::Button>();
    }
    panel.icon = RemovePanelPart<engine::Image>(root, "dragItem/icon");
    panel.countText = RemovePanelPart<engine::Text>(root, "countParent/countText");
    if (engine::GameObject* parent = root.Find("countParent")) {
        panel.countParent = &engine::RectTransform::Ensure(*parent);
    }
    panel.dragEnergy = RemovePanelDragButton(root, "dragEnergy");
    panel.realRemoveEnergy = RemovePanelCountView(root, "realRemoveEnergy");
    panel.removeAd = RemovePanelDragButton(root, "removeAd");
}
