/*
 * Binds the energy display, the backpack strip, the estate order widgets and the estate level bars
 * of the HUD to their nodes. BindStoryAndEstate drives it: widgets searched by name are stored in
 * HudContent's fields, while the buttons and level bars whose handles it already holds just
 * receive a component. Bind functions map child paths to a component's fields. The backpack works
 * differently below its scroll node: MakeBackpackRow and MakeBackpackCell create rows and cells in
 * code, and AddBackpackScroll hands them to the scroll view as templates.
 */
#include "UI/HUD/HudContent.h"

#include "UI/AnimatedSlider.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/EstateRegionAlarm.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/BackpackItemContent.h"
#include "UI/HUD/BackpackPanel.h"
#include "UI/HUD/EnergyDisplay.h"
#include "UI/HUD/Estate2LevelSlider.h"
#include "UI/HUD/EstateHelicopterAlarm.h"
#include "UI/HUD/EstateLevelSlider.h"
#include "UI/HUD/EstatePassAlarm.h"
#include "UI/HUD/HudEstateOrderIndicator.h"
#include "UI/HUD/HudEstateOrdersButton.h"
#include "UI/HUD/HudEstateOrdersNotify.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// The backpack's cells are this wide and as high as the strip's scroll area.
constexpr float BACKPACK_CELL_WIDTH = 100.0f;
constexpr float BACKPACK_CELL_HEIGHT = 100.0f;
// The font size of the count; its text box is made 6 higher, so 30.
constexpr float BACKPACK_COUNT_SIZE = 24.0f;
// White at 18 percent opacity, so about 82 percent of what lies behind the slot still shows.
constexpr engine::Color BACKPACK_SLOT_COLOR{1, 1, 1, 0.18f};

// For a group on a named child. OwnGroup below is for the group on the widget's own node.
engine::CanvasGroup* GroupAt(engine::GameObject& root, std::string_view path)
{
    return HudContent::WidgetAt<engine::CanvasGroup>(root, path);
}

// Icon and count are searched from the view's node, so the view can sit at any depth. Null means
// that the path gave no view.
ItemCountView* AddItemCountView(engine::GameObject& root, std::string_view path)
{
    ItemCountView* view = HudContent::WidgetAt<ItemCountView>(root, path);
    if (view != nullptr) {
        view->icon = HudContent::ComponentAt<engine::Image>(&view->GetGameObject(), "icon");
        view->count = HudContent::ComponentAt<engine::Text>(&view->GetGameObject(), "count");
    }
    return view;
}

// One node carries both the plain slider and the AnimatedSlider that drives it, and its child
// "energyAmount" is the text. Returns null when there is no bar.
AnimatedSlider* AddEnergySlider(engine::GameObject& root)
{
    engine::GameObject* bar = root.Find("slider");
    if (bar == nullptr) {
        return nullptr;
    }
    auto* slider = HudContent::AddAwake<AnimatedSlider>(bar, [](AnimatedSlider& animated, engine::GameObject& node) {
        animated.slider = HudContent::AddDisplaySlider(&node);
        animated.text = HudContent::ComponentAt<engine::Text>(&node, "energyAmount");
    });
    return slider;
}

void BindEnergyDisplay(EnergyDisplay& energy, engine::GameObject& node)
{
    energy.slider = AddEnergySlider(node);
    // The same text that the animated slider already holds, so both the slider and the display can
    // write to it.
    energy.energyAmount = HudContent::ComponentAt<engine::Text>(&node, "slider/energyAmount");
    energy.buttonEnergetics = HudContent::WidgetAt<BasicButton>(node, "buttonEnergetics");
    energy.panelButton = HudContent::ComponentAt<engine::Button>(&node, "panelButton");
    // The two timer texts lie under this group, so its alpha fades them together. The refill group
    // below is arranged the same way and also contains the refill button.
    energy.timerGroup = GroupAt(node, "timerGroup");
    energy.timerText = HudContent::ComponentAt<engine::Text>(&node, "timerGroup/timerText");
    energy.timerAmount = HudContent::ComponentAt<engine::Text>(&node, "timerGroup/timerAmount");
    energy.refillGroup = GroupAt(node, "refillGroup");
    energy.refillText = HudContent::ComponentAt<engine::Text>(&node, "refillGroup/refillText");
    // The price is a child of the refill button, hence the long path; it goes wherever the button
    // goes.
    energy.refillPrice = AddItemCountView(node, "refillGroup/buttonRefill/refillPrice");
    energy.buttonRefill = HudContent::WidgetAt<BasicButton>(node, "refillGroup/buttonRefill");
    energy.freeItem = node.Find("freeItem");
    energy.adItem = node.Find("adItem");
}

