/*
 * Builds the game's HUD from a template, wires its buttons and keeps them in step with the map,
 * the windows and the network. HudInit does the build in a set order: MakeContent sets Content,
 * which later steps use without a check, then the widgets are moved, wired and watched. After that
 * a timer reruns UpdateButtonsVisibility, which decides on single widgets, while Hide, Show and
 * SetButtonsVisibility fade whole groups. Subscriptions made for one build sit mainly in
 * _contentWatches, and DestroyContent ends them before the objects go.
 */
#include "UI/HUD/HUD.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapTouchController.h"
#include "Map/Story/StoryController.h"
#include "UI/DropController.h"
#include "UI/HUD/BackpackPanel.h"
#include "UI/HUD/ButtonBuffs.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/HUD/ButtonDynamite.h"
#include "UI/HUD/ButtonShop.h"
#include "UI/HUD/ButtonStoryMap.h"
#include "UI/HUD/ChatAlarmController.h"
#include "UI/HUD/FPAlarmController.h"
#include "UI/HUD/FriendsPanel/FriendsPanel.h"
#include "UI/HUD/FriendsPanel/FriendsTopPanel.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HudButtonsVisibility.h"
#include "UI/HUD/HudEstateOrderIndicator.h"
#include "UI/HUD/HudEstateOrdersButton.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/HUD/HudTaskIndicatorViewEstatePostmanTelegram.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/HUD/Estate2LevelSlider.h"
#include "UI/HUD/EstateLevelSlider.h"
#include "UI/HUD/HudDropTargets.h"
#include "UI/Screens/SiloAndShed/SiloAndShedHudSideView.h"
#include "UI/HUD/InviteFriendsButton.h"
#include "UI/HUD/PCBuildingPanel/BuildingButton.h"
#include "UI/HUD/PandaCookieDisplay.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/HUD/SettingsButton.h"
#include "UI/HUD/TrainAlarmButton.h"
#include "UI/HUD/Zoo/ZooPanel.h"
#include "UI/OffersController.h"
#include "UI/Screens/Estate/EstateRoomSelector.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"
#include "UI/Screens/MobileCodeWindow.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/Screens/Story/UnlockDecorNotifyHUD.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Rating/UsersRating.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishes.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// For a handle to the object itself. Overload resolution prefers this plain function to the
// template below, which would ask a GameObject for its own GameObject. An empty handle is skipped,
// so callers can name widgets the content lacks.
void SetShown(const engine::Handle<engine::GameObject>& widget, bool shown)
{
    if (widget) {
        widget->SetActive(shown);
    }
}

// For a handle to a component: the whole object that carries it is switched, not just the
// component.
template <class T>
void SetShown(const engine::Handle<T>& widget, bool shown)
{
    if (widget) {
        widget->GetGameObject().SetActive(shown);
    }
}

// Gives null for an empty handle, which lets RegisterDropTargets list its elements in one table
// and skip the missing ones in its loop.
template <class T>
engine::GameObject* GameObjectOf(const engine::Handle<T>& widget)
{
    return widget ? &widget->GetGameObject() : nullptr;
}

// The widget a content node carries; null without the node or the widget.
template <class T>
T* WidgetOf(const engine::Handle<engine::GameObject>& node)
{
    return node ? node->GetComponent<T>() : nullptr;
}

// By the window's registered class; the controller logs a window it cannot make.
void PlayClickIconsSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// The marks and states the shown buttons keep besides their visibility.
void UpdateFeatureWidgets(const HudContent& c, const HudButtonsVisibility::Shown& shown)
{
    // A hidden buffs button counts as null here, so its shine is not refreshed until a run that
    // shows it. The story map's indicators below work the same way, whereas the train's alarm is
    // passed on even while its button is hidden.
    ButtonBuffs* buffs = shown.btnBuffs ? WidgetOf<ButtonBuffs>(c.btnBuffs) : nullptr;
    if (buffs != nullptr) {
        buffs->UpdateButtonShine();
    }
    // The bomb offer panel stands beside its button and goes with it.
    if (ButtonDynamite* dynamite = WidgetOf<ButtonDynamite>(c.btnDynamite)) {
        SetShown(dynamite->offerPanel, shown.btnDynamite);
    }
    // The energy contracts run on the islands the dynamite button serves.
    SetShown(c.btnEnergyContracts, shown.btnDynamite);
    if (TrainAlarmButton* train = WidgetOf<TrainAlarmButton>(c.btnTrain)) {
        train->UpdateAlarm(shown.trainAlarm);
    }
    if (ButtonStoryMap* storyMap = shown.btnMap ? WidgetOf<ButtonStoryMap>(c.btnMap) : nullptr) {
        storyMap->UpdateIndicators(shown.mapIndicators);
    }
    // A locked invite button hides, an unlocked one waits for the invite offer.
    if (InviteFriendsButton* invite = WidgetOf<InviteFriendsButton>(c.btnInviteFriends)) {
        invite->LockActive(shown.inviteFriendsLocked);
    }
    // The pass raises and clears its mark itself; the button follows it on every run.
    if (FPAlarmController* pass = WidgetOf<FPAlarmController>(c.farmerPassButton)) {
        const auto offer = UserOfferFarmerPass::getOfferFarmerPass();
        // The null test comes first, so having no offer clears the mark instead of leaving an old
        // one up.
        pass->SetAlarm(offer != nullptr && offer->isNeedAlarm());
    }
}

