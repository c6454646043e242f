/*
 * Turns the party forest window's node tree into a working window: nodes are looked up by name,
 * components are added to them and the parts found go into the components' fields. Build is the
 * way in; it binds the frame and the panels first, then the three views, and gives those views the
 * templates they copy from. The attach functions do the same binding on a template's own nodes.
 * The board comes from the shared forest layout, fed with factories for the party's own game, view
 * and cell classes. A part that is not found mostly stays null in its field, so the components
 * have to expect that.
 */
#include "UI/Screens/Party/Forest/PartyForestWindowLayout.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/Party/Forest/PartyForestBuyToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestFieldCellView.h"
#include "UI/Screens/Party/Forest/PartyForestFreeToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestGame.h"
#include "UI/Screens/Party/Forest/PartyForestGameView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestRealToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/Screens/Party/PartyMiniGameLayout.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The board's top-left corner inside the game view.
constexpr engine::Vector2 PARTY_BOARD_AT{150, -5};

// One look for each of the party's seven cell kinds, kind 1 first.
std::vector<FieldCellType> PartyCellLooks()
{
    const auto look = ForestGameLayout::Look;
    const engine::Color grass{0.38f, 0.72f, 0.3f, 1};
    const engine::Color bush{0.2f, 0.5f, 0.2f, 1};
    const engine::Color wood{0.55f, 0.36f, 0.18f, 1};
    const engine::Color stone{0.58f, 0.58f, 0.6f, 1};
    // party_balk and party_vert_balk share their first two colours and differ only in name and in
    // the third colour, so a change to one of them has to keep the pair distinguishable.
    return {
        look("party_cleared", {0.62f, 0.5f, 0.32f, 1}, {0.68f, 0.56f, 0.37f, 1}, std::nullopt, {}),
        look("party_grass", {0.3f, 0.62f, 0.25f, 1}, grass, std::nullopt, {{0.5f, 0.8f, 0.35f, 1}, {0.3f, 0.62f, 0.25f, 1}}),
        look("party_bush", {0.14f, 0.42f, 0.16f, 1}, bush, engine::Color{0.1f, 0.34f, 0.12f, 1},
            {{0.3f, 0.62f, 0.25f, 1}, {0.08f, 0.28f, 0.1f, 1}, {0.06f, 0.22f, 0.08f, 1}}),
        look("party_balk", {0.62f, 0.5f, 0.32f, 1}, wood, engine::Color{0.45f, 0.28f, 0.12f, 1}, {}),
        look("party_rock", {0.45f, 0.45f, 0.47f, 1}, stone, engine::Color{0.36f, 0.36f, 0.38f, 1}, {}),
        look("party_boulder", {0.45f, 0.45f, 0.47f, 1}, {0.5f, 0.5f, 0.52f, 1}, engine::Color{0.3f, 0.3f, 0.32f, 1}, {}),
        look("party_vert_balk", {0.62f, 0.5f, 0.32f, 1}, wood, engine::Color{0.4f, 0.25f, 0.1f, 1}, {}),
    };
}

// Shared by the three pack kinds, which are all composed from the TOOLS_ITEM panel. It fills the
// fields of their common base, and each attach function adds what its own kind needs.
void BindToolsItem(engine::GameObject& root, PartyForestToolsItem& item)
{
    item.button = WindowLayout::IconButtonAt(root, "button");
    item.toolsImages = WindowLayout::Node(root, "toolsImages");
    // The three lists grow together, so one index means the same slot in each of them. A missing
    // node closes the gap: without "count2", the parts of "count3" land at index 1, not 2.
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* count = WindowLayout::Node(root, "count" + std::to_string(k));
        if (count != nullptr) {
            item.countObjects.push_back(count);
            item.countTexts.push_back(WindowLayout::TextAt(*count, "text").Get());
            item.toolPictures.push_back(WindowLayout::ImageAt(*count, "picture").Get());
        }
    }
    // The anchors are compacted the same way, so the list holds zero to two entries and its size
    // has to be checked before indexing.
    for (const char* anchor : {"twoItem1", "twoItem2"}) {
        if (engine::GameObject* node = WindowLayout::Node(root, anchor)) {
            item.twoItemsPositions.push_back(node);
        }
    }
    item.oneItemPosition = WindowLayout::Node(root, "oneItemPosition");
    item.informer = WindowLayout::Node(root, "informer");
}