// A cell: the item's icon and count over the button whose image carries the hint.
void MakeBackpackCell(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta({BACKPACK_CELL_WIDTH, BACKPACK_CELL_HEIGHT});
    // Created before "itemCountView", which puts the icon and count later in sibling order and so
    // over the button's image.
    engine::GameObject& button = engine::GameObject::Create("btn", &root);
    engine::RectTransform::Ensure(button).SetSizeDelta({BACKPACK_CELL_WIDTH, BACKPACK_CELL_HEIGHT});
    engine::Image& image = button.AddComponent<engine::Image>();
    // An empty cell reads as a free slot of the strip, not as a blank picture.
    image.SetColor(BACKPACK_SLOT_COLOR);
    engine::Button& press = button.AddComponent<engine::Button>();
    engine::GameObject& viewNode = engine::GameObject::Create("itemCountView", &root);
    engine::RectTransform::Ensure(viewNode).SetSizeDelta({BACKPACK_CELL_WIDTH, BACKPACK_CELL_HEIGHT});
    ItemCountView& view = viewNode.AddComponent<ItemCountView>();
    view.icon = &engine::GameObject::Create("icon", &viewNode).AddComponent<engine::Image>();
    engine::GameObject& countNode = engine::GameObject::Create("count", &viewNode);
    engine::RectTransform& countRect = engine::RectTransform::Ensure(countNode);
    // Anchors and pivot all at (1, 0) tie the text's lower right corner to that of the view. The
    // offset then moves it 6 in from the right and 4 up. With a box of 50 by 30 in a cell of 100,
    // the count covers 44 to 94 across and 4 to 34 up.
    countRect.SetAnchors({1, 0}, {1, 0});
    countRect.SetPivot({1, 0});
    countRect.SetAnchoredPosition({-6, 4});
    countRect.SetSizeDelta({BACKPACK_CELL_WIDTH / 2, BACKPACK_COUNT_SIZE + 6});
    view.count = &countNode.AddComponent<engine::Text>();
    view.count->SetFontSize(BACKPACK_COUNT_SIZE);
    // Text aligned to the same corner as the pivot grows to the left as digits are added, so its
    // right edge stays in place.
    view.count->SetAlignment(engine::TextAnchor::LowerRight);
    view.count->SetColor({1, 1, 1, 1});
    // A dark outline keeps the white number readable over a light icon.
    view.count->SetOutlineColor({0, 0, 0, 1});
    view.count->SetOutlineWidth(1);
    // Comes last because the callback stores pointers to the button, image and view made above. It
    // captures by reference, so it may run only while this function is still active.
    HudContent::AddAwake<BackpackItemContent>(&root, [&](BackpackItemContent& cell, engine::GameObject&) {
        cell.btn = &press;
        cell.btnImage = &image;
        cell.itemCountView = &view;
    });
}

// The strip's layout places rows, not cells, so the size has to be on the row: on its rect, and as
// preferred size on the layout element. The container child has the same size and gives the cell
// its place.
void MakeBackpackRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta({BACKPACK_CELL_WIDTH, BACKPACK_CELL_HEIGHT});
    auto& size = root.AddComponent<engine::LayoutElement>();
    size.SetPreferredWidth(BACKPACK_CELL_WIDTH);
    size.SetPreferredHeight(BACKPACK_CELL_HEIGHT);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform& container = engine::RectTransform::Ensure(place);
    container.SetSizeDelta({BACKPACK_CELL_WIDTH, BACKPACK_CELL_HEIGHT});
    row.container = &container;
}