// The experience counter's VIP mark: a running VIP status shows it, with its
// timer unless it is the social network's VIP; a bought month offer shows the mark alone.
void UpdateVipMark(const HudContent& c)
{
    const std::shared_ptr<UserOfferVip> vip = GameChecks::isVip();
    if (vip == nullptr) {
        SetShown(c.VipTimer, false);
        SetShown(c.VipExpIcon, GameChecks::IsMonthOffer() != nullptr);
        return;
    }
    SetShown(c.VipExpIcon, true);
    // The cast gives null for a VIP that is not a UserOfferVipSN, so null means the timer is
    // shown. When the cast succeeds, the icon stays without it.
    SetShown(c.VipTimer, dynamic_cast<const UserOfferVipSN*>(vip.get()) == nullptr);
}

// A button's clicks go to `action` only: listeners the template gave it are dropped.
void OnHudButton(const engine::Handle<engine::GameObject>& widget, std::function<void()> action)
{
    engine::Button* button = widget ? widget->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    // Swapping comes before subscribing, or it would drop the new action too. It also makes a
    // second call for the same button replace the first action instead of adding to it.
    button->SwapOnClick();
    button->OnClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
}

// The farm's touch controller of the current map; none on the editor's or a story island's.
MapTouchController* FarmTouchController(const MapBase& map)
{
    // The cast gives null both for no controller and for one of another class, so callers test a
    // single result.
    return dynamic_cast<MapTouchController*>(map.TouchController.Get());
}

// The first object of the class on the map, built at load or later.
template <class T>
T* HudFirstMapObject(const MapBase& map)
{
    // Takes the first match in the map's own order: with a tree, a market and a second market, a
    // search for the market returns the second object. It costs one cast per object up to the
    // match, which suits a click better than a frame loop.
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<T*>(object)) {
            return found;
        }
    }
    return nullptr;
}

// The farm's first object of the class takes the button's press as a tap on itself.
template <class T>
void TapFirstMapObject()
{
    // Each step yields null if the one before it did, so without a map, a farm touch controller or
    // a matching object the press does nothing. The press goes through the touch controller's
    // OnObjectUp, unlike the market button, which calls the object's OnClick itself.
    const MapBase* map = Game::Map();
    MapTouchController* touch = map != nullptr ? FarmTouchController(*map) : nullptr;
    if (auto* object = touch != nullptr ? HudFirstMapObject<T>(*map) : nullptr) {
        touch->OnObjectUp(object);
    }
}

void PlayFriendsCloseSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("friends_close");
    }
}

// The buttons of the orders, the competitions and the airship.
void WireOrderButtons(const HudContent& c)
{
    OnHudButton(c.btnRacing, [] {
        RacingWindow::Of(false, false);
        PlayFriendsCloseSound();
    });
    OnHudButton(c.btnCar, [] {
        if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::OpenBoardOrdersScreen(*windows);
        }
    });
    OnHudButton(c.btnRating, [] {
        if (Game::User != nullptr && Game::User->Rating != nullptr) {
            Game::User->Rating->getReward(1);
        }
        PlayFriendsCloseSound();
    });
    OnHudButton(c.btnNews, [] {
        PlayClickIconsSound();
        if (Game::User != nullptr && Game::User->Newspaper != nullptr) {
            // Both handlers are empty: nothing is left to do once the window is open, and a
            // failure to open it ends here.
            NewspaperWindow::Of(Game::User->Newspaper).Done([](NewspaperWindow*) {}, [](const std::exception_ptr&) {});
        }
    });
    OnHudButton(c.btnHelicopter, [] { OrdersHelicopterWindow::Of().Done(); });
    OnHudButton(c.btnMobileCode, [] {
        MobileCodeWindow::Of();
        PlayFriendsCloseSound();
    });
    OnHudButton(c.btnAirship, TapFirstMapObject<MapObjectAirShip>);
}

// On another player's farm, helps with all of that player's trees.
void TryHelpWithTrees()
{
    // The cast gives null for no map and for a map that is no MapHome, and IsHome rules out the
    // player's own farm. The owner's data may still be absent after that, so it is tested before
    // the wishes are reached.
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    if (home == nullptr || home->IsHome()) {
        return;
    }
    const UserData* owner = MapObjectFeatures::PlayerOfUid(home->OwnerUid());
    if (owner != nullptr && owner->Wishes != nullptr) {
        owner->Wishes->HelpFriendWithAllTrees();
    }
}

void OnMarketButtonClick()
{
    const MapBase* map = Game::Map();
    if (auto* market = map != nullptr ? HudFirstMapObject<MapObjectMarket>(*map) : nullptr) {
        market->OnClick();
    }
}

constexpr float HUD_HELICOPTER_FOCUS_SECONDS = 0.3f;

