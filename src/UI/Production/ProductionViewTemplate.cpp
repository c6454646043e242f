/*
 * Turns a ready tree of nodes into a working production panel by adding components to nodes found
 * by path and storing them in the view's fields. Each public method picks a view class and, for
 * animal houses, an active slot class; AttachView then wires the parts common to them all. Animal
 * panels get generic cells, a shop button and a boost node on top. A node that is not found leaves
 * its field null or its cell out, and the rest is still built, so the views have to check these
 * fields before use.
 */
#include "UI/Production/ProductionViewTemplate.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/ControlElements/ToggleSpriteSwapHide.h"
#include "UI/General/DragItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/WhereNeedPanel.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/DragItemWithTextAndAction.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionOfferPanel.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionSlotViewActiveDogs.h"
#include "UI/Production/ProductionSlotViewActiveHedgehogs.h"
#include "UI/Production/ProductionSlotViewActiveHive.h"
#include "UI/Production/ProductionSlotViewActiveSquirrels.h"
#include "UI/Production/ProductionView.h"
#include "UI/Production/ProductionViewComp.h"
#include "UI/Production/ProductionViewDogs.h"
#include "UI/Production/ProductionViewHedgehogs.h"
#include "UI/Production/ProductionViewHelicopter.h"
#include "UI/Production/ProductionViewHive.h"
#include "UI/Production/ProductionViewSquirrels.h"
#include "UI/Production/StarsPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace {

// Side of a slot cell, also used as the width of its text.
constexpr float SLOT_CELL_SIZE = 100.0f;

// Looks up a component the tree already has, and gives null both for a missing node and for a node
// without that component.
template <class C>
C* NodeComponent(engine::GameObject& root, const std::string& path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? node->GetComponent<C>() : nullptr;
}

// Unlike NodeComponent, this adds a new component, so calling it twice for one path would add a
// second one.
template <class C>
C* AddAt(engine::GameObject& root, const std::string& path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? &node->AddComponent<C>() : nullptr;
}

// Adds both button parts to a node that has neither yet. The engine button goes on first, the
// order used for the buttons throughout this code.
BasicButton* ButtonAt(engine::GameObject& root, const std::string& path)
{
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    node->AddComponent<engine::Button>();
    return &node->AddComponent<BasicButton>();
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 size)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Ensure(child).SetSizeDelta(size);
    return child;
}

// One cell of the slot row: the contract's picture, or "empty" on a free slot.
engine::Template SlotCell()
{
    // The cell creates its own children instead of finding them by path, so item and textMesh are
    // set in each cell built from it.
    return engine::Template("Panels/Production/SlotInOrder", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({SLOT_CELL_SIZE, SLOT_CELL_SIZE});
        root.AddComponent<engine::Image>().SetColor({0.95f, 0.9f, 0.75f, 1});
        auto& cell = root.AddComponent<ProductionSlotView>();
        cell.item = &Child(root, "item", {80, 80}).AddComponent<engine::Image>();
        auto& text = Child(root, "textMesh", {SLOT_CELL_SIZE, 40}).AddComponent<engine::Text>();
        text.SetFontSize(20);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        cell.textMesh = &text;
    });
}

engine::Template PageDot()
{
    return engine::Template("Panels/Production/PageDot", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({24, 24});
        root.AddComponent<engine::Image>().SetColor({0.3f, 0.3f, 0.3f, 1});
        root.AddComponent<engine::Toggle>();
        ToggleSpriteSwapHide::MakeOn(root, 12, {1, 0.85f, 0.3f, 1});
    });
}

// The view receives a template for the slot cells, not the cells themselves; those are made later,
// when the row is filled.
void AttachSlots(engine::GameObject& root, ProductionView& view)
{
    view.slotInOrderTemplate = SlotCell();
    if (auto* row = NodeComponent<engine::RectTransform>(root, "slotsOrderContainer")) {
        view.slotsOrderContainer = row;
        auto& layout = row->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetSpacing(10);
        // With size control and forced expansion off, the cells keep the size given by SlotCell.
        // At 100 wide with a spacing of 10, neighbours start 110 apart.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
    }
    // The button sits in the same row as the slot cells, which is why ProductionViewDogs moves it
    // to the end after each rebuild.
    if (auto* buyMore = AddAt<ProductionBuyMoreSlotsButton>(root, "slotsOrderContainer/buyMore")) {
        buyMore->btn = ButtonAt(root, "slotsOrderContainer/buyMore");
        if (auto* price = AddAt<ItemCountView>(root, "slotsOrderContainer/buyMore/itemCountView")) {
            price->count = NodeComponent<engine::Text>(root, "slotsOrderContainer/buyMore/itemCountView/count");
            buyMore->itemCountView = price;
        }
        view.buyMore = buyMore;
    }
}