// Sets up a strip that scrolls sideways. A missing node gives null; a missing "scrollContent"
// skips just the content's layout and fitter.
ScrollViewAdvanced* AddBackpackScroll(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& scroll = node->AddComponent<ScrollViewAdvanced>();
    engine::GameObject* content = node->Find("scrollContent");
    if (content != nullptr) {
        scroll.scrollContent = &engine::RectTransform::Ensure(*content);
        // The cells stand side by side from the left and the content grows with them, so that
        // a full strip can be centred and a longer one scrolled.
        auto& layout = content->AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        content->AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    auto& rect = node->AddComponent<engine::ScrollRect>();
    // Depends on scrollContent having been assigned above, so keep this after that block.
    rect.SetContent(scroll.scrollContent.Get());
    rect.SetVertical(false);
    // Two templates work together: the row is the sized slot in the strip, the cell is what shows
    // the item.
    scroll.rowTemplate = engine::Template("BackpackRow", MakeBackpackRow);
    scroll.contentTemplate = engine::Template("BackpackItemContent", MakeBackpackCell);
    return &scroll;
}

void BindBackpack(BackpackPanel& panel, engine::GameObject& node)
{
    panel.ItemsScroll = AddBackpackScroll(node.Find("ItemsScroll"));
    // The panel gets the same constant that the rows and cells are built with. Change the width
    // there and not here, or the panel would reckon with a width the cells don't have.
    panel.cellWidth = BACKPACK_CELL_WIDTH;
    if (engine::GameObject* outside = node.Find("outHideContent")) {
        panel.outHideContent = &engine::RectTransform::Ensure(*outside);
    }
    panel.textBackpack = HudContent::ComponentAt<engine::Text>(&node, "textBackpack");
}

// The count is a child of "panel", so hiding the panel hides the number, while the item and
// helicopter images are outside it and stay.
void BindEstateIndicator(HudEstateOrderIndicator& indicator, engine::GameObject& node)
{
    indicator.itemImage = HudContent::ComponentAt<engine::Image>(&node, "itemImage");
    indicator.heliImage = HudContent::ComponentAt<engine::Image>(&node, "heliImage");
    indicator.countText = HudContent::ComponentAt<engine::Text>(&node, "panel/countText");
    if (engine::GameObject* spawn = node.Find("spawnPoint")) {
        indicator.spawnPoint = &engine::RectTransform::Ensure(*spawn);
    }
    indicator.panel = node.Find("panel");
    indicator.circle = HudContent::ComponentAt<engine::Image>(&node, "circle");
}

void BindEstateNotify(HudEstateOrdersNotify& notify, engine::GameObject& node)
{
    notify.desc = HudContent::ComponentAt<engine::Text>(&node, "mask/desc");
    notify.count = HudContent::ComponentAt<engine::Text>(&node, "mask/count");
    notify.icon = HudContent::ComponentAt<engine::Image>(&node, "mask/icon");
    engine::CanvasGroup* group = node.GetComponent<engine::CanvasGroup>();
    // An existing group is kept and a new one is added only when there is none, so canvasGroup is
    // set either way.
    notify.canvasGroup = group != nullptr ? group : &node.AddComponent<engine::CanvasGroup>();
    // Description, count and icon are children of this node, so the mask clips them to its
    // rectangle.
    notify.mask = HudContent::WidgetAt<engine::RectMask2D>(node, "mask");
    // The BasicButton is added only to a node that has an engine Button and no BasicButton yet. A
    // node without a Button is left as it is, and one that has both does not get a second.
    if (node.GetComponent<engine::Button>() != nullptr && node.GetComponent<BasicButton>() == nullptr) {
        node.AddComponent<BasicButton>();
    }
}

// Looks before it adds, so a group that came with the node keeps its settings. The result is not
// null, and callers need no check.
engine::CanvasGroup* OwnGroup(engine::GameObject& node)
{
    engine::CanvasGroup* group = node.GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &node.AddComponent<engine::CanvasGroup>();
}

// The bar, its text and fill sit under the group that fades them during a level-up.
void BindEstateLevelSlider(EstateLevelSlider& slider, engine::GameObject& node)
{
    // Two groups are at work: this one covers the whole widget, the next just the bar and its
    // text.
    slider.canvasGroup = OwnGroup(node);
    slider.ExpSliderCanvasGroup = GroupAt(node, "ExpSliderCanvasGroup");
    slider.ExpSlider = HudContent::AddDisplaySlider(node.Find("ExpSliderCanvasGroup/ExpSlider"));
    slider.ExpSliderText = HudContent::ComponentAt<engine::Text>(&node, "ExpSliderCanvasGroup/ExpSliderText");
    // Both icons lie outside ExpSliderCanvasGroup, so they stay visible while that group fades.
    slider.CoinIcon = HudContent::ComponentAt<engine::Image>(&node, "CoinIcon");
    slider.RewardIcon = HudContent::ComponentAt<engine::Image>(&node, "RewardIcon");
}

// Here the bar and its text hang directly under the node, without a group of their own, so a fade
// through canvasGroup takes the whole widget. Child names begin in lower case, unlike those of the
// slider above.
void BindEstate2LevelSlider(Estate2LevelSlider& slider, engine::GameObject& node)
{
    slider.canvasGroup = OwnGroup(node);
    slider.expSlider = HudContent::AddDisplaySlider(node.Find("expSlider"));
    slider.expSliderText = HudContent::ComponentAt<engine::Text>(&node, "expSliderText");
    slider.coinIcon = HudContent::ComponentAt<engine::Image>(&node, "coinIcon");
    slider.shineContainer = HudContent::RectAt(node, "shineContainer");
    // The shine is a child of its container, so its position is relative to the container's rect.
    slider.shine = HudContent::RectAt(node, "shineContainer/shine");
    slider.presentButton = HudContent::WidgetAt<BasicButton>(node, "presentButton");
    slider.cupButton = HudContent::WidgetAt<BasicButton>(node, "cupButton");
}

} // namespace