// The camera flies to the second estate's helicopter, which is then clicked.
void MoveToEstateHelicopter()
{
    MapBase* map = Game::Map();
    MapObject* helicopter = map != nullptr ? map->GetObjectByEntityType("helicopter") : nullptr;
    if (helicopter == nullptr) {
        return;
    }
    // The flight takes 0.3 seconds, in which the map or the helicopter may go, so the click uses a
    // handle that is tested on arrival.
    engine::Handle<MapObject> target(helicopter);
    // Without a view port an already resolved promise takes the flight's place, and the click
    // follows without any camera movement.
    engine::Promise<void> flight = map->ViewPort ? map->ViewPort->ZoomAndMoveTo(helicopter, {}, HUD_HELICOPTER_FOCUS_SECONDS)
                                                  : engine::Promise<void>::Resolved();
    flight.Then([target] {
        if (target) {
            target->OnClick();
        }
    }).Done();
}

} // namespace

// The controller is handed the same targets object the HUD keeps. Members are initialised in the
// order the class declares them, not in the order written here, so _dropTargets has to be declared
// before _dropController.
HUD::HUD() : _dropTargets(std::make_shared<HudDropTargets>()), _dropController(std::make_unique<::DropController>(_dropTargets)) {}

// Defaulted here, where DropController is a complete type, as the unique_ptr needs that to delete
// it.
HUD::~HUD() = default;

// Builds the HUD and may be called again, in which case the old content is torn down first. Steps
// that use Content come after MakeContent, and the first run of the rules comes after the widgets
// have been initialised. If the content cannot be made, the method stops early and leaves Content
// null, which methods called from outside the build test for.
void HUD::HudInit()
{
    // A second build without a teardown would leave the first content's watches running.
    if (Content) {
        DestroyContent();
    }
    // A reload starts with no reason to hide the display.
    _hideKeys.clear();
    // Content is null at this point, so UpdateVisibility takes its branch without a fade: a hidden
    // HUD becomes active at once, and one already shown returns early.
    UpdateVisibility();
    if (!MakeContent()) {
        return;
    }
    PlaceTopWidgets();
    RegisterDropTargets();
    CreateStorageSideViews();
    StartContentWatches();
    SetButtonsVisibilityInstant(true);
    // Starts inactive, because ClosePlacementMenu reads this object's active flag to tell whether
    // there is a menu to close.
    SetShown(Content->buildingPanel, false);
    WireButtons();
    SetButtonHints();
    StartCarMark();
    InitMuseumCollectionItemsHud();
    if (Content->badConnectionText) {
        // Called by hand for the first text, since the locale event subscribed to further down
        // covers later changes. The text then stays hidden until the rules show it.
        OnChangeLocale();
        SetShown(Content->badConnectionText, false);
    }
    // ApplyRules does not touch these four, so hiding them once per build is enough.
    for (const auto* hidden : {&Content->btnFullScreenOn, &Content->btnFullScreenOff, &Content->btnZoomIn, &Content->btnZoomOut}) {
        SetShown(*hidden, false);
    }
    SetShown(Content->noButtonsSpacer, true);
    // Nothing in the game shows the desktop building menu.
    if (const auto* building = Content->buildingButton ? Content->buildingButton->GetComponent<BuildingButton>() : nullptr) {
        SetShown(building->BuildingButtonContainer, false);
    }
    StartSupportSign();
    if (HudTaskIndicator* indicator = TaskIndicator()) {
        indicator->Init();
    }
    // The badge follows the active helicopter order wherever the player is.
    if (Content->estateOrderIndicator) {
        Content->estateOrderIndicator->Init();
    }
    if (::UnlockDecorNotifyHUD* toast = UnlockDecorNotifyHUD()) {
        toast->Init();
    }
    InitOffers();
    // Has to be set before the first run of the rules below, which passes the stored value on to
    // HudButtonsVisibility.
    _needDrawFPButton = FPAlarmController::NeedDraw();
    if (InviteFriendsButton* invite = WidgetOf<InviteFriendsButton>(Content->btnInviteFriends)) {
        invite->Init();
    }
    // One run right away, so the buttons do not depend on the timer's first tick. The timer then
    // catches changes that no event reports here, such as a map that has finished loading.
    UpdateButtonsVisibility();
    _contentWatches.push_back(engine::FrameStreams::Interval(RULES_PERIOD, [this] { UpdateButtonsVisibility(); }));
    _contentWatches.push_back(GameLocalization::OnChangeLocaleEvent.Subscribe([this] { OnChangeLocale(); }));
    // Ends the subscription of an earlier build before a new one is made. It is kept apart from
    // _contentWatches, so it has to be disposed by name here and in both teardown methods.
    hudBadConnection.Dispose();
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        hudBadConnection = Game::Network->QueryManager->IsGoodInternet.Subscribe([this](bool good) {
            good ? HideBadConnection() : ShowBadConnection();
        });
    }
    if (Content->CheatHUD) {
        engine::Object::Destroy(Content->CheatHUD.Get());
    }
}

