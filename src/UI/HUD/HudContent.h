#pragma once
// The HUD's content: every widget of the display, found by name in the content
// template ("HUD/HudContent"). Other parts read these references directly;
// a widget the template lacks stays empty and is skipped by whoever uses it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>

#include <string_view>

namespace engine {
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class ActionsGroup;
class AdBannerView;
class BackpackPanel;
class EnergyDisplay;
class ExpDisplay;
class FriendsPanel;
class FriendsTopPanel;
class EstateExpSlider;
class FpTokenDisplay;
class HudCenterTaskNotify;
class HudEstateOrderIndicator;
class HudEstateOrdersNotify;
class HudRacingTaskIndicator;
class HudTaskIndicator;
class HudTaskIndicatorViewEstatePostmanTelegram;
class Money1Display;
class Money2Display;
class OffersController;
class PandaCookieDisplay;
class UnlockDecorNotifyHUD;

class HudContent : public engine::Component {
public:
    using Node = engine::Handle<engine::GameObject>;

    // The template of a floating text (a FloatingText on its root); from its resource when unset.
    std::optional<engine::Template> floatingText;
    // The speech bubble's template (an EstateMonologue made on first use); from its resource when unset.
    std::optional<engine::Template> EstateMonologue;

    engine::Handle<engine::CanvasGroup> canvasGroupEverything;
    engine::Handle<engine::CanvasGroup> canvasButtons;
    // The feature buttons' nodes carry their widgets: ButtonShop, SettingsButton, ButtonBuffs,
    // InviteFriendsButton, TrainAlarmButton, ChatAlarmController, FPAlarmController, ButtonStoryMap and
    // ButtonDynamite (with the bomb offer panel beside it), ButtonRacing, ButtonEnergyContracts (shown with the
    // dynamite button) and QuestButton (its node shows itself while there are quests to show).
    Node shopButton, homeButton, chatButton, farmerPassButton, buildingButton, buildingPanel, btnBuffs, ZooPanel;
    Node EnergyIcon, ExpIcon, VipExpIcon, VipTimer, Money1Icon, Money2Icon, SiloAndShed, ExpDisplay;
    engine::Handle<Money1Display> money1;
    engine::Handle<Money2Display> money2;
    engine::Handle<FpTokenDisplay> FPTokenIcon, FPDoubleTokenIcon, FPFreeCar, FPFreeTrain;
    engine::Handle<::PandaCookieDisplay> PandaCookieDisplay;
    Node friendsButton, btnBackpack, btnMap, btnMarket, btnCar, btnTrain, btnTree, btnRacing;
    Node btnPlane, btnDynamite, btnHelicopter, btnAirship, btnEstateHelicopter2, btnEstateBook, btnEstatePass;
    Node btnMobileCode, btnRating, btnNews, btnInviteFriends, btnSettings, supportResponseAlarm;
    Node btnEnergyContracts, questButton;
    engine::Handle<engine::Text> badConnectionText;
    Node btnFullScreenOn, btnFullScreenOff, btnZoomIn, btnZoomOut, noButtonsSpacer;
    Node EstateExpDisplay, btnEstateHelicopter, btnEstateLocations, EstateLevelSlider, Estate2LevelSlider;
    Node partyHUD, TutorConnectPanel, CheatHUD;
    engine::Handle<::EnergyDisplay> energyDisplay;
    engine::Handle<::BackpackPanel> backpackPanel;
    engine::Handle<HudEstateOrderIndicator> estateOrderIndicator;
    engine::Handle<HudEstateOrdersNotify> estateOrdersNotify;
    // The offer panels' controller on the node "offersController".
    engine::Handle<::OffersController> offersController;
    // The right panel's actions button on "offersController/panelRight/Viewport/ScrollContent/actionsGroup".
    engine::Handle<ActionsGroup> actionsGroup;
    // The goal badge with its views, the centre notice it raises and the race task icon nothing starts.
    engine::Handle<HudTaskIndicator> TaskIndicator;
    engine::Handle<::HudTaskIndicatorViewEstatePostmanTelegram> HudTaskIndicatorViewEstatePostmanTelegram;
    engine::Handle<HudCenterTaskNotify> CenterTaskNotify;
    engine::Handle<HudRacingTaskIndicator> racingTaskIndicator;
    // The toast of an unlocked decoration, beside the shop button.
    engine::Handle<::UnlockDecorNotifyHUD> UnlockDecorNotifyHUD;
    // The friends panel ("Friends") and the visit bar; the zoo panel's ZooPanel is on its node.
    engine::Handle<FriendsPanel> Friends;
    engine::Handle<::FriendsTopPanel> FriendsTopPanel;
    // The banner advert's place at the bottom of the HUD.
    engine::Handle<AdBannerView> AdBanner;

    // The component T on the node at `path` below `node`; empty when either is missing.
    template <class T>
    static engine::Handle<T> ComponentAt(engine::GameObject* node, std::string_view path)
    {
        engine::GameObject* found = node != nullptr ? node->Find(path) : nullptr;
        return found != nullptr ? engine::Handle<T>(found->GetComponent<T>()) : engine::Handle<T>();
    }
    // The component T on the node at `path` below `root`, added when the node has none; null without the node.
    template <class T>
    static T* WidgetAt(engine::GameObject& root, std::string_view path)
    {
        engine::GameObject* found = root.Find(path);
        if (found == nullptr) {
            return nullptr;
        }
        T* widget = found->GetComponent<T>();
        return widget != nullptr ? widget : &found->AddComponent<T>();
    }
    // Adds T to the node and gives it the fields `setup` sets before it wakes, as a template's
    // widget would; the node keeps its own active state. Null without the node.
    template <class T, class Setup>
    static T* AddAwake(engine::GameObject* node, Setup setup)
    {
        if (node == nullptr) {
            return nullptr;
        }
        const bool active = node->ActiveSelf();
        node->SetActive(false);
        T& widget = node->AddComponent<T>();
        setup(widget, *node);
        node->SetActive(active);
        return &widget;
    }
    // The rectangle of the node at `path` below `node`, made when missing; null without the node.
    static engine::RectTransform* RectAt(engine::GameObject& node, std::string_view path);
    // A display-only slider on `bar`, filling its child "fill"; null without the bar.
    static engine::Slider* AddDisplaySlider(engine::GameObject* bar);

    // Finds the widgets below the content's object and adds the counters'
    // components to their nodes: run once, right after the template is made.
    void Bind();

private:
    engine::GameObject* Widget(const char* name) const;
    void BindExperience();
    void BindConnectPanel();
    void BindOffers();
    void BindTasks();
    // The feature buttons' widgets, with the parts their nodes hold.
    void BindButtons();
    // The story energy counter, the backpack strip and the estate order widgets.
    void BindStoryAndEstate();
    // The friends panel, the visit bar and the zoo panel.
    void BindFriends();
};