void AttachFreeItem(engine::GameObject& root)
{
    auto& item = root.AddComponent<PartyForestFreeToolsItem>();
    BindToolsItem(root, item);
    // The caption is reached through the button, so this has to follow BindToolsItem, which finds
    // the button.
    item.buttonText = item.button != nullptr ? item.button->TextField() : nullptr;
}

void AttachBuyItem(engine::GameObject& root)
{
    BindToolsItem(root, root.AddComponent<PartyForestBuyToolsItem>());
}

void AttachRealItem(engine::GameObject& root)
{
    auto& item = root.AddComponent<PartyForestRealToolsItem>();
    BindToolsItem(root, item);
    // The shared binding knows nothing of this label; only the real item has a field for it.
    item._bestValue = WindowLayout::TextAt(root, "bestValue").Get();
}

void AttachChestPrice(engine::GameObject& root)
{
    auto& view = root.AddComponent<ItemCountNeedView>();
    view.icon = WindowLayout::ImageAt(root, "icon");
    view.count = WindowLayout::TextAt(root, "count");
    view.needCount = WindowLayout::TextAt(root, "needCount");
    view.UseLayoutLooks();
}

void AttachChest(engine::GameObject& root)
{
    auto& chest = root.AddComponent<PartyForestChestView>();
    chest.timeleftDesc = WindowLayout::TextAt(root, "timeleftDesc").Get();
    chest.timeleftText = WindowLayout::TextAt(root, "timeleftText").Get();
    chest.timerPanel = WindowLayout::Node(root, "timerPanel");
    chest.infoBtn = WindowLayout::BasicButtonAt(root, "infoBtn");
    chest.chestSkeleton = WindowLayout::Node(root, "chestSkeleton");
    chest.chestLook = WindowLayout::TextAt(root, "look").Get();
    chest.btnStart = WindowLayout::ButtonAt(root, "btnStart");
    chest.informer = WindowLayout::Node(root, "informer");
    chest.btnSpeedup = WindowLayout::IconButtonAt(root, "btnSpeedup");
    chest.itemsPanel = WindowLayout::Node(root, "itemsPanel");
    if (chest.itemsPanel != nullptr) {
        // A chest priced in two kinds of keys shows the two side by side, centred.
        engine::HorizontalLayoutGroup::AddCentredRow(*chest.itemsPanel, 10);
    }
    chest.btnStartHintArea = WindowLayout::Node(root, "btnStartHintArea");
    // The chest gets a row and a price template instead of finished price cells. AttachChestPrice
    // binds a price's parts, so the names looked up there belong to the price panel and not to the
    // chest's.
    chest.itemTemplate = WindowTemplates::Load(PartyForestWindowLayout::CHEST_PRICE, AttachChestPrice);
}

PartyForestWindowGameView* BuildGameView(engine::GameObject& node)
{
    ForestGameLayout::Parts parts;
    // The shared builder works with the base classes, and these factories decide which class
    // really goes on the node. A party class has to derive from the base it is returned as.
    parts.Game = [](engine::GameObject& object) -> ForestGame& { return object.AddComponent<PartyForestGame>(); };
    parts.View = [](engine::GameObject& object) -> ForestGameView& { return object.AddComponent<PartyForestGameView>(); };
    parts.Cell = [](engine::GameObject& object) -> ForestFieldCellView& {
        return object.AddComponent<PartyForestFieldCellView>();
    };
    parts.Looks = PartyCellLooks();
    parts.BoostCount = 1;
    // A tool starts once it is dragged to the right: left of the board, every
    // cell lies to the right of every tool.
    parts.BoostsLeftOfBoard = true;
    const ForestGameLayout board = ForestGameLayout::Build(node, PARTY_BOARD_AT, parts);
    auto& view = node.AddComponent<PartyForestWindowGameView>();
    view.forestGame = board.Game;
    view.boostPanel = WindowLayout::Node(node, "boostPanel");
    // The side is read back from parts and not written out again, so the board, the boost template
    // and the step between boosts cannot disagree about it.
    view.boostTemplate = ForestGameLayout::BoostTemplate(0, parts.BoostsLeftOfBoard);
    view.boostStep = ForestGameLayout::BoostStep(parts.BoostsLeftOfBoard);
    return &view;
}

} // namespace