// Loads the template on the first call and keeps it, so a rebuild just makes a new instance. After
// a failed load contentTemplate stays empty and the next HudInit tries again. On false, Content is
// left as it was, which is null when HudInit calls.
bool HUD::MakeContent()
{
    if (!contentTemplate) {
        contentTemplate = WindowTemplates::Load(std::string(CONTENT_PATH));
    }
    if (!contentTemplate) {
        GameLogger::error("[HUD] No content template " + std::string(CONTENT_PATH));
        return false;
    }
    engine::GameObject& root = contentTemplate->Instantiate(&GetGameObject());
    // Below the layers, which draw over it.
    root.SetAsFirstSibling();
    HudContent& content = root.AddComponent<HudContent>();
    // Bind runs before Content is set, so other methods do not meet a content that is still
    // unbound.
    content.Bind();
    Content = &content;
    return true;
}

// Moves widgets out of the content onto the two top layers. Content keeps its handles to them, so
// lookups such as ConnectPanel still work, but destroying the content no longer takes them along,
// and DestroyContent clears the layers for that reason. If a layer is not set, its widgets stay
// where the template put them.
void HUD::PlaceTopWidgets()
{
    HudContent& content = *Content;
    if (hudTopLayer) {
        for (const engine::Handle<FpTokenDisplay>& token :
            {content.FPTokenIcon, content.FPDoubleTokenIcon, content.FPFreeCar, content.FPFreeTrain}) {
            if (token) {
                token->GetGameObject().SetParent(hudTopLayer.Get(), true);
            }
        }
        if (content.PandaCookieDisplay) {
            content.PandaCookieDisplay->GetGameObject().SetParent(hudTopLayer.Get(), true);
        }
        if (content.TutorConnectPanel) {
            content.TutorConnectPanel->SetParent(hudTopLayer.Get(), true);
        }
    }
    if (HudTutorConnectPanel* panel = ConnectPanel()) {
        panel->Init();
    }
    if (hudTopLayerNotSafe && content.SiloAndShed) {
        content.SiloAndShed->SetParent(hudTopLayerNotSafe.Get(), false);
    }
}

// Flights find their landing places by the content's field names.
void HUD::RegisterDropTargets()
{
    // Each string is the key a flight asks for, so renaming a field must leave its string as it is
    // or change it where flights are started too. An element the content lacks is not registered
    // at all.
    DropTargets& targets = _dropController->Targets();
    targets.hudTopLayer = hudTopLayer;
    targets.floatingItemCountPrefab = floatingItemCountPrefab;
    const HudContent& c = *Content;
    const std::pair<const char*, engine::GameObject*> elements[] = {{"Money1Icon", c.Money1Icon.Get()},
        {"Money2Icon", c.Money2Icon.Get()}, {"ExpIcon", c.ExpIcon.Get()}, {"SiloAndShed", c.SiloAndShed.Get()},
        {"shopButton", c.shopButton.Get()}, {"btnBuffs", c.btnBuffs.Get()}, {"btnBackpack", c.btnBackpack.Get()},
        {"EnergyIcon", c.EnergyIcon.Get()}, {"btnDynamite", c.btnDynamite.Get()}, {"btnMap", c.btnMap.Get()},
        {"FPTokenIcon", GameObjectOf(c.FPTokenIcon)}, {"FPDoubleTokenIcon", GameObjectOf(c.FPDoubleTokenIcon)},
        {"FPFreeCar", GameObjectOf(c.FPFreeCar)}, {"FPFreeTrain", GameObjectOf(c.FPFreeTrain)},
        {"PandaCookieDisplay", GameObjectOf(c.PandaCookieDisplay)}};
    for (const auto& [name, element] : elements) {
        if (element != nullptr) {
            targets.Register(name, *element);
        }
    }
    // The estate bars' coin icons take the estate experience and the pass's cups.
    if (auto* estate = c.EstateLevelSlider ? c.EstateLevelSlider->GetComponent<EstateLevelSlider>() : nullptr) {
        // The position is asked for when a flight needs it, by which time the slider may be gone.
        // The handle covers that: the callback then gives a default vector instead of reaching a
        // destroyed widget. The second slider and the telegram view below do the same.
        engine::Handle<EstateLevelSlider> slider(estate);
        targets.Register("EstateLevelSlider", estate->GetGameObject(),
            [slider] { return slider ? slider->ExpIconPosition() : engine::Vector3{}; });
    }
    if (auto* estate2 = c.Estate2LevelSlider ? c.Estate2LevelSlider->GetComponent<Estate2LevelSlider>() : nullptr) {
        engine::Handle<Estate2LevelSlider> slider(estate2);
        targets.Register("Estate2LevelSlider", estate2->GetGameObject(),
            [slider] { return slider ? slider->ExpIconPosition() : engine::Vector3{}; });
    }
    if (HudTaskIndicatorViewEstatePostmanTelegram* telegram = c.HudTaskIndicatorViewEstatePostmanTelegram.Get()) {
        engine::Handle<HudTaskIndicatorViewEstatePostmanTelegram> view(telegram);
        targets.Register("HudTaskIndicatorViewEstatePostmanTelegram", telegram->GetGameObject(),
            [view] { return view ? view->DropTargetPosition() : engine::Vector3{}; });
    }
}