// Active must derive from ProductionSlotViewActive. The fields are filled through that base, so
// one wiring serves all the houses while the node carries the house's own class.
template <class Active>
void AttachActiveSlot(engine::GameObject& root, ProductionView& view)
{
    ProductionSlotViewActive* active = AddAt<Active>(root, "activeSlot");
    if (active == nullptr) {
        return;
    }
    active->timerText = NodeComponent<engine::Text>(root, "activeSlot/timerText");
    active->emptyText = NodeComponent<engine::Text>(root, "activeSlot/emptyText");
    active->contractImage = NodeComponent<engine::Image>(root, "activeSlot/contractImage");
    active->speedupButton = ButtonAt(root, "activeSlot/speedupButton");
    active->speedupButtonBottom = root.Find("activeSlot/speedupButton/bottom");
    active->speedupText = NodeComponent<engine::Text>(root, "activeSlot/speedupButton/bottom/speedupText");
    active->removeButton = ButtonAt(root, "activeSlot/removeButton");
    view.activeSlot = active;
}

// The cell's icon is what follows the pointer; a drop inside the zone succeeds.
DragItem& AddDrag(engine::GameObject& node, engine::Image* icon, engine::RectTransform* zone)
{
    auto& drag = node.AddComponent<DragItem>();
    // Without an icon there is nothing to follow the pointer, and the item stays null.
    drag.draggingItem = icon != nullptr ? &engine::RectTransform::Ensure(icon->GetGameObject()) : nullptr;
    drag.successFinishZone = zone;
    // Makes the drop count by the zone's rectangle and not by a raycast.
    drag.checkIfInsideRectInsteadOfRaycast = true;
    return drag;
}

// Collects the contract cells in node order and sets up the page selector. All cells share one
// drop zone, which is null if the tree has none.
void AttachContracts(engine::GameObject& root, ProductionView& view)
{
    auto* zone = NodeComponent<engine::RectTransform>(root, "dropZone");
    for (int index = 0; index < ProductionViewTemplate::CONTRACTS_PER_PAGE; ++index) {
        // Index 2 gives "contracts/contract2", and the icon and marks are then found below that
        // path.
        const std::string path = "contracts/contract" + std::to_string(index);
        engine::GameObject* node = root.Find(path);
        if (node == nullptr) {
            // A gap in the numbering does not end the search, but it shifts positions: with nodes
            // 0, 1 and 3, contract3 becomes entry 2 of dragContracts.
            continue;
        }
        auto& cell = node->AddComponent<DragItemContract>();
        cell.btn = &node->AddComponent<engine::Button>();
        cell.basicButton = &node->AddComponent<BasicButton>();
        cell.icon = NodeComponent<engine::Image>(root, path + "/icon");
        // The icon field has to be set by now, because AddDrag takes the icon's rectangle as the
        // part that moves.
        cell.drag = &AddDrag(*node, cell.icon.Get(), zone);
        if (auto* marks = AddAt<WhereNeedPanel>(root, path + "/needPanel")) {
            marks->car = root.Find(path + "/needPanel/car");
            marks->train = root.Find(path + "/needPanel/train");
            marks->zip = root.Find(path + "/needPanel/zip");
            marks->postman = root.Find(path + "/needPanel/postman");
        }
        view.dragContracts.emplace_back(&cell);
    }
    if (auto* pages = AddAt<TabPagesSelectorDynamic>(root, "pages")) {
        pages->tabSelectorPrefab = PageDot();
        pages->_tabSelectorContainer = NodeComponent<engine::RectTransform>(root, "pages/dots");
        // The row layout is added only if the dots node exists, since it is built on that node.
        if (pages->_tabSelectorContainer) {
            engine::HorizontalLayoutGroup::AddCentredRow(pages->_tabSelectorContainer->GetGameObject(), 10);
        }
        pages->ButtonNext = ButtonAt(root, "pages/next");
        // The body is the selector's own node, so hiding it hides the dots and the next button
        // too.
        pages->WholeBody = root.Find("pages");
        view.tabPagesSelector = pages;
    }
}

void AttachButtons(engine::GameObject& root, ProductionView& view)
{
    if (engine::GameObject* node = root.Find("StarsView")) {
        node->AddComponent<engine::Button>();
        auto& stars = node->AddComponent<StarsPanelView>();
        for (int index = 0; index < 3; ++index) {
            // A missing star still adds a null entry, unlike a missing contract cell, so entry 2
            // remains star2 even when star1 is absent.
            stars.Stars.emplace_back(NodeComponent<engine::Image>(root, "StarsView/star" + std::to_string(index)));
        }
        view.StarsView = &stars;
    }
    // This is a different node from "boost", which AttachAnimalView stores for the animal panels.
    view.boostButton = ButtonAt(root, "boostButton");
    view.boostAmount = NodeComponent<engine::Text>(root, "boostButton/boostAmount");
    view._boostFreeAlarm = root.Find("boostButton/_boostFreeAlarm");
    view._boostAdAlarm = root.Find("boostButton/_boostAdAlarm");
}