// An empty result means that at least one of the three views is missing. The frame, the two panels
// and the flowers counter are bound by then, but gameView, toolsView and keysView have not been
// assigned, so a caller has to check the result before using them.
std::vector<engine::GameObject*> PartyForestWindowLayout::Build(PartyForestWindow& window)
{
    engine::GameObject& root = window.GetGameObject();
    PartyMiniGameLayout::BindFrame(window);
    window.candiesPanel = WindowLayout::Node(root, "candiesPanel");
    window.keysPanel = WindowLayout::Node(root, "keysPanel");
    if (engine::GameObject* flowers = WindowLayout::Node(root, "flowersPanel")) {
        // The counter component has to be attached before the next line can fetch it from the
        // node.
        PartyMiniGameLayout::AttachCounter(*flowers);
        window.flowersPanel = flowers->GetComponent<ItemCountReactiveUserAmount>();
    }
    engine::GameObject* game = WindowLayout::Node(root, "gameView");
    engine::GameObject* tools = WindowLayout::Node(root, "toolsView");
    engine::GameObject* keys = WindowLayout::Node(root, "keysView");
    if (game == nullptr || tools == nullptr || keys == nullptr) {
        return {};
    }
    window.gameView = BuildGameView(*game);
    window.toolsView = Util::GetOrAddComponent<PartyForestToolsView>(tools);
    window.toolsView->itemsContainer = WindowLayout::Node(*tools, "itemsContainer");
    // One panel serves three templates. The attach function passed along decides which component a
    // pack carries, so a change to the panel's nodes affects all three kinds.
    window.toolsView->freeItem = WindowTemplates::Compose(PartyForestWindowLayout::TOOLS_ITEM, AttachFreeItem);
    window.toolsView->buyItem = WindowTemplates::Compose(PartyForestWindowLayout::TOOLS_ITEM, AttachBuyItem);
    window.toolsView->realItem = WindowTemplates::Compose(PartyForestWindowLayout::TOOLS_ITEM, AttachRealItem);
    window.keysView = Util::GetOrAddComponent<PartyForestKeysView>(keys);
    window.keysView->chestsContainer = WindowLayout::Node(*keys, "chestsContainer");
    window.keysView->chestTemplate = WindowTemplates::Load(CHEST_VIEW, AttachChest);
    return {game, tools, keys};
}

// The panel's own counter comes first and the copies follow: a count of 3 gives it and two copies,
// while 0 or 1 still gives the one that is there. Without a panel or a "counter" node the list is
// empty.
std::vector<ItemCountReactiveUserAmount*> PartyForestWindowLayout::Counters(engine::GameObject* panel, std::size_t count)
{
    std::vector<ItemCountReactiveUserAmount*> counters;
    engine::GameObject* first = panel != nullptr ? WindowLayout::Node(*panel, "counter") : nullptr;
    if (first == nullptr) {
        return counters;
    }
    PartyMiniGameLayout::AttachCounter(*first);
    counters.push_back(first->GetComponent<ItemCountReactiveUserAmount>());
    const auto copy = WindowTemplates::Load(COUNTER, PartyMiniGameLayout::AttachCounter);
    // Without the template no copy can be made, and the list stays shorter than count, so callers
    // should go by its size.
    while (copy && counters.size() < count) {
        counters.push_back(copy->Instantiate(panel).GetComponent<ItemCountReactiveUserAmount>());
    }
    // Row moves every child of the panel, so a node in it that is no counter would take up a place
    // as well.
    Row(*panel, 150);
    return counters;
}

// The children are spread around zero. Three of them at a step of 150 start at -150 * 2 / 2 = -150
// and stand at -150, 0 and 150; two stand at -75 and 75. For an empty container the start value is
// meaningless, but the loop never uses it.
void PartyForestWindowLayout::Row(engine::GameObject& container, float step)
{
    const auto children = container.Children();
    const float start = -step * static_cast<float>(children.size() - 1) / 2;
    for (std::size_t k = 0; k < children.size(); ++k) {
        auto& rect = engine::RectTransform::Ensure(*children[k]);
        rect.SetAnchoredPosition({start + step * static_cast<float>(k), 0});
    }
}