void HUD::CreateStorageSideViews()
{
    // Views of an earlier call are destroyed first. DestroyContent clears the top layers but not
    // the HUD's own children, and the HUD is the parent when hudTopLayerNotSafe is not set, so
    // views made there would otherwise pile up.
    for (const engine::Handle<SiloAndShedHudSideView>& old : _dropTargets->SideViews) {
        if (old) {
            engine::Object::Destroy(&old->GetGameObject());
        }
    }
    _dropTargets->SideViews.clear();
    std::optional<engine::Template> side = WindowTemplates::Load(SiloAndShedHudSideView::PATH);
    if (!side) {
        return;
    }
    engine::GameObject* layer = hudTopLayerNotSafe ? hudTopLayerNotSafe.Get() : &GetGameObject();
    std::vector<SiloAndShedHudSideView*> views;
    for (const char* type : {"silos", "shed", "fishstorage"}) {
        engine::GameObject& made = side->Instantiate(layer);
        // Switched off before the view is added, so none of the three is seen just because it was
        // built.
        made.SetActive(false);
        auto& view = made.AddComponent<SiloAndShedHudSideView>();
        view.Init(type);
        views.push_back(&view);
        _dropTargets->SideViews.emplace_back(&view);
    }
    // A second pass, since each view must be given the others and the last does not exist until
    // the first loop ends. Three views make 3 x 2 = 6 calls: silos gets shed and fishstorage, shed
    // gets silos and fishstorage, fishstorage gets silos and shed.
    for (SiloAndShedHudSideView* view : views) {
        for (SiloAndShedHudSideView* other : views) {
            if (other != view) {
                view->AddToBlock(other->GetGameObject());
            }
        }
    }
}

HudTutorConnectPanel* HUD::ConnectPanel() const
{
    return Content && Content->TutorConnectPanel ? Content->TutorConnectPanel->GetComponent<HudTutorConnectPanel>()
                                                 : nullptr;
}

void HUD::ShowInitLogin()
{
    if (HudTutorConnectPanel* panel = ConnectPanel()) {
        panel->Show();
    }
}

void HUD::HideInitLogin()
{
    if (HudTutorConnectPanel* panel = ConnectPanel()) {
        panel->Hide();
    }
}

// Shows the panel after the friends have loaded. The load may outlast the window or the HUD, so
// both are kept as handles: if the HUD is gone nothing happens, and if the window is gone null is
// passed on. A failed load leaves the panel as it was.
void HUD::ShowFriends(OfferInviteFriendsWindow* window)
{
    UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    if (friends == nullptr) {
        return;
    }
    const engine::Handle<OfferInviteFriendsWindow> opener(window);
    const engine::Handle<HUD> self(this);
    friends->Load(false).Done([self, opener] {
        if (self && self->Content && self->Content->Friends) {
            self->Content->Friends->Show(opener.Get());
        }
    }, [](const std::exception_ptr&) {});
}

void HUD::InitFriends()
{
    if (::ZooPanel* zoo = WidgetOf<::ZooPanel>(Content->ZooPanel)) {
        zoo->Init();
    }
    OnHudButton(Content->friendsButton, [this] { OnFriendsButtonClick(); });
    if (Content->Friends) {
        Content->Friends->Init();
    }
    if (Content->FriendsTopPanel) {
        Content->FriendsTopPanel->Init();
    }
}

void HUD::CheckLogin()
{
    if (HudTutorConnectPanel* panel = ConnectPanel()) {
        panel->CheckLogin();
    }
}

void HUD::StartContentWatches()
{
    if (WindowsController* windows = Game::Windows()) {
        // The callback holds this, so the subscription goes into _contentWatches, which both
        // DestroyContent and OnDestroy dispose.
        _contentWatches.push_back(windows->CurrentScreen.Subscribe(
            [this](const engine::Handle<AbstractWindow>& window) { OnWindowChanged(window.Get()); }));
    }
}

