/*
 * Turns a plain layout into a working planting panel by finding nodes by path, adding components
 * to them and storing the links in PlantingPanel's handles. Attach creates the panel first and
 * then passes it to the helpers that fill in the cells, the harvest tool and the page selector.
 * Node names form the contract with the layout: a renamed node is not reported, its link just
 * stays empty. PlantingPanel::OnAwake subscribes to the cells and the tool, so Attach has to
 * finish before it runs.
 */
#include "UI/Floating/PlantingPanelTemplate.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/ControlElements/ToggleSpriteSwapHide.h"
#include "UI/Floating/PlantingItemView.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/HUD/WhereNeedPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace {

// Gives null both when the path leads nowhere and when the node lacks the component, so callers
// can store the result without telling the two apart.
template <class C>
C* ComponentAt(engine::GameObject& root, const std::string& path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? node->GetComponent<C>() : nullptr;
}

engine::Template PlantingPageDot()
{
    // The builder captures nothing, so the template can be kept and run after this function has
    // returned.
    return engine::Template("Panels/Planting/PageDot", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({20, 20});
        root.AddComponent<engine::Image>().SetColor({0.3f, 0.3f, 0.3f, 1});
        root.AddComponent<engine::Toggle>();
        ToggleSpriteSwapHide::MakeOn(root, 10, {1, 0.85f, 0.3f, 1});
    });
}

// A crop or the sickle is carried over the panel's "dropZone", which lies
// under the panel over its field; the field under the finger takes it.
void DragOverZone(engine::GameObject& root, DragItem& drag)
{
    // Without the zone, the drag keeps whatever plane DragItem has by default.
    if (engine::GameObject* zone = root.Find("dropZone")) {
        drag.dragPlaneRect = &engine::RectTransform::Ensure(*zone);
    }
}

// The dragged picture is the crop's icon; the cell's own image stays as its back.
PlantingItemView& AttachCell(engine::GameObject& root, engine::GameObject& node)
{
    auto& cell = node.AddComponent<PlantingItemView>();
    cell.button = &node.AddComponent<engine::Button>();
    cell.imgContent = ComponentAt<engine::Image>(node, "imgContent");
    auto& drag = node.AddComponent<DragItem>();
    // The icon is what moves, not the cell, which is why PlantingPanel can hide the cell's back
    // separately during a drag. A cell without an icon gets no dragging picture.
    drag.draggingItem = cell.imgContent ? &engine::RectTransform::Ensure(cell.imgContent->GetGameObject()) : nullptr;
    DragOverZone(root, drag);
    cell.dragItem = &drag;
    cell.newCultivation = node.Find("newCultivation");
    cell.newCultivationText = ComponentAt<engine::Text>(node, "newCultivation/text");
    cell.amountPanel = node.Find("amountPanel");
    cell.amountText = ComponentAt<engine::Text>(node, "amountPanel/amountText");
    // The delivery marks are optional: without this node, cell.deliveryPanel is not set. The four
    // marks are looked up below the node, not below the cell.
    if (engine::GameObject* delivery = node.Find("deliveryPanel")) {
        auto& marks = delivery->AddComponent<WhereNeedPanel>();
        marks.car = delivery->Find("car");
        marks.train = delivery->Find("train");
        marks.zip = delivery->Find("zip");
        marks.postman = delivery->Find("postman");
        cell.deliveryPanel = &marks;
    }
    return cell;
}

void AttachCollect(engine::GameObject& root, PlantingPanel& panel)
{
    engine::GameObject* node = root.Find("collect");
    // Leaves panel.collect empty, which PlantingPanel checks before it uses the tool.
    if (node == nullptr) {
        return;
    }
    auto& tool = node->AddComponent<DragItemButton>();
    tool.btn = &node->AddComponent<engine::Button>();
    panel.collectIcon = ComponentAt<engine::Image>(*node, "collectIcon");
    auto& drag = node->AddComponent<DragItem>();
    // The same icon receives the field or pond sprite in PlantingPanel::ShowToolSprite, so the
    // carried picture matches the kind of object.
    drag.draggingItem = panel.collectIcon ? &engine::RectTransform::Ensure(panel.collectIcon->GetGameObject()) : nullptr;
    DragOverZone(root, drag);
    tool.drag = &drag;
    panel.collect = &tool;
    panel.collectBack = ComponentAt<engine::Image>(*node, "collectBack");
}

void AttachPages(engine::GameObject& root, PlantingPanel& panel)
{
    engine::GameObject* node = root.Find("_tabPagesSelector");
    // Without a selector, PlantingPanel fills the requested page itself and offers no way to turn
    // pages.
    if (node == nullptr) {
        return;
    }
    auto& pages = node->AddComponent<TabPagesSelectorDynamic>();
    pages.tabSelectorPrefab = PlantingPageDot();
    pages._tabSelectorContainer = ComponentAt<engine::RectTransform>(*node, "dots");
    // The row layout goes on the container because the dots are made from a template and have no
    // positions of their own in the layout.
    if (pages._tabSelectorContainer) {
        engine::HorizontalLayoutGroup::AddCentredRow(pages._tabSelectorContainer->GetGameObject(), 8);
    }
    if (engine::GameObject* next = node->Find("next")) {
        // The plain button is added before BasicButton on the same node, and the selector is given
        // the BasicButton.
        next->AddComponent<engine::Button>();
        pages.ButtonNext = &next->AddComponent<BasicButton>();
    }
    // The selector's body is its own node, the same one PlantingPanel shows and hides through
    // SetPageSelectorShown.
    pages.WholeBody = node;
    panel._tabPagesSelector = &pages;
}

} // namespace

void PlantingPanelTemplate::Attach(engine::GameObject& root)
{
    root.SetName("PlantingPanel");
    auto& panel = root.AddComponent<PlantingPanel>();
    panel.constrains = ComponentAt<engine::RectTransform>(root, "constrains");
    panel.topPanel = root.Find("topPanel");
    panel.botPanel = root.Find("botPanel");
    panel.fieldName = ComponentAt<engine::Text>(root, "topPanel/fieldName");
    panel.fieldLifeTimerText = ComponentAt<engine::Text>(root, "topPanel/fieldLifeTimerText");
    if (engine::GameObject* cells = root.Find("botPanel/dragItems")) {
        // The order of the children becomes the order of the cells: the first child is index 0 in
        // GetDragItem and shows the first crop of each page. The number of children also sets the
        // page size, so adding a cell to the layout changes the paging without a code change.
        for (engine::GameObject* node : cells->Children()) {
            panel.dragItems.emplace_back(&AttachCell(root, *node));
        }
    }
    AttachCollect(root, panel);
    AttachPages(root, panel);
}
