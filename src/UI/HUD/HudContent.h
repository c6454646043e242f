#pragma once
// The HUD's content: every widget of the display, found by name in the content
// template ("HUD/HudContent"). Other parts read these references directly;
// a widget the template lacks stays empty and is skipped by whoever uses it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class ExpDisplay;
class EstateExpSlider;
class FpTokenDisplay;
class Money1Display;
class Money2Display;
class OffersController;
class PandaCookieDisplay;

class HudContent : public engine::Component {
public:
    using Node = engine::Handle<engine::GameObject>;

    // The template of a floating text (a FloatingText on its root); set on the HUD's template.
    std::optional<engine::Template> floatingText;

    engine::Handle<engine::CanvasGroup> canvasGroupEverything;
    engine::Handle<engine::CanvasGroup> canvasButtons;
    Node shopButton, homeButton, chatButton, farmerPassButton, buildingButton, buildingPanel, btnBuffs, ZooPanel;
    Node EnergyIcon, ExpIcon, VipExpIcon, VipTimer, Money1Icon, Money2Icon, SiloAndShed, ExpDisplay;
    engine::Handle<Money1Display> money1;
    engine::Handle<Money2Display> money2;
    engine::Handle<FpTokenDisplay> FPTokenIcon, FPDoubleTokenIcon, FPFreeCar, FPFreeTrain;
    engine::Handle<::PandaCookieDisplay> PandaCookieDisplay;
    Node friendsButton, btnBackpack, btnMap, btnMarket, btnCar, btnTrain, btnTree, btnRacing;
    Node btnPlane, btnDynamite, btnHelicopter, btnAirship, btnEstateHelicopter2, btnEstateBook, btnEstatePass;
    Node btnMobileCode, btnRating, btnNews, btnInviteFriends, btnSettings, supportResponseAlarm;
    engine::Handle<engine::Text> badConnectionText;
    Node btnFullScreenOn, btnFullScreenOff, btnZoomIn, btnZoomOut, noButtonsSpacer;
    Node EstateExpDisplay, btnEstateHelicopter, btnEstateLocations, EstateLevelSlider, Estate2LevelSlider;
    Node partyHUD, TutorConnectPanel, CheatHUD;
    // The offer panels' controller on the node "offersController".
    engine::Handle<::OffersController> offersController;

    // Finds the widgets below the content's object and adds the counters'
    // components to their nodes: run once, right after the template is made.
    void Bind();

private:
    engine::GameObject* Widget(const char* name) const;
    void BindExperience();
    void BindConnectPanel();
    void BindOffers();
};