void HUD::WireButtons()
{
    const engine::Handle<ButtonShop> shop(WidgetOf<ButtonShop>(Content->shopButton));
    OnHudButton(Content->shopButton, [shop] {
        if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::OpenShopScreen(*windows);
        }
        // The count is refreshed after the call that opens the shop, and also when there is no
        // windows controller to open it.
        if (shop) {
            shop->UpdateCount();
        }
    });
    OnHudButton(Content->btnBuffs, [] {
        BuffsStoreWindow::Of();
        PlayClickIconsSound();
    });
    OnHudButton(Content->btnSettings, [] {
        SettingsWindow::Of();
        PlayClickIconsSound();
    });
    // The chat and pass buttons are set up by their own widgets' Init, so no click action is given
    // to them here.
    if (ChatAlarmController* chat = WidgetOf<ChatAlarmController>(Content->chatButton)) {
        chat->Init();
    }
    if (FPAlarmController* pass = WidgetOf<FPAlarmController>(Content->farmerPassButton)) {
        pass->Init();
    }
    OnHudButton(Content->homeButton, [] {
        if (Game* game = Game::Instance()) {
            game->GoToUserFarm(Game::User.get()).Done();
        }
    });
    OnHudButton(Content->btnTrain, TapFirstMapObject<MapObjectRailwayStation>);
    WireOrderButtons(*Content);
    OnHudButton(Content->btnMarket, OnMarketButtonClick);
    OnHudButton(Content->btnTree, TryHelpWithTrees);
    OnHudButton(Content->btnEstateHelicopter2, MoveToEstateHelicopter);
    // Added to the button's own clicks: swapping them would drop the tap that clears its alarm.
    if (HudEstateOrdersButton* orders = WidgetOf<HudEstateOrdersButton>(Content->btnEstateHelicopter)) {
        orders->onClick().Subscribe([](engine::Unit) { OrdersHelicopterWindow::Of().Done(); });
    }
    OnHudButton(Content->btnEstateLocations, [] { EstateRoomSelector::Of(); });
    OnHudButton(Content->btnEstatePass, [] { EstateTreasuryWindow::Of(); });
    OnHudButton(Content->btnEstateBook, [] { PuzzleBookWindow::Of(nullptr); });
    if (Content->backpackPanel) {
        Content->backpackPanel->Init();
    }
    // The capture copies the handle, so the click does not go through Content.
    OnHudButton(Content->btnBackpack, [backpack = Content->backpackPanel] {
        if (backpack) {
            backpack->Show();
        }
    });
    InitFriends();
    OnHudButton(Content->btnPlane, [] {
        if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::OpenProcessEnergy(*windows);
        }
    });
    OnHudButton(Content->btnMap, [] { StoryController::ShowMap(nullptr, false); });
}

::OffersController* HUD::OffersController() { return Content ? Content->offersController.Get() : nullptr; }

void HUD::InitOffers()
{
    ::OffersController* offers = OffersController();
    if (offers == nullptr) {
        return;
    }
    // Init comes before the displays are handed over. PlaceTopWidgets may already have moved them
    // to the top layer, but the handles in Content still reach them.
    offers->Init();
    for (const engine::Handle<FpTokenDisplay>& token :
        {Content->FPTokenIcon, Content->FPDoubleTokenIcon, Content->FPFreeCar, Content->FPFreeTrain}) {
        if (token) {
            offers->AddPFDisplayToTrack(*token);
        }
    }
    if (Content->PandaCookieDisplay) {
        offers->AddPandaCookieToTrack(*Content->PandaCookieDisplay);
    }
}

void HUD::SetOffersPanelsVisibility(bool visible)
{
    if (::OffersController* offers = OffersController()) {
        visible ? offers->ShowAll(false) : offers->HideAll(false);
    }
}

// Sets the mark once by hand, then listens for changes. Without a user, available support or an
// event controller neither happens, and the mark keeps the state the template gave it.
void HUD::StartSupportSign()
{
    const UserSupport* support = Game::User != nullptr ? Game::User->Support.get() : nullptr;
    if (support == nullptr || !support->IsSupportAvailable() || EventController::Instance() == nullptr) {
        return;
    }
    OnSupportResponseUpdate({});
    EventController::AddListener(SupportListener());
}

// Adding and removing both build their delegate here, so the removal names the same object and
// method as the one that was added.
EventController::EventDelegate<UserSupport::SupportResponseUpdate> HUD::SupportListener()
{
    return {this, &HUD::OnSupportResponseUpdate};
}

// The event's own content is ignored and the state is read from the user, which is why
// StartSupportSign can call this with an empty event.
void HUD::OnSupportResponseUpdate(const UserSupport::SupportResponseUpdate&)
{
    const UserSupport* support = Game::User != nullptr ? Game::User->Support.get() : nullptr;
    if (Content && support != nullptr) {
        SetShown(Content->supportResponseAlarm, support->HasSupportResponse());
    }
}

// A window that hides the whole HUD adds the key "def" and leaves the button group alone. Another
// window, or none, takes that key back and then decides on the buttons and offers. Keys of other
// callers stay in the list, so the HUD may remain hidden after this.
void HUD::OnWindowChanged(const AbstractWindow* window)
{
    if (window != nullptr && window->HideHudAll()) {
        Hide("def");
        return;
    }
    Show("def");
    const bool buttons = window == nullptr || !window->HideHudButtons();
    // Has to follow Show: when the HUD comes back, UpdateVisibility makes canvasButtons
    // interactable again, and a window that hides just the buttons must switch that off
    // afterwards.
    SetButtonsVisibility(buttons);
    SetOffersPanelsVisibility(buttons);
}

void HUD::OnChangeLocale()
{
    if (Content && Content->badConnectionText) {
        Content->badConnectionText->SetText(Game::Localize("bad_connection"));
    }
}

// Each reason to hide is kept once, by its key, and is not counted. After Hide("def") twice, one
// Show("def") removes it; after Hide with two different keys, the HUD returns when both have been
// taken back.
void HUD::Hide(std::string_view key)
{
    if (std::find(_hideKeys.begin(), _hideKeys.end(), key) == _hideKeys.end()) {
        _hideKeys.emplace_back(key);
    }
    UpdateVisibility();
}

// A key that is not in the list changes nothing, so Show may come without a Hide before it, as it
// does in OnWindowChanged.
void HUD::Show(std::string_view key)
{
    auto found = std::find(_hideKeys.begin(), _hideKeys.end(), key);
    if (found != _hideKeys.end()) {
        _hideKeys.erase(found);
    }
    UpdateVisibility();
}

