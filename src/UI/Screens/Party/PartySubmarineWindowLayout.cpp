/*
 * Finds the lobby's nodes by name, adds the components that run them and fills the pointers of the
 * window and its three views. Build is the way in: it binds the frame and the counters, then hands
 * each view's node to its Bind function. The Attach functions of this file are given to templates,
 * to fit out upgrade items, fuel entries, prices and store cells. AddCounter and Line serve the
 * lobby later, when it draws its tools. Many of the pointers set here are bare, so they hold only
 * as long as the nodes that carry the components.
 */
#include "UI/Screens/Party/PartySubmarineWindowLayout.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/General/ItemCountRemainsCollectView.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/BackpackItemContent.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/Party/PartyMiniGameLayout.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineBuyFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFreeFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineRealFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStoreView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string_view>

namespace {

constexpr const char* PARTY_FREE_FUEL_WAIT_ICON = "img/party/submarine/free_fuel_wait";
// The party's own colour, as its items have.
constexpr std::string_view PARTY_FREE_FUEL_KIND = "party";

// A button already on the node is reused, but the item and the slider are added afresh, so this
// has to run once per node.
void AttachUpgradeItem(engine::GameObject& root)
{
    auto& item = root.AddComponent<PartySubmarineUpgradeItem>();
    item.button = Util::GetOrAddComponent<BasicButton>(&root);
    // A tap tints the item; its dark title and count keep their colour under it.
    item.button->ColorMultiply = true;
    // Comes after the flag, the same order as for the other buttons here whose colouring is
    // changed.
    item.button->RefreshGraphicSettings();
    item.image = WindowLayout::ImageAt(root, "image").Get();
    item.title = WindowLayout::TextAt(root, "title").Get();
    // Without this node the item gets no slider from here. A bar without "fill" still gets one,
    // only with no rect to stretch.
    if (engine::GameObject* bar = WindowLayout::Node(root, "progress")) {
        auto& slider = bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = bar->Find("fill")) {
            slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        item.progress = &slider;
    }
    item.progressText = WindowLayout::TextAt(root, "progressText").Get();
    item.fillEnd = WindowLayout::Node(root, "fillEnd");
    item.activeBack = WindowLayout::Node(root, "activeBack");
}

// The price icon and the label side by side in the middle of the button, so a
// label without its icon (the free take, a real-money price) is centred.
void CentreButtonContent(ButtonTextIcon& button)
{
    // Adds a group at each call, so a button may pass through here only once. With control and
    // expansion off, the icon and the label keep their own sizes and the group just places them.
    auto& row = button.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

// The part common to the free, the bought and the real-money entry. The button can still be null
// afterwards, so code that goes on to use it has to check, as AttachFreeFuelItem does.
void BindFuelItem(engine::GameObject& root, PartySubmarineFuelItem& item)
{
    item.button = WindowLayout::IconButtonAt(root, "button");
    if (item.button != nullptr) {
        CentreButtonContent(*item.button);
    }
    item.countText = WindowLayout::TextAt(root, "countText").Get();
    item.fuelImage = WindowLayout::ImageAt(root, "fuelImage").Get();
    item.informer = WindowLayout::Node(root, "informer");
}

void AttachFreeFuelItem(engine::GameObject& root)
{
    auto& item = root.AddComponent<PartySubmarineFreeFuelItem>();
    // Has to come first: the label and the icon below are both taken from the button bound here.
    BindFuelItem(root, item);
    item.buttonText = item.button != nullptr ? item.button->TextField() : nullptr;
    // The icon stands beside the time left while the next free fuel is awaited.
    if (engine::Image* icon = item.button != nullptr ? item.button->Icon() : nullptr) {
        // The result is not waited for, and a failure is dropped, so the entry is set up either
        // way.
        IconPlacer::LoadOrStandIn(icon, PARTY_FREE_FUEL_WAIT_ICON, IconStandIn::SpriteOf(PARTY_FREE_FUEL_KIND, Game::Localize("wait"), PARTY_FREE_FUEL_WAIT_ICON))
            .Catch([](const std::exception_ptr&) {});
    }
}

// Needs nothing beyond the common part; the component's type alone sets it apart from the other
// two entries.
void AttachBuyFuelItem(engine::GameObject& root) { BindFuelItem(root, root.AddComponent<PartySubmarineBuyFuelItem>()); }

void AttachRealFuelItem(engine::GameObject& root)
{
    // The common part knows only the base type, so the extra label is bound here on the entry's
    // own type.
    auto& item = root.AddComponent<PartySubmarineRealFuelItem>();
    BindFuelItem(root, item);
    item._bestValue = WindowLayout::TextAt(root, "bestValue").Get();
}

void AttachPriceView(engine::GameObject& root)
{
    auto& view = root.AddComponent<ItemCountRemainsCollectView>();
    // These fields keep the handles that the lookups return, where the upgrade item and the fuel
    // entries take bare pointers through Get.
    view.Icon = WindowLayout::ImageAt(root, "icon");
    view.Count = WindowLayout::TextAt(root, "count");
    view.CompleteIcon = WindowLayout::ImageAt(root, "completeIcon");
}

void AttachStoreCell(engine::GameObject& root)
{
    auto& cell = root.AddComponent<BackpackItemContent>();
    // The cell shows its item through a nested view, which TrainLayout gives for the node "item".
    cell.itemCountView = TrainLayout::Cell(root, "item");
}

// Binds the panel to the main view and not to the window, so the lobby reaches it through
// mainView.
void BindUpgradePanel(engine::GameObject& node, PartySubmarineMainView& view)
{
    auto& panel = node.AddComponent<PartySubmarineUpgradePanel>();
    panel.descText = WindowLayout::TextAt(node, "descText").Get();
    panel.toolPanel = WindowLayout::Node(node, "toolPanel");
    panel.okButton = WindowLayout::ButtonAt(node, "okButton");
    panel.improvePic = WindowLayout::ImageAt(node, "improvePic").Get();
    panel.improveFrom = WindowLayout::TextAt(node, "improveFrom").Get();
    panel.improveTo = WindowLayout::TextAt(node, "improveTo").Get();
    // Only the template is kept here; no price is put into toolPanel yet.
    panel.priceTemplate = WindowTemplates::Load(PartySubmarineWindowLayout::PRICE_VIEW, AttachPriceView);
    view.upgradePanel = &panel;
}

// The view's parts are looked up one by one, and several may be missing without stopping the rest.
// The window gets its pointer at the end, when the parts are bound.
void BindMainView(engine::GameObject& node, PartySubmarineWindow& window)
{
    auto& view = node.AddComponent<PartySubmarineMainView>();
    view.submarine = Util::GetOrAddComponent<SubmarineGamePlayer>(WindowLayout::Node(node, "submarine"));
    engine::GameObject* shine = WindowLayout::Node(node, "sparkle");
    // The skeleton goes onto the node before the controller that is fetched or added on the same
    // node.
    SkeletonGraphicPlay::Attach(shine, PartySubmarineWindowLayout::SPARKLE_SKELETON);
    view.sparkle = Util::GetOrAddComponent<SpineSkeletonGraphicAnimationController>(shine);
    view.startButton = WindowLayout::ButtonAt(node, "startButton");
    view.startCount = WindowLayout::TextAt(node, "startCount").Get();
    if (view.startButton != nullptr && view.startCount != nullptr) {
        // The count's colour says whether the fuel is there; a tap must not paint over it.
        view.startButton->AddToExcludeGraphic(view.startCount);
        // The refresh follows the exclusion, so the list of excluded graphics is complete by then.
        view.startButton->RefreshGraphicSettings();
    }
    view.upgradesPanel = WindowLayout::Node(node, "upgradesPanel");
    view.upgradeItemTemplate = WindowTemplates::Load(PartySubmarineWindowLayout::UPGRADE_ITEM, AttachUpgradeItem);
    if (view.upgradesPanel != nullptr) {
        // A CanvasGroup acts on everything beneath its node, so the upgrade items can be switched
        // together without touching each one.
        view.upgradesRaycast = Util::GetOrAddComponent<engine::CanvasGroup>(view.upgradesPanel);
        // One item is put into the panel right away, and the template stays with the view.
        if (view.upgradeItemTemplate) {
            view.upgradeItemTemplate->Instantiate(view.upgradesPanel);
        }
    }
    if (engine::GameObject* panel = WindowLayout::Node(node, "upgradePanel")) {
        BindUpgradePanel(*panel, view);
    }
    view.openUpgradeButton = WindowLayout::IconButtonAt(node, "openUpgradeButton");
    if (view.openUpgradeButton != nullptr) {
        // Its icon's sign is drawn in the button's own blue, which a tap would whiten.
        view.openUpgradeButton->ColorMultiply = true;
        view.openUpgradeButton->RefreshGraphicSettings();
    }
    view.upgradeAlarm = WindowLayout::Node(node, "upgradeAlarm");
    view.devButton = WindowLayout::Node(node, "devButton");
    window.mainView = &view;
}

// The three kinds of entry share one layout, FUEL_ITEM, and the function passed with it decides
// which component a copy gets. A change to that layout's node names therefore touches all three.
// Nothing is put into itemsContainer here.
void BindFuelView(engine::GameObject& node, PartySubmarineWindow& window)
{
    auto& view = node.AddComponent<PartySubmarineFuelView>();
    view.itemsContainer = WindowLayout::Node(node, "itemsContainer");
    view.freeItemTemplate = WindowTemplates::Compose(PartySubmarineWindowLayout::FUEL_ITEM, AttachFreeFuelItem);
    view.buyItemTemplate = WindowTemplates::Compose(PartySubmarineWindowLayout::FUEL_ITEM, AttachBuyFuelItem);
    view.realItemTemplate = WindowTemplates::Compose(PartySubmarineWindowLayout::FUEL_ITEM, AttachRealFuelItem);
    window.fuelView = &view;
}

void BindStoreView(engine::GameObject& node, PartySubmarineWindow& window)
{
    auto& view = node.AddComponent<PartySubmarineStoreView>();
    view.buttonContainer = WindowLayout::Node(node, "buttonContainer");
    view.buttonSold = WindowLayout::ButtonAt(node, "buttonSold");
    view.buttonGet = WindowLayout::ButtonAt(node, "buttonGet");
    // One size serves both the row and the grid's cells, so the two cannot drift apart.
    constexpr engine::Vector2 cell{PartySubmarineWindowLayout::STORE_CELL_WIDTH, PartySubmarineWindowLayout::STORE_CELL_HEIGHT};
    view.scrollViewAdvanced = ScrollViewAdvanced::AddHorizontalGrid(WindowLayout::Node(node, "scrollViewAdvanced"),
        PartySubmarineWindowLayout::STORE_LINES, cell, ScrollViewAdvanced::FixedRow("PartySubmarineStoreRow", cell.x, cell.y),
        WindowTemplates::Load(PartySubmarineWindowLayout::STORE_CELL, AttachStoreCell));
    window.storeView = &view;
}

// Gives null when the node is missing; the window checks both panels for null before it uses them.
// AttachCounter returns nothing that is used here, so the component is fetched back from the node.
ItemCountReactiveUserAmount* Counter(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    PartyMiniGameLayout::AttachCounter(*node);
    return node->GetComponent<ItemCountReactiveUserAmount>();
}

} // namespace

// Returns the nodes in the order MAIN_VIEW, FUEL_VIEW, STORE_VIEW, because ChangeView uses the
// view number as the index. If one is missing, none of the three is bound, and the empty list
// makes Init close the lobby.
std::vector<engine::GameObject*> PartySubmarineWindowLayout::Build(PartySubmarineWindow& window)
{
    engine::GameObject& root = window.GetGameObject();
    PartyMiniGameLayout::BindFrame(window);
    window.leftHintPos = WindowLayout::Node(root, "leftHintPos");
    window.rightHintPos = WindowLayout::Node(root, "rightHintPos");
    window.toolPanel = WindowLayout::Node(root, "toolPanel");
    // DrawTools looks among the panel's children for a counter to start from, so the one in the
    // layout needs its component before Init runs.
    if (engine::GameObject* first = window.toolPanel != nullptr ? WindowLayout::Node(*window.toolPanel, "counter") : nullptr) {
        PartyMiniGameLayout::AttachCounter(*first);
    }
    window.fuelPanel = Counter(root, "fuelPanel");
    window.coinsPanel = Counter(root, "coinsPanel");
    engine::GameObject* main = WindowLayout::Node(root, "mainView");
    engine::GameObject* fuel = WindowLayout::Node(root, "fuelView");
    engine::GameObject* store = WindowLayout::Node(root, "storeView");
    if (main == nullptr || fuel == nullptr || store == nullptr) {
        return {};
    }
    BindMainView(*main, window);
    BindFuelView(*fuel, window);
    BindStoreView(*store, window);
    return {main, fuel, store};
}

// Passing AttachCounter gives the copy the component that DrawTools then asks for. The result is
// null when there is no template, and DrawTools leaves that tool out.
engine::GameObject* PartySubmarineWindowLayout::AddCounter(engine::GameObject& panel)
{
    const auto copy = WindowTemplates::Load(COUNTER, PartyMiniGameLayout::AttachCounter);
    return copy ? &copy->Instantiate(&panel) : nullptr;
}

// Sets the active children step apart, in their order and centred on 0. With a step of 150 a
// single child stands at 0, two at -75 and 75, three at -150, 0 and 150. The other coordinate
// becomes 0, so an offset given in the layout is lost.
void PartySubmarineWindowLayout::Line(engine::GameObject& container, float step, bool horizontal)
{
    std::vector<engine::GameObject*> children = container.Children();
    // Hidden children take up no place in the line. The list is a copy, so the container keeps
    // them.
    std::erase_if(children, [](const engine::GameObject* child) { return !child->ActiveSelf(); });
    // Taking 1 from the unsigned size of an empty list would wrap round to a huge number.
    if (children.empty()) {
        return;
    }
    const float start = -step * static_cast<float>(children.size() - 1) / 2;
    for (std::size_t k = 0; k < children.size(); ++k) {
        const float at = start + step * static_cast<float>(k);
        engine::RectTransform::Ensure(*children[k]).SetAnchoredPosition(horizontal ? engine::Vector2{at, 0} : engine::Vector2{0, at});
    }
}