// The extra-slots block and the loader that stands in for it.
void AttachOffer(engine::GameObject& root, ProductionView& view)
{
    if (auto* offer = AddAt<ProductionOfferPanel>(root, "_offerPanel")) {
        // From here paths are relative to the offer's node: "_saleText" is found under
        // "_offerPanel/_saleContainer", not under the panel's root.
        engine::GameObject& node = offer->GetGameObject();
        offer->_title = NodeComponent<engine::Text>(node, "_title");
        offer->_slotsCount = NodeComponent<engine::Text>(node, "_slotsCount");
        offer->_plusContainer = node.Find("_plusContainer");
        offer->_speedUpItemContainer = node.Find("_speedUpItemContainer");
        offer->_speedUpText = NodeComponent<engine::Text>(node, "_speedUpText");
        offer->_oldPrice = NodeComponent<engine::Text>(node, "_oldPrice");
        offer->_saleContainer = node.Find("_saleContainer");
        offer->_saleText = NodeComponent<engine::Text>(node, "_saleContainer/_saleText");
        if (engine::GameObject* buyNode = node.Find("_buyButton")) {
            buyNode->AddComponent<engine::Button>();
            // Built by hand because ButtonAt would add a BasicButton, while this one needs the
            // text and icon fields of ButtonTextIcon.
            auto* buy = &buyNode->AddComponent<ButtonTextIcon>();
            buy->text = NodeComponent<engine::Text>(node, "_buyButton/text");
            buy->icon = NodeComponent<engine::Image>(node, "_buyButton/icon");
            offer->_buyButton = buy;
        }
        view._offerPanel = offer;
    }
    // Found from the root and outside the offer's block, so it is attached even when there is no
    // offer panel.
    view._loader = AddAt<Loader>(root, "_loader");
}

// The view is added first because the steps after it write into its fields. They take it as a
// ProductionView, so each derived view can pass through, and the exact type is returned for
// callers that have more fields to fill.
template <class View, class Active = ProductionSlotViewActive>
View& AttachView(engine::GameObject& root)
{
    auto& view = root.AddComponent<View>();
    AttachSlots(root, view);
    AttachActiveSlot<Active>(root, view);
    AttachContracts(root, view);
    AttachButtons(root, view);
    AttachOffer(root, view);
    return view;
}

// Fills dragItems, whose first entry ProductionViewDogs uses as its buy cell. If item0 is missing,
// the next node found takes that role.
void AttachGenericCells(engine::GameObject& root, ProductionView& view)
{
    auto* zone = NodeComponent<engine::RectTransform>(root, "dropZone");
    for (int index = 0; index < ProductionViewTemplate::GENERIC_CELLS; ++index) {
        const std::string path = "items/item" + std::to_string(index);
        engine::GameObject* node = root.Find(path);
        if (node == nullptr) {
            continue;
        }
        auto& cell = node->AddComponent<DragItemWithTextAndAction>();
        cell.btn = &node->AddComponent<engine::Button>();
        node->AddComponent<BasicButton>();
        cell.icon = NodeComponent<engine::Image>(root, path + "/icon");
        if (auto* count = AddAt<ItemCountView>(root, path + "/itemCountView")) {
            count->count = NodeComponent<engine::Text>(root, path + "/itemCountView/count");
            // A cell that shows a price names its currency beside the count.
            count->icon = NodeComponent<engine::Image>(root, path + "/itemCountView/icon");
            cell.itemCountView = count;
        }
        // Uses the same drop zone as the contract cells.
        cell.drag = &AddDrag(*node, cell.icon.Get(), zone);
        view.dragItems.emplace_back(&cell);
    }
}

// View needs the option1Btn and boost fields, so it has to be ProductionViewDogs or derive from
// it. The common wiring runs first and supplies the view these steps extend.
template <class View, class Active>
void AttachAnimalView(engine::GameObject& root)
{
    View& view = AttachView<View, Active>(root);
    AttachGenericCells(root, view);
    view.option1Btn = ButtonAt(root, "option1Btn");
    // SetupBoost shows or hides this node depending on whether the house can work.
    view.boost = root.Find("boost");
}

} // namespace

void ProductionViewTemplate::Attach(engine::GameObject& root) { AttachView<ProductionView>(root); }

void ProductionViewTemplate::AttachComp(engine::GameObject& root) { AttachView<ProductionViewComp>(root); }

// The view and the active slot class must belong to the same house. Nothing in the templates ties
// them together, so a mixed pair would still compile.
void ProductionViewTemplate::AttachDogs(engine::GameObject& root)
{
    AttachAnimalView<ProductionViewDogs, ProductionSlotViewActiveDogs>(root);
}

void ProductionViewTemplate::AttachHedgehogs(engine::GameObject& root)
{
    AttachAnimalView<ProductionViewHedgehogs, ProductionSlotViewActiveHedgehogs>(root);
}

void ProductionViewTemplate::AttachHive(engine::GameObject& root)
{
    AttachAnimalView<ProductionViewHive, ProductionSlotViewActiveHive>(root);
}

void ProductionViewTemplate::AttachSquirrels(engine::GameObject& root)
{
    AttachAnimalView<ProductionViewSquirrels, ProductionSlotViewActiveSquirrels>(root);
}

// Takes the default active slot and the common contract cells, as only the start of a contract
// differs in this view.
void ProductionViewTemplate::AttachHelicopter(engine::GameObject& root) { AttachView<ProductionViewHelicopter>(root); }