// Turns the list of keys into the state of the display. _isShowed holds the state last asked for,
// not what is on screen during a fade, so a repeated call for the same state returns early and
// does not restart the fade.
void HUD::UpdateVisibility()
{
    const bool show = _hideKeys.empty();
    if (show == _isShowed) {
        return;
    }
    _isShowed = show;
    if (show) {
        // A finished fade-out switched these objects off, so they are switched on before the alpha
        // starts to rise.
        GetGameObject().SetActive(true);
        // The storage group stands on a layer beside the HUD yet belongs to it:
        // a hidden HUD (under a letterbox) takes it along.
        SetShown(hudTopLayerNotSafe, true);
    }
    // A fade still running the other way stops here. The new one reads the group's current alpha,
    // so a reversal at 0.4 goes on from 0.4 without a jump.
    hudTween.Kill();
    engine::CanvasGroup* everything = Content ? Content->canvasGroupEverything.Get() : nullptr;
    // With no group to fade, the objects are switched directly. HudInit comes this way because the
    // content is not yet built.
    if (everything == nullptr) {
        GetGameObject().SetActive(show);
        SetShown(hudTopLayerNotSafe, show);
        return;
    }
    // Input changes at the start of the fade, not at its end, so a HUD that is fading out takes no
    // more clicks.
    everything->SetInteractable(show);
    everything->SetBlocksRaycasts(show);
    if (Content->canvasButtons) {
        Content->canvasButtons->SetInteractable(show);
        Content->canvasButtons->SetBlocksRaycasts(show);
    }
    engine::Handle<HUD> self(this);
    // The two value callbacks hold a bare pointer to the group, so the link to its life token has
    // to end the tween along with it.
    hudTween = engine::Tween::To([everything] { return everything->Alpha(); },
        [everything](float alpha) { everything->SetAlpha(alpha); }, show ? 1.0f : 0.0f, FADE_DURATION)
                   .SetLink(everything->LifeToken())
                   .OnComplete([self] {
                       // The state is tested again at the end, so that a HUD asked back in the
                       // meantime is not switched off.
                       if (self && !self->_isShowed) {
                           self->GetGameObject().SetActive(false);
                           SetShown(self->hudTopLayerNotSafe, false);
                       }
                   });
}

// Fades just the button group and leaves the hide keys alone. Input is set before the alpha is
// tested, because the alpha may already be at its target while input is not.
void HUD::SetButtonsVisibility(bool visible)
{
    tweenButtons.Kill();
    engine::CanvasGroup* buttons = Content ? Content->canvasButtons.Get() : nullptr;
    if (buttons == nullptr) {
        return;
    }
    buttons->SetInteractable(visible);
    buttons->SetBlocksRaycasts(visible);
    const float target = visible ? 1.0f : 0.0f;
    // At the target there is nothing to fade: asked to show at alpha 1, or to hide at alpha 0, the
    // method ends here. At 0.3 a tween starts in either direction.
    if (visible ? buttons->Alpha() >= 1.0f : buttons->Alpha() <= 0.0f) {
        return;
    }
    tweenButtons = engine::Tween::To([buttons] { return buttons->Alpha(); },
        [buttons](float alpha) { buttons->SetAlpha(alpha); }, target, FADE_DURATION)
                       .SetLink(buttons->LifeToken());
}