// Handles read with Get() must be filled before this runs; the nodes found through Widget are
// searched here.
void HudContent::BindStoryAndEstate()
{
    energyDisplay = AddAwake<::EnergyDisplay>(Widget("EnergyDisplay"), BindEnergyDisplay);
    backpackPanel = AddAwake<::BackpackPanel>(Widget("backpackPanel"), BindBackpack);
    estateOrderIndicator = AddAwake<HudEstateOrderIndicator>(Widget("estateOrderIndicator"), BindEstateIndicator);
    estateOrdersNotify = AddAwake<HudEstateOrdersNotify>(Widget("estateOrdersNotify"), BindEstateNotify);
    // The alarm child's name differs between the estate buttons: "alarmIcon" for this one and the
    // locations, "alarm" for the other two. Keep each in step with its layout.
    AddAwake<HudEstateOrdersButton>(btnEstateHelicopter.Get(), [](HudEstateOrdersButton& button, engine::GameObject& node) {
        button.alarmIcon = node.Find("alarmIcon");
    });
    AddAwake<EstateRegionAlarm>(btnEstateLocations.Get(), [](EstateRegionAlarm& alarm, engine::GameObject& node) {
        alarm.Alarm = node.Find("alarmIcon");
    });
    AddAwake<EstateHelicopterAlarm>(btnEstateHelicopter2.Get(), [](EstateHelicopterAlarm& alarm, engine::GameObject& node) {
        alarm.Alarm = node.Find("alarm");
    });
    AddAwake<EstatePassAlarm>(btnEstatePass.Get(), [](EstatePassAlarm& alarm, engine::GameObject& node) {
        alarm.Alarm = node.Find("alarm");
    });
    // The member and the type share a name, so :: selects the type while the plain name is the
    // handle.
    AddAwake<::EstateLevelSlider>(EstateLevelSlider.Get(), BindEstateLevelSlider);
    AddAwake<::Estate2LevelSlider>(Estate2LevelSlider.Get(), BindEstate2LevelSlider);
}
