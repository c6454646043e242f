/*
 * Connects the HUD's fields to the nodes of its template and adds the components that the nodes
 * need. Bind drives it: it first looks up the plain node references by name, then adds the
 * counters, and then runs the Bind helpers for the separate groups of widgets. Several helpers
 * read node fields instead of searching again, so the lookup has to come before them. Missing
 * nodes are tolerated throughout: a search that fails gives null, and the code that would fill
 * that widget is skipped.
 */
#include "UI/HUD/HudContent.h"

#include "Platform/Mobile/Advertising/AdBannerView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/EstateExpSlider.h"
#include "UI/HUD/ExpDisplay.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"
#include "UI/HUD/PandaCookieDisplay.h"
#include "UI/HUD/PCBuildingPanel/BuildingButton.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"
#include "UI/Screens/Story/UnlockDecorNotifyHUD.h"
#include "UI/Utils/FloatingText.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Searches depth first and returns the first exact match; the parent itself is not tested. Each
// child is followed by its whole subtree before its next sibling. With children A and B, where A
// holds a node "x" and B is followed by a sibling "x", the one inside A wins. A name used twice in
// the template therefore resolves by hierarchy order, and moving nodes can change which one is
// found.
engine::GameObject* FindHudNode(engine::GameObject& parent, std::string_view name)
{
    for (engine::GameObject* child : parent.Children()) {
        if (child->Name() == name) {
            return child;
        }
        if (engine::GameObject* found = FindHudNode(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A currency counter on its node: the label "text", the node's own button and the "plus" button.
template <class T>
T* AddCurrency(engine::GameObject* node)
{
    // Callers pass the result of a lookup straight in, so the null check for a missing counter
    // sits here. The parts below are optional too: a node without "plus", "alarm" or "ad" still
    // gets its counter, with those fields empty.
    if (node == nullptr) {
        return nullptr;
    }
    // The component is added without looking for an existing one, so a second call on the same
    // node would stack a second counter on it.
    T& counter = node->AddComponent<T>();
    counter.textField = HudContent::ComponentAt<engine::Text>(node, "text");
    counter.button = node->GetComponent<engine::Button>();
    counter.plusButton = HudContent::ComponentAt<engine::Button>(node, "plus");
    counter.iconAlarm = node->Find("alarm");
    counter.adIcon = node->Find("ad");
    return &counter;
}

// The token displays share one class and differ only in the type given here, which is why Bind
// passes it with each node.
FpTokenDisplay* AddToken(engine::GameObject* node, FpTokenDisplayType type)
{
    if (node == nullptr) {
        return nullptr;
    }
    FpTokenDisplay& token = node->AddComponent<FpTokenDisplay>();
    token.type = type;
    token.textField = HudContent::ComponentAt<engine::Text>(node, "text");
    return &token;
}

} // namespace

// Takes a single node name, not a path, and searches everything below the content's object.
// Compare ComponentAt and RectAt, which take a path from a given node.
engine::GameObject* HudContent::Widget(const char* name) const { return FindHudNode(GetGameObject(), name); }

void HudContent::Bind()
{
    // This group is read from the content's own object, which Widget could not return because its
    // search starts at the children.
    canvasGroupEverything = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (engine::GameObject* buttons = Widget("buttons")) {
        canvasButtons = buttons->GetComponent<engine::CanvasGroup>();
    }
    // Each row pairs a field with the node name to look for, so a new plain node reference needs
    // its field in the header and a row here. The name is a string the compiler cannot check
    // against the template: a misspelt one just leaves the field empty. BindExperience,
    // BindConnectPanel and the later uses of buildingPanel and EstateExpDisplay depend on this
    // loop having run.
    for (auto [field, name] : std::initializer_list<std::pair<Node*, const char*>>{{&shopButton, "shopButton"},
             {&homeButton, "homeButton"}, {&chatButton, "chatButton"}, {&farmerPassButton, "farmerPassButton"},
             {&buildingButton, "buildingButton"}, {&buildingPanel, "buildingPanel"}, {&btnBuffs, "btnBuffs"},
             {&ZooPanel, "ZooPanel"}, {&EnergyIcon, "EnergyIcon"}, {&ExpIcon, "ExpIcon"}, {&VipExpIcon, "VipExpIcon"},
             {&VipTimer, "VipTimer"}, {&Money1Icon, "Money1Icon"}, {&Money2Icon, "Money2Icon"},
             {&SiloAndShed, "SiloAndShed"}, {&ExpDisplay, "ExpDisplay"}, {&friendsButton, "friendsButton"},
             {&btnBackpack, "btnBackpack"}, {&btnMap, "btnMap"}, {&btnMarket, "btnMarket"}, {&btnCar, "btnCar"},
             {&btnTrain, "btnTrain"}, {&btnTree, "btnTree"}, {&btnRacing, "btnRacing"}, {&btnPlane, "btnPlane"},
             {&btnDynamite, "btnDynamite"}, {&btnHelicopter, "btnHelicopter"}, {&btnAirship, "btnAirship"},
             {&btnEstateHelicopter2, "btnEstateHelicopter2"}, {&btnEstateBook, "btnEstateBook"},
             {&btnEstatePass, "btnEstatePass"}, {&btnMobileCode, "btnMobileCode"}, {&btnRating, "btnRating"},
             {&btnNews, "btnNews"}, {&btnInviteFriends, "btnInviteFriends"}, {&btnSettings, "btnSettings"},
             {&supportResponseAlarm, "supportResponseAlarm"},
             {&btnEnergyContracts, "btnEnergyContracts"}, {&questButton, "questButton"}, {&btnFullScreenOn, "btnFullScreenOn"},
             {&btnFullScreenOff, "btnFullScreenOff"}, {&btnZoomIn, "btnZoomIn"}, {&btnZoomOut, "btnZoomOut"},
             {&noButtonsSpacer, "noButtonsSpacer"}, {&EstateExpDisplay, "EstateExpDisplay"},
             {&btnEstateHelicopter, "btnEstateHelicopter"}, {&btnEstateLocations, "btnEstateLocations"},
             {&EstateLevelSlider, "EstateLevelSlider"}, {&Estate2LevelSlider, "Estate2LevelSlider"},
             {&partyHUD, "partyHUD"}, {&TutorConnectPanel, "TutorConnectPanel"}, {&CheatHUD, "CheatHUD"}}) {
        *field = Widget(name);
    }
    // The helicopter tutorial listens to this button's clicks, as other buttons' own kinds let theirs.
    if (engine::GameObject* helicopter = btnHelicopter.Get(); helicopter != nullptr && helicopter->GetComponent<BasicButton>() == nullptr) {
        // Reached only when the node has no BasicButton yet, so a button that is already there is
        // kept and clicks are not handled by two of them.
        helicopter->AddComponent<BasicButton>();
    }
    if (engine::GameObject* label = Widget("badConnectionText")) {
        badConnectionText = label->GetComponent<engine::Text>();
    }
    money1 = AddCurrency<Money1Display>(Widget("money1"));
    money2 = AddCurrency<Money2Display>(Widget("money2"));
    // A template that was set before Bind is kept; the resource is loaded only for an unset one.
    // The same holds for the speech bubble below.
    if (!floatingText) {
        floatingText = WindowTemplates::Load(FloatingText::PATH, &FloatingText::Attach);
    }
    if (!EstateMonologue) {
        EstateMonologue = WindowTemplates::Load("HUD/EstateMonologue");
    }
    BindExperience();
    BindConnectPanel();
    BindOffers();
    BindTasks();
    BindButtons();
    BindStoryAndEstate();
    BindFriends();
    // The leading :: is needed because the field has the same name as the class and hides it
    // inside HudContent. PandaCookieDisplay below is written that way for the same reason.
    UnlockDecorNotifyHUD = ::UnlockDecorNotifyHUD::Attach(Widget("UnlockDecorNotifyHUD"));
    BuildingPanel::Bind(buildingPanel.Get());
    AdBanner = AdBannerView::Attach(Widget("AdBanner"));
    BuildingButton::Bind(Widget("BuildingButtonContainer"));
    // The returned pointer is dropped: HudContent has no field for this component, which stays
    // reachable through the EstateExpDisplay node.
    AddCurrency<EstateExpSlider>(EstateExpDisplay.Get());
    FPTokenIcon = AddToken(Widget("FPTokenIcon"), FpTokenDisplayType::FPToken);
    FPDoubleTokenIcon = AddToken(Widget("FPDoubleTokenIcon"), FpTokenDisplayType::FPDoubleToken);
    FPFreeCar = AddToken(Widget("FPFreeCar"), FpTokenDisplayType::FPCar);
    FPFreeTrain = AddToken(Widget("FPFreeTrain"), FpTokenDisplayType::FPTrainItem);
    if (engine::GameObject* panda = Widget("PandaCookieDisplay")) {
        PandaCookieDisplay = &panda->AddComponent<::PandaCookieDisplay>();
        PandaCookieDisplay->_itemImage = HudContent::ComponentAt<engine::Image>(panda, "icon");
        PandaCookieDisplay->_textField = HudContent::ComponentAt<engine::Text>(panda, "text");
    }
}

// The panel's buttons sit on its background, named as its fields. The panel
// itself spans the screen, so its slide moves the background in from the left.
void HudContent::BindConnectPanel()
{
    // Uses the reference filled by the loop in Bind; called earlier, it would find nothing and
    // return without adding the panel.
    engine::GameObject* node = TutorConnectPanel.Get();
    if (node == nullptr) {
        return;
    }
    HudTutorConnectPanel& panel = node->AddComponent<HudTutorConnectPanel>();
    // A button that the template lacks leaves its own field empty, while the panel and its other
    // buttons are still set up.
    for (auto [field, name] : std::initializer_list<std::pair<engine::Handle<engine::Button>*, const char*>>{
             {&panel.FbButton, "Background/FbButton"}, {&panel.AppleButton, "Background/AppleButton"},
             {&panel.VkButton, "Background/VkButton"}, {&panel.OkButton, "Background/OkButton"},
             {&panel.MmButton, "Background/MmButton"}, {&panel.GpgButton, "Background/GpgButton"},
             {&panel.GsiButton, "Background/GsiButton"}, {&panel.HsiButton, "Background/HsiButton"}}) {
        *field = HudContent::ComponentAt<engine::Button>(node, name);
    }
}

// Builds on AddCurrency for the label and buttons the counters have in common, then adds the two
// parts particular to experience: the level text and the bar.
void HudContent::BindExperience()
{
    ::ExpDisplay* experience = AddCurrency<::ExpDisplay>(ExpDisplay.Get());
    if (experience == nullptr) {
        return;
    }
    experience->level = HudContent::ComponentAt<engine::Text>(ExpDisplay.Get(), "ExpIcon/level");
    // ExpDisplay can be dereferenced here because AddCurrency returned a component, which it does
    // only for an existing node. A missing "slider" child is passed on as null, and
    // AddDisplaySlider answers with null.
    experience->slider = AddDisplaySlider(ExpDisplay->Find("slider"));
}

engine::RectTransform* HudContent::RectAt(engine::GameObject& node, std::string_view path)
{
    engine::GameObject* found = node.Find(path);
    return found != nullptr ? &engine::RectTransform::Ensure(*found) : nullptr;
}

engine::Slider* HudContent::AddDisplaySlider(engine::GameObject* bar)
{
    if (bar == nullptr) {
        return nullptr;
    }
    engine::Slider& slider = bar->AddComponent<engine::Slider>();
    // The fill is optional: without that child the slider is still made and returned, but has no
    // rectangle to stretch.
    if (engine::GameObject* fill = bar->Find("fill")) {
        slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
    }
    // The bar only displays a value set by code, so player input must not move it.
    slider.SetInteractable(false);
    return &slider;
}