// Changes the alpha and leaves input as it is, unlike SetButtonsVisibility. A running fade is
// killed first, or it would overwrite the value.
void HUD::SetButtonsVisibilityInstant(bool visible)
{
    tweenButtons.Kill();
    if (Content && Content->canvasButtons) {
        Content->canvasButtons->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

// Switches the content's object itself, with no fade and no hide key. Widgets that PlaceTopWidgets
// moved to the top layers are not below it and keep their state.
void HUD::SetContentActive(bool active)
{
    if (Content) {
        Content->GetGameObject().SetActive(active);
    }
}

void HUD::ShowBadConnection()
{
    // Set before the rules run, since they are given this flag. If no map is loaded,
    // UpdateButtonsVisibility returns early and the flag waits for the timer's next run.
    _badConnection = true;
    GameLogger::info("[INTERNET] Bad connection");
    UpdateButtonsVisibility();
    if (SettingsButton* settings = Content ? WidgetOf<SettingsButton>(Content->btnSettings) : nullptr) {
        settings->StartGearAnimation();
    }
}

void HUD::HideBadConnection()
{
    _badConnection = false;
    GameLogger::info("[INTERNET] Good connection");
    UpdateButtonsVisibility();
    if (SettingsButton* settings = Content ? WidgetOf<SettingsButton>(Content->btnSettings) : nullptr) {
        settings->StopGearAnimation();
    }
}

void HUD::UpdateButtonsVisibility()
{
    // While a map loads there is none to read the rules from; the next run after it has loaded sets them.
    const MapBase* map = Game::Map();
    if (!Content || map == nullptr) {
        return;
    }
    ApplyRules(*Content);
}

void HUD::HoldChatButtonHidden(bool hold)
{
    // The hold is a flag, not a direct switch of the button, since the timer reruns the rules and
    // would bring the button back. When the hold ends, the call below lets the rules decide, so
    // the button may still stay hidden.
    _chatButtonHeld = hold;
    UpdateButtonsVisibility();
}

// Expects a loaded map, which UpdateButtonsVisibility checks before calling, as the map is
// dereferenced here. All flags are worked out first from one reading of the state, and then the
// widgets are set from them.
void HUD::ApplyRules(HudContent& c)
{
    const HudButtonsVisibility::Shown shown
        = HudButtonsVisibility::Evaluate(HudButtonsVisibility::Read(*Game::Map(), _badConnection, _needDrawFPButton));
    SetShown(c.homeButton, shown.homeButton);
    SetShown(c.btnBackpack, shown.btnBackpack);
    SetShown(c.btnBuffs, shown.btnBuffs);
    SetShown(c.shopButton, shown.shopButton);
    SetShown(c.btnCar, shown.btnCar);
    SetShown(c.btnRacing, shown.btnRacing);
    // The rule and the hold both count: rule true with a hold gives hidden, rule true without one
    // gives shown, and rule false gives hidden either way.
    SetShown(c.chatButton, shown.chatButton && !_chatButtonHeld);
    SetShown(c.friendsButton, shown.friendsButton);
    SetShown(c.btnPlane, shown.btnPlane);
    SetShown(c.btnDynamite, shown.btnDynamite);
    SetShown(c.btnTrain, shown.btnTrain);
    SetShown(c.btnTree, shown.btnTree);
    SetShown(c.btnMarket, shown.btnMarket);
    SetShown(c.btnHelicopter, shown.btnHelicopter);
    SetShown(c.btnAirship, shown.btnAirship);
    // The four token displays share one flag with the cookie display below, so the rules show and
    // hide the five together.
    for (const engine::Handle<FpTokenDisplay>& token : {c.FPTokenIcon, c.FPDoubleTokenIcon, c.FPFreeCar, c.FPFreeTrain}) {
        SetShown(token, shown.popInCounters);
    }
    SetShown(c.PandaCookieDisplay, shown.popInCounters);
    SetShown(c.btnMap, shown.btnMap);
    SetShown(c.ExpDisplay, shown.ExpDisplay);
    SetShown(c.EstateExpDisplay, shown.EstateExpDisplay);
    // The slider has no flag of its own and follows the estate experience display.
    SetShown(c.EstateLevelSlider, shown.EstateExpDisplay);
    SetShown(c.btnEstateHelicopter, shown.btnEstateHelicopter);
    SetShown(c.btnEstateLocations, shown.btnEstateLocations);
    for (const auto* estate2 : {&c.Estate2LevelSlider, &c.btnEstatePass, &c.btnEstateBook, &c.btnEstateHelicopter2}) {
        SetShown(*estate2, shown.estate2Widgets);
    }
    SetShown(c.partyHUD, shown.partyHUD);
    // Refreshed on each run, also while the rules hide it.
    if (auto* party = c.partyHUD ? c.partyHUD->GetComponent<PartyHUD>() : nullptr) {
        party->UpdateVisual();
    }
    SetShown(c.btnNews, shown.btnNews);
    SetShown(c.btnRating, shown.btnRating);
    SetShown(c.btnMobileCode, shown.btnMobileCode);
    SetShown(c.badConnectionText, shown.badConnectionText);
    SetShown(c.farmerPassButton, shown.farmerPassButton);
    SetShown(c.ZooPanel, shown.ZooPanel);
    UpdateFeatureWidgets(c, shown);
    UpdateVipMark(c);
}

// Listeners and watches go first, so that their callbacks do not reach the content while it is
// taken apart. Content becomes null at the end, and methods that test it then skip their work on
// it until the next build.
void HUD::DestroyContent()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(SupportListener());
    }
    for (engine::Disposable& watch : _contentWatches) {
        watch.Dispose();
    }
    _contentWatches.clear();
    hudBadConnection.Dispose();
    // Flights on the top layer die with it below: what they hold back is credited first.
    _dropController->DisableFloating();
    if (Content) {
        engine::Object::Destroy(&Content->GetGameObject());
    }
    // Widgets moved by PlaceTopWidgets and the storage side views are not below the content's
    // object, so they are destroyed here. The layers themselves stay for the next build.
    for (const engine::Handle<engine::GameObject>& layer : {hudTopLayerNotSafe, hudTopLayer}) {
        if (layer) {
            for (engine::GameObject* child : layer->Children()) {
                engine::Object::Destroy(child);
            }
        }
    }
    Content = nullptr;
}

void HUD::OnDestroy()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(SupportListener());
    }
    // These callbacks hold this, so they must end before the HUD itself is gone.
    for (engine::Disposable& watch : _contentWatches) {
        watch.Dispose();
    }
    hudBadConnection.Dispose();
    _dropController->DisableFloating();
    // The tweens are linked to the lives of the widgets they change, not to the HUD's, so they are
    // stopped by hand here.
    hudTween.Kill();
    tweenButtons.Kill();
    _btnCarSequence.Kill();
}
