// The storage window's fields found by name in its templates: the window
// ("Windows/StorageWindow"), a cell ("Windows/StorageSlotView") and the two
// tab views ("Windows/StorageActiveTab", "Windows/StorageInactiveTab").

#include "UI/Screens/Storage/StorageWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Storage/StorageSlotView.h"
#include "UI/Screens/Storage/StorageTabView.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

// Used for the grid's cells and also for the rows built in AttachStorageRow, so the two always
// agree in size.
constexpr engine::Vector2 STORAGE_CELL_SIZE{170, 190};
constexpr engine::Vector2 STORAGE_CELL_SPACING{12, 12};
// Three rows need 3 * 190 + 2 * 12 = 594 units of height, so a change to the count or to the cell
// size has to be matched by the scroll area in the layout.
constexpr int STORAGE_CELL_ROWS = 3;

// Runs on the root of a cell made from the cell template. The names are looked up from that root,
// so renaming a node in the layout must be matched here.
void AttachStorageCell(engine::GameObject& root)
{
    auto& cell = root.AddComponent<StorageSlotView>();
    cell.image = HudContent::ComponentAt<engine::Image>(&root, "image");
    cell.count = HudContent::ComponentAt<engine::Text>(&root, "count");
    cell._expExchangeImage = root.Find("expExchangeImage");
}

// Builds a row entirely in code, without a layout of its own. The root and its "container" child
// get the same size, and the child is what the row exposes as its container.
void AttachStorageRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta(STORAGE_CELL_SIZE);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform::Ensure(place).SetSizeDelta(STORAGE_CELL_SIZE);
    row.container = &engine::RectTransform::Ensure(place);
}

// Serves the active and the inactive tab alike, so both layouts need a "content" node with an
// "image" under it. The "content" node is the tab's button.
void AttachStorageTab(engine::GameObject& root)
{
    HudContent::AddAwake<StorageTabView>(&root, [](StorageTabView& view, engine::GameObject& node) {
        view.image = HudContent::ComponentAt<engine::Image>(&node, "content/image");
        view.btn = HudContent::WidgetAt<BasicButton>(node, "content");
    });
}

// Turns a bare scroll node into a sideways scrolling list. If the node or its "scrollContent"
// child is absent, it returns null before adding any component.
ScrollViewAdvanced* AddStorageList(engine::GameObject* scrollNode)
{
    engine::GameObject* contentNode = scrollNode != nullptr ? scrollNode->Find("scrollContent") : nullptr;
    if (contentNode == nullptr) {
        return nullptr;
    }
    engine::RectTransform& content = engine::RectTransform::Ensure(*contentNode);
    auto& grid = contentNode->AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(STORAGE_CELL_SIZE);
    grid.SetSpacing(STORAGE_CELL_SPACING);
    // Cells fill a column from one end to the other before the next column starts. With three
    // rows, cells 1 to 3 form the first column and cell 4 opens the second.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(STORAGE_CELL_ROWS);
    // The content widens with its columns, which gives the scroll area something to move. Seven
    // cells make three columns, 3 * 170 + 2 * 12 = 534 units wide.
    contentNode->AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& rect = scrollNode->AddComponent<engine::ScrollRect>();
    rect.SetContent(&content);
    rect.SetVertical(false);
    auto& list = scrollNode->AddComponent<ScrollViewAdvanced>();
    list.scrollContent = &content;
    // The list gets two templates: the outer row built by AttachStorageRow and the visible cell
    // loaded from its layout. Both must be set here, as nothing else in this function supplies
    // them.
    list.rowTemplate = engine::Template("StorageCellRow", AttachStorageRow);
    list.contentTemplate = WindowTemplates::Load("Windows/StorageSlotView", AttachStorageCell);
    return &list;
}

// Null means that the node itself is missing. A node without a button gets one, while an existing
// button is reused, so calling this twice for one name does not stack a second component on it.
BasicButton* StorageButtonAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = Util::FindInChildrenRecursively(&root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetComponent<BasicButton>();
    return button != nullptr ? button : &node->AddComponent<BasicButton>();
}

} // namespace

// The window controller moves the layout under its own content node, so the nodes are searched for.
void StorageWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    const auto find = [&root](std::string_view name) { return Util::FindInChildrenRecursively(&root, name); };
    // A missing node yields an empty handle, so a layout without one of these texts still binds
    // the rest.
    const auto text = [&find](std::string_view name) {
        engine::GameObject* node = find(name);
        return node != nullptr ? engine::Handle<engine::Text>(node->GetComponent<engine::Text>()) : engine::Handle<engine::Text>();
    };
    title = text("title");
    capacity = text("capacity");
    capacityContainer = find("capacityContainer");
    capacityBig = text("capacityBig");
    capacityBigContainer = find("capacityBigContainer");
    scrollViewAdvanced = AddStorageList(find("scrollViewAdvanced"));
    buttonUpgrade = StorageButtonAt(root, "buttonUpgrade");
    // The label is looked up from the button's own node and not from the root, because "text" is
    // too general a name to search for across the whole window. Without the button the handle
    // stays empty.
    buttonUpgradeText = buttonUpgrade.Get() != nullptr ? HudContent::ComponentAt<engine::Text>(&buttonUpgrade->GetGameObject(), "text")
                                                       : engine::Handle<engine::Text>();
    scrollLeft = StorageButtonAt(root, "scrollLeft");
    scrollRight = StorageButtonAt(root, "scrollRight");
    activeTabsContainer = find("activeTabsContainer");
    inactiveTabsContainer = find("inactiveTabsContainer");
    // Both tab columns get the same layout, and a container the layout lacks is skipped. The
    // vertical gap equals that between the cells, 12 units.
    for (engine::GameObject* tabs : {activeTabsContainer, inactiveTabsContainer}) {
        if (tabs != nullptr) {
            // The tabs stand in a column beside the goods, each its own height.
            auto& column = tabs->AddComponent<engine::VerticalLayoutGroup>();
            column.SetSpacing(STORAGE_CELL_SPACING.y);
            column.SetChildForceExpandHeight(false);
            column.SetChildControlHeight(false);
        }
    }
    // The two tab templates differ only in their layout; the same function attaches the view to
    // both.
    activeTabPf = WindowTemplates::Load("Windows/StorageActiveTab", AttachStorageTab);
    inactiveTabPf = WindowTemplates::Load("Windows/StorageInactiveTab", AttachStorageTab);
    if (engine::GameObject* node = find("skinImage")) {
        skinImage = node->GetComponent<engine::Image>();
    }
    clockIcon = find("clockIcon");
    bonus = text("bonus");
    timer = text("timer");
    if (BasicButton* close = StorageButtonAt(root, "btnClose")) {
        // The handler captures the window, so its subscription is kept in _subscriptions with the
        // window instead of being left loose.
        _subscriptions.Add(close->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
}
