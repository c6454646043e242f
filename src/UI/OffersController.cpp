/*
 * Keeps the icons in the HUD's offer panels in step with the player's offers, quests and
 * mini-games, and opens the matching window when an icon is clicked. Init gathers the panels and
 * subscribes to map loads, user updates and the event bus, and each of these ends in OnUpdate,
 * which compares every live panel with the data. Icons are added asynchronously through
 * AddIconToPanel and dropped through RemoveIcon, while a repeating timer ticks them and retires
 * those whose time has run out. Panels are held by handles, since listeners may destroy one in the
 * middle of a pass. The static getters at the end look up offers and their icons for other code
 * and return null when the user, the HUD or the offer is absent.
 */
#include "UI/OffersController.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Logs/ServerLogsParams.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Static/Areas/Area.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/HUD/PandaCookieDisplay.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMap.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsIcon.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/ReusedVector.h"

#include <algorithm>

namespace {

// The quest component of the shown map; none without a map or quests on it.
const UserMapQuestComponent* ShownMapQuests()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapQuestComponent>() : nullptr;
}

// Both registering and removing build the listener here, so the removal names the same controller
// and method as the registration.
EventController::EventDelegate<GameEvents::UpdateOfferIcons> UpdateListener(OffersController* controller)
{
    return {controller, &OffersController::OnEventUpdate};
}

bool Contains(const std::vector<OffersPanelType>& types, OffersPanelType type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Turned down by the player, the bomber's offer only waits for the server to end it.
bool IsRejectedBomber(const IOfferIconTimerData& data)
{
    const auto* bomber = dynamic_cast<const UserOfferBomber*>(&data);
    return bomber != nullptr && bomber->IsRejected;
}

} // namespace

// Null without a HUD; the static entry points check for that before they use the controller.
OffersController* OffersController::OfHud()
{
    IHud* hud = Game::HudOperations();
    return hud != nullptr ? hud->OffersController() : nullptr;
}

// Builds a new list of the panels that still exist, so a loop over it is not disturbed when
// _panels changes. The pointers are raw: code that can destroy a panel while it runs needs a
// handle of its own, as SyncPanel has.
std::vector<OffersPanel*> OffersController::Panels() const
{
    std::vector<OffersPanel*> panels;
    for (const engine::Handle<OffersPanel>& panel : _panels) {
        if (panel) {
            panels.push_back(panel.Get());
        }
    }
    return panels;
}

// May run again: the panels, subscriptions and timer of an earlier call are dropped first, and the
// bus registration is guarded by its own flag.
void OffersController::Init()
{
    _panels.clear();
    // Slots that are not set are left out. The order matters if two panels share a type, because
    // GetPanelByType returns the first match.
    for (const auto* slot : {&panelLeft, &panelRight, &panelStoryLeft, &panelStoryRight, &panelTopRight,
             &panelStoryTopRight, &panelEnergy, &panelEnergyDiscount}) {
        if (*slot) {
            _panels.push_back(*slot);
        }
    }
    _listeners.Clear();
    if (Game::MapLoader != nullptr) {
        _listeners.Add(Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& map) { OnMapLoaded(map); }));
    }
    if (Game::User != nullptr) {
        _listeners.Add(Game::User->Updated.Subscribe([this] { OnUpdate(); }));
    }
    // The bus registration is not part of _listeners, so clearing those does not undo it. The flag
    // prevents a second registration here and tells OnDestroy whether there is one to remove.
    if (EventController::Instance() != nullptr && !_listensToBus) {
        EventController::AddListener(UpdateListener(this));
        _listensToBus = true;
    }
    // The subscription above hears only later loads, so a map that is already shown has to be
    // applied here.
    if (const MapBase* map = Game::Map()) {
        OnMapLoaded(map->UserMap());
    }
    // Needed for the case without a map, where OnMapLoaded has not run the first sync.
    OnUpdate();
    timerListener.Dispose();
    timerListener = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { OnTimer(); });
}

// The subscriptions and the timer capture this, so they must end with the controller. The icons go
// last, when updates raised by their removal can no longer come back through these listeners.
void OffersController::OnDestroy()
{
    _listeners.Dispose();
    if (_listensToBus && EventController::Instance() != nullptr) {
        EventController::RemoveListener(UpdateListener(this));
    }
    _listensToBus = false;
    timerListener.Dispose();
    for (auto& [counter, watches] : _counterListeners) {
        for (engine::Disposable& watch : watches) {
            watch.Dispose();
        }
    }
    _counterListeners.clear();
    Clear();
}

// Picks the set of panels by the kind of map. Someone else's map and a kind not listed here hide
// all panels. The sync at the end runs in those cases too, so hidden panels hold current icons
// when they are shown again.
void OffersController::OnMapLoaded(const UserMap& map)
{
    const Area& area = map.Area();
    if (!map.IsOwnerCurrent()) {
        HideAll(true);
    } else if (area.IsFarm()) {
        ShowByTypes(OffersPanel::FARM_PANELS);
    } else if (area.IsZoo()) {
        ShowByTypes(OffersPanel::ZOO_PANELS);
    } else if (area.IsStory()) {
        ShowByTypes(OffersPanel::STORY_PANELS);
    } else if (area.IsEstate() || area.IsEstate2()) {
        ShowByTypes(OffersPanel::ESTATE_PANELS);
    } else if (area.IsParty()) {
        ShowByTypes(OffersPanel::PARTY_PANELS);
    } else {
        HideAll(true);
    }
    OnUpdate();
}

void OffersController::OnEventUpdate(const GameEvents::UpdateOfferIcons&) { OnUpdate(); }

void OffersController::OnUpdate()
{
    // SyncPanel reads Game::User without a check of its own, so this test has to stay in front of
    // it.
    if (Game::User == nullptr) {
        return;
    }
    for (OffersPanel* panel : Panels()) {
        SyncPanel(*panel);
    }
}

// Adds what is missing first (quests, collect quest, mini-games, then the offers) and afterwards
// removes what no longer belongs.
void OffersController::SyncPanel(OffersPanel& panel)
{
    // Adding or removing an icon can reach listeners that destroy the panel, so this handle is
    // tested again before each further step that uses it.
    const engine::Handle<OffersPanel> alive(&panel);
    if (const auto quests = GetUserQuestsIcon()) {
        // A quest icon meant for the left story panel is kept even when NeedShowIcon() is false.
        // Each panel still checks its own type: with only StoryLeft listed, the Left panel gets no
        // icon.
        SyncOwnIcon(
            panel, quests, quests->NeedShowIcon() || Contains(quests->PanelTypes(), OffersPanelType::StoryLeft));
    }
    if (const auto collect = GetQuestsCollectIcon(); collect != nullptr && alive) {
        SyncOwnIcon(panel, collect, collect->NeedShowIcon());
    }
    if (!alive) {
        return;
    }
    // A copy: adding an icon may reach listeners that change the registry.
    const auto miniGames = GlobalMiniGames::All;
    for (const auto& [type, game] : miniGames) {
        if (!alive) {
            return;
        }
        if (game->Offer != nullptr) {
            SyncOwnIcon(panel, game->Offer, game->Offer->NeedShowIcon());
        }
    }
    if (!alive) {
        return;
    }
    if (const UserOffers* offers = Game::User->Offers.get()) {
        // A copy: creating an icon may announce it to listeners that change the list.
        const std::vector<UserOffers::OfferPtr> all = offers->All;
        for (const UserOffers::OfferPtr& offer : all) {
            if (!alive) {
                return;
            }
            // An offer whose icon is already in the panel is skipped here; one whose icon is still
            // loading is caught by AlreadyAddToLoad in AddIconToPanel.
            if (NeedShowIconInPanel(*offer, panel.PanelType) && panel.GetIconByData(offer.get()) == nullptr
                && offer->NeedShowIcon()) {
                // The last argument keeps a sync from opening the offer's window once the icon
                // arrives.
                AddIconToPanel(offer, panel, true, false);
            }
        }
    }
    // Icons to drop are collected during the walk and removed after it, so the panel's icons do
    // not change while they are being visited.
    _toRemoveCashed.clear();
    for (OfferIcon* icon : panel.All()) {
        // Data that is not a UserOffer gives null here and is not judged by NeedShowIcon; the
        // quest icons, for example, are removed by SyncOwnIcon when they are no longer needed.
        const auto* offer = dynamic_cast<const UserOffer*>(icon->Data());
        if (offer != nullptr && !offer->NeedShowIcon()) {
            if (dynamic_cast<const UserOfferMoneyBox*>(offer) != nullptr) {
                GameLogger::debug("Removing UserOfferMoneyBox because NeedShowIcon = False");
            }
            // These offers may still ask for an icon, yet must not show one: a flower offer on a
            // map it does not belong to, or a bomber the player turned down. NeedShowIconInPanel
            // refuses the same two cases, otherwise the next sync would add the icon again.
            _toRemoveCashed.push_back(icon);
        } else if (icon->Data() != nullptr && (FlowerOfferOffMap(*icon->Data()) || IsRejectedBomber(*icon->Data()))) {
            _toRemoveCashed.push_back(icon);
        }
        // Refreshes the icon during the sync instead of leaving it until the next timer tick.
        icon->OnTimer();
    }
    for (OfferIcon* icon : _toRemoveCashed) {
        RemoveIcon(*icon);
    }
    // Leaves no pointers to removed icons behind in the member.
    _toRemoveCashed.clear();
}

// Handles data whose need for an icon is decided by the caller. The panel's type matters only for
// adding; an icon that is no longer needed is removed without looking at it.
void OffersController::SyncOwnIcon(OffersPanel& panel, const std::shared_ptr<IOfferIconTimerData>& data, bool needIcon)
{
    OfferIcon* icon = panel.GetIconByData(data.get());
    if (!needIcon) {
        if (icon != nullptr) {
            RemoveIcon(*icon);
        }
        return;
    }
    if (icon == nullptr && NeedShowIconInPanel(*data, panel.PanelType)) {
        AddIconToPanel(data, panel, true, false);
    }
}

// The refusals come before the panel types, so an offer that lists this panel still gets no icon
// while one of them holds.
bool OffersController::NeedShowIconInPanel(const IOfferIconTimerData& data, OffersPanelType panelType) const
{
    if ((dynamic_cast<const UserOfferFlowers*>(&data) != nullptr && FlowerOfferOffMap(data)) || IsRejectedBomber(data)) {
        return false;
    }
    return Contains(data.PanelTypes(), panelType);
}

// On a story map only the offer's island list decides, whatever the panel type; on other maps, or
// without a map, the listed panel types do.
bool OffersController::NeedShowIconFlowerInPanel(
    const UserOfferFlowers& offer, const IOfferIconTimerData& data, OffersPanelType panelType) const
{
    const MapBase* map = Game::Map();
    if (map != nullptr && map->IsStory()) {
        return offer.ContainIsland(map->Id());
    }
    return Contains(data.PanelTypes(), panelType);
}

// True when a flower offer must stay hidden on the shown map: on an estate, or on a story map
// missing from its islands. On a story map with id 7, an offer without island 7 is off the map and
// one with it is not. Other data, or no map, gives false.
bool OffersController::FlowerOfferOffMap(const IOfferIconTimerData& data)
{
    const auto* flowers = dynamic_cast<const UserOfferFlowers*>(&data);
    const MapBase* map = Game::Map();
    if (flowers == nullptr || map == nullptr) {
        return false;
    }
    return map->IsEstate() || (map->IsStory() && !flowers->ContainIsland(map->Id()));
}

// Starts loading the icon and puts it into the panel when it arrives. Calling it again while the
// same data is marked as loading does nothing, so repeated syncs are harmless.
void OffersController::AddIconToPanel(const std::shared_ptr<IOfferIconTimerData>& data, OffersPanel& panel,
    bool needAddToPanel, bool needShowWindow)
{
    if (!data || panel.AlreadyAddToLoad(data.get())) {
        return;
    }
    // The mark must be set before GetIcon: the icon comes through a promise, and a sync in the
    // meantime would otherwise start a second load for the same data.
    panel.AddToLoad(data);
    // The panel or the controller may be gone by the time the icon arrives, so the callback holds
    // handles to them. The data is captured as a shared pointer and stays alive until then.
    const engine::Handle<OffersPanel> target(&panel);
    const engine::Handle<OffersController> self(this);
    data->GetIcon()
        .Then([self, target, data, needAddToPanel, needShowWindow](OfferIcon* icon) {
            const engine::Handle<OfferIcon> alive(icon);
            if (needAddToPanel && target && alive && target->GetIconByData(data.get()) == nullptr) {
                GameLogger::debug("data for Offer " + data->ToString() + " loaded And Added; needShowWindow = "
                    + (needShowWindow ? "True" : "False"));
                target->Add(*icon);
                // An offer can have icons in several panels; opening the window only from its main
                // panel keeps it from opening once for each of them.
                if (self && data->MainPanelType() == target->PanelType && needShowWindow) {
                    self->onIconClick(data.get(), true, false, false);
                }
            } else if (alive) {
                // A second icon for data the panel already shows would be left over with no owner.
                engine::Object::Destroy(&icon->GetGameObject());
            }
            if (EventController::Instance() != nullptr) {
                EventController::TriggerEvent(GameEvents::SomeOfferAddedEvent(icon));
            }
        },
            // An icon whose template is missing is warned of where the template is read; the offer just shows none.
            [](const std::exception_ptr&) {})
        .Done();
}

void OffersController::OnTimer()
{
    // A copy, as a tick may change the panels; its storage is kept for the next second.
    static engine::ReusedVector<engine::Handle<OffersPanel>> reused;
    auto panels = reused.Take();
    panels->assign(_panels.begin(), _panels.end());
    // The copy holds handles rather than pointers, so a panel destroyed by an earlier panel's tick
    // is skipped.
    for (const engine::Handle<OffersPanel>& panel : *panels) {
        if (panel) {
            TickPanel(*panel);
        }
    }
}

void OffersController::TickPanel(OffersPanel& panel)
{
    panel.ForEachIcon([this](const engine::Handle<OfferIcon>& icon) {
        icon->OnTimer();
        // The icon's own tick may have ended it, so the handle is tested again before its data is
        // read.
        IOfferIconTimerData* data = icon ? icon->Data() : nullptr;
        if (data == nullptr) {
            return;
        }
        // With 1 or more left the icon stays without further questions; at 0 or below the kind of
        // offer decides.
        const bool retire = data->TimeLeft() >= 1 ? false : NeedRetireAtZero(*data);
        // Tested once more, because NeedRetireAtZero can refresh a money box, which may affect the
        // icon.
        if (retire && icon) {
            RemoveIcon(*icon);
        }
    });
}

// At zero time a money box refreshes and keeps its icon; other offers end.
bool OffersController::NeedRetireAtZero(IOfferIconTimerData& data)
{
    if (auto* moneyBox = dynamic_cast<UserOfferMoneyBox*>(&data)) {
        // The tick comes back for as long as the time stays at zero; the flag keeps it from
        // starting another refresh while one is marked as under way.
        if (!moneyBox->IsRefresh) {
            moneyBox->Refresh();
        }
        return false;
    }
    // A production or month offer may still wait for its reward to be taken; a flower event, a story
    // offer (a party runs its end from its icon) and a mini-game (its rewards are taken from its icon)
    // outlive their time.
    if (dynamic_cast<const UserOfferProd*>(&data) != nullptr || dynamic_cast<const UserOfferMonthOffer*>(&data) != nullptr
        || dynamic_cast<const UserOfferFlowers*>(&data) != nullptr || dynamic_cast<const UserStoryOffer*>(&data) != nullptr
        || dynamic_cast<const UserOfferMiniGame*>(&data) != nullptr) {
        // For these kinds NeedShowIcon() has the last word. A production offer at zero with a
        // reward still to take keeps its icon, and the first tick after NeedShowIcon() turns false
        // removes it.
        return !data.NeedShowIcon();
    }
    return true;
}

// Tells every live panel, so callers need not know which one holds the icon.
void OffersController::RemoveIcon(OfferIcon& icon)
{
    for (OffersPanel* panel : Panels()) {
        panel->OnOfferFinish(icon);
    }
}

// Goes on after the first match, since the same data can have an icon in more than one panel.
void OffersController::RemoveOfferIconByData(const IOfferIconTimerData* data)
{
    if (data == nullptr) {
        return;
    }
    for (OffersPanel* panel : Panels()) {
        if (OfferIcon* icon = panel->GetIconByData(data)) {
            RemoveIcon(*icon);
        }
    }
}

void OffersController::RemoveAllMoneyBoxes()
{
    for (OffersPanel* panel : Panels()) {
        // Collected first and removed afterwards, so the panel's icons are not changed during the
        // search.
        std::vector<OfferIcon*> moneyBoxes;
        for (OfferIcon* icon : panel->All()) {
            if (dynamic_cast<const UserOfferMoneyBox*>(icon->Data()) != nullptr) {
                moneyBoxes.push_back(icon);
            }
        }
        for (OfferIcon* icon : moneyBoxes) {
            RemoveIcon(*icon);
        }
    }
}

// Takes the icons of all panels before removing any, then works backwards across them: panels with
// [a, b] and [c] lose c, b, a.
void OffersController::Clear()
{
    std::vector<OfferIcon*> icons;
    for (OffersPanel* panel : Panels()) {
        const std::vector<OfferIcon*> own = panel->All();
        icons.insert(icons.end(), own.begin(), own.end());
    }
    for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) {
        RemoveIcon(**icon);
    }
}

// Unlike Clear, finishes one panel before reading the next, so a later panel's list already
// reflects the earlier removals. Panels with [a, b] and [c] lose b, a, c.
void OffersController::ClearIcons()
{
    for (OffersPanel* panel : Panels()) {
        const std::vector<OfferIcon*> icons = panel->All();
        for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) {
            RemoveIcon(**icon);
        }
    }
}

void OffersController::ShowAll(bool needVisibleUnlock)
{
    for (OffersPanel* panel : Panels()) {
        panel->Show(needVisibleUnlock);
    }
}

void OffersController::HideAll(bool needVisibleLock)
{
    for (OffersPanel* panel : Panels()) {
        panel->Hide(needVisibleLock);
    }
}

// Settles every panel one way or the other, so nothing from the previous map's set stays visible;
// an empty list hides them all.
void OffersController::ShowByTypes(std::span<const OffersPanelType> types)
{
    for (OffersPanel* panel : Panels()) {
        if (std::find(types.begin(), types.end(), panel->PanelType) != types.end()) {
            panel->Show(true);
        } else {
            panel->Hide(true);
        }
    }
}

// Null when no live panel has this type, which happens when its slot was not set at Init or the
// panel has been destroyed.
OffersPanel* OffersController::GetPanelByType(OffersPanelType panelType) const
{
    for (OffersPanel* panel : Panels()) {
        if (panel->PanelType == panelType) {
            return panel;
        }
    }
    return nullptr;
}

// A counter must be both in the list, which AnyCounterShows reads, and subscribed, which makes the
// right panel react to it.
void OffersController::AddPFDisplayToTrack(FpTokenDisplay& display)
{
    _FPtokenDisplays.emplace_back(&display);
    TrackCounter(display);
}

void OffersController::AddPandaCookieToTrack(PandaCookieDisplay& display)
{
    _pandaCookieDisplays.emplace_back(&display);
    TrackCounter(display);
}

// The subscriptions are stored together with their display, so that one counter can be dropped
// alone and OnDestroy can end all of them.
void OffersController::TrackCounter(HudPopInCounter& display)
{
    std::vector<engine::Disposable> watches;
    watches.push_back(display.OnShowing.Subscribe([this] { OnShowingDispays(); }));
    watches.push_back(display.OnHiden.Subscribe([this] { OnHidenDispays(); }));
    _counterListeners.emplace_back(&display, std::move(watches));
}

// Does nothing for a display that is not tracked. Both erasures take out every match, so a display
// added twice is gone after one call.
void OffersController::RemovePFDisplayFromTrack(FpTokenDisplay& display)
{
    const engine::Handle<FpTokenDisplay> handle(&display);
    if (std::find(_FPtokenDisplays.begin(), _FPtokenDisplays.end(), handle) == _FPtokenDisplays.end()) {
        return;
    }
    std::erase(_FPtokenDisplays, handle);
    std::erase_if(_counterListeners, [&](auto& watch) {
        if (watch.first != &display) {
            return false;
        }
        // The subscriptions are ended here, before the entry that holds them is erased.
        for (engine::Disposable& subscription : watch.second) {
            subscription.Dispose();
        }
        return true;
    });
}

// The counters move the right panel only on the player's own farm; on other maps the panels stay
// as OnMapLoaded set them.
bool OffersController::IsHomeFarm()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsFarm() && map->IsHome();
}

// Looks at both kinds of counter and passes over handles whose display has been destroyed.
bool OffersController::AnyCounterShows() const
{
    const auto shows = [](const auto& display) { return display && display->IsShowing(); };
    return std::any_of(_FPtokenDisplays.begin(), _FPtokenDisplays.end(), shows)
        || std::any_of(_pandaCookieDisplays.begin(), _pandaCookieDisplays.end(), shows);
}

// A counter that pops in covers the right panel.
void OffersController::OnShowingDispays()
{
    if (!IsHomeFarm() || !AnyCounterShows()) {
        return;
    }
    if (OffersPanel* right = GetPanelByType(OffersPanelType::Right)) {
        right->Hide(true);
    }
}

void OffersController::OnHidenDispays()
{
    // The panel returns only when the last counter has closed: with tokens and cookies both open,
    // closing the tokens changes nothing and closing the cookies shows it. This relies on
    // IsShowing() already being false when a display raises OnHiden.
    if (!IsHomeFarm() || AnyCounterShows()) {
        return;
    }
    if (OffersPanel* right = GetPanelByType(OffersPanelType::Right)) {
        right->Show(true);
    }
}

void OffersController::TestAddIcon(OfferIcon& icon)
{
    if (panelLeft) {
        panelLeft->Add(icon);
    }
}

// Tries the offer kinds with their own way of opening first, and the first match ends the call.
// queue and byBank matter only to the VIP and invitation offers; flower and story offers ignore
// all three flags.
void OffersController::onIconClick(IOfferIconTimerData* data, bool queue, bool byUser, bool byBank)
{
    if (data == nullptr) {
        return;
    }
    if (auto* vip = dynamic_cast<UserOfferVipSN*>(data)) {
        vip->onIconClick(queue, byUser, byBank);
        return;
    }
    // Flower and story offers open their window behind the ones already waiting.
    if (auto* flowers = dynamic_cast<UserOfferFlowers*>(data)) {
        flowers->TryToShowWindow(true).Done();
        return;
    }
    if (auto* story = dynamic_cast<UserStoryOffer*>(data)) {
        story->TryToShowWindow(true).Done();
        return;
    }
    // The invitation window tells the invite link where it was opened from: by the player, from the bank, or not by the player.
    if (auto* invite = dynamic_cast<UserOfferInviteFriends*>(data)) {
        invite->TryOpenWindow(queue, byUser, byBank, std::nullopt);
        return;
    }
    // Only a click by the player carries log parameters; a window opened by the game passes an
    // empty optional.
    std::optional<ServerLogsParams::Map> logParams;
    if (byUser) {
        logParams = ServerLogsParams::OfUser(true);
    }
    data->TryOpenWindow(logParams);
}

// Shows the two reward offers one after the other. The second is looked up only once the first
// window's promise has resolved, so its availability is judged at that moment and not at the
// start.
engine::Promise<void> OffersController::CheckReturnOffers()
{
    const std::shared_ptr<UserOffer> reward = GetOfferOfType(UserOfferType::REWARD, true);
    engine::Promise<void> first = reward ? reward->TryToShowWindow() : engine::Promise<void>::Resolved();
    return first.Then([] {
        const std::shared_ptr<UserOffer> returnReward = GetOfferOfType(UserOfferType::RETURNREWARD, true);
        return returnReward ? returnReward->TryToShowWindow() : engine::Promise<void>::Resolved();
    });
}

// True when the store knows the product of every bank item. Without a store a single item is
// enough for false, while offers without items, or an empty list, give true. The offer pointers
// themselves must not be null.
bool OffersController::IsProductInfoLoaded(const std::vector<std::shared_ptr<UserOffer>>& offers) const
{
    const AbstractStorePurchases* purchases = Game::Mobile != nullptr ? Game::Mobile->Purchases.get() : nullptr;
    for (const std::shared_ptr<UserOffer>& offer : offers) {
        for (const auto& [positionId, item] : offer->BankItems) {
            if (item != nullptr && (purchases == nullptr || purchases->GetProduct(item->ProductId()) == nullptr)) {
                return false;
            }
        }
    }
    return true;
}

void OffersController::TriggerEventOnCreate(const IOfferIconTimerData* offer) { OfferCreateEvent.Invoke(offer); }

void OffersController::TriggerEventOnAdd(const IOfferIconTimerData* data) { OfferAddEvent.Invoke(data); }

void OffersController::TriggerEventOnRemove(const IOfferIconTimerData* data) { OfferRemoveEvent.Invoke(data); }

void OffersController::TriggerEventOnProgress(const IOfferIconTimerData* data) { OfferProgressEvent.Invoke(data); }

// For code that has no controller at hand; without an offer or a HUD the click is dropped.
void OffersController::setClickOnOffer(UserOffer* offer, bool queue, bool byUser, bool byBank)
{
    if (OffersController* controller = OfHud(); offer != nullptr && controller != nullptr) {
        controller->onIconClick(offer, queue, byUser, byBank);
    }
}

// Searches the offer's main panel only, so an icon that exists just in another panel is not found.
// Null also while the icon is still loading.
OfferIcon* OffersController::GetOfferIcon(const IOfferIconTimerData* data)
{
    OffersController* controller = OfHud();
    if (data == nullptr || controller == nullptr) {
        return nullptr;
    }
    OffersPanel* panel = controller->GetPanelByType(data->MainPanelType());
    return panel != nullptr ? panel->GetIconByData(data) : nullptr;
}

// With needAvailable set, an offer that exists but is not available counts as missing.
std::shared_ptr<UserOffer> OffersController::GetOfferOfType(const UserOfferType& type, bool needAvailable)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UserOffer> offer = Game::User->Offers->GetByType(type);
    return offer != nullptr && (!needAvailable || offer->IsAvailable()) ? offer : nullptr;
}

// The cast passes a null through, so a missing offer and one of another class both end as null.
std::shared_ptr<UserOfferFlowers> OffersController::GetOfferFlowers()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(GetOfferOfType(UserOfferType::FLOWERS, true));
}

std::shared_ptr<UserOfferFlowers> OffersController::GetOfferFlowers2()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(GetOfferOfType(UserOfferType::FLOWERS2, true));
}

std::shared_ptr<UserOfferFlowers> OffersController::GetOfferFlowers3()
{
    return std::dynamic_pointer_cast<UserOfferFlowers>(GetOfferOfType(UserOfferType::FLOWERS3, true));
}

std::shared_ptr<UserStoryOfferParty> OffersController::GetStoryOfferParty()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // An ended party stays in the list until the server disables it; a newer one may follow it.
    for (const auto& offer : Game::User->Offers->All) {
        auto party = std::dynamic_pointer_cast<UserStoryOfferParty>(offer);
        if (party != nullptr && party->IsAvailable()) {
            return party;
        }
    }
    return nullptr;
}

namespace {

// The player's offer of that class while its time runs; an ended one stays in the list until the server drops it.
template <class T>
std::shared_ptr<T> AvailableOffer()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // Only the one offer that GetByType returns is tested; if it is not available, the list is not
    // searched for another.
    std::shared_ptr<T> offer = Game::User->Offers->GetByType<T>();
    return offer != nullptr && offer->IsAvailable() ? offer : nullptr;
}

} // namespace

std::shared_ptr<UserStoryOfferMeta1> OffersController::GetStoryOfferMeta1() { return AvailableOffer<UserStoryOfferMeta1>(); }

std::shared_ptr<UserStoryOfferMeta2> OffersController::GetStoryOfferMeta2() { return AvailableOffer<UserStoryOfferMeta2>(); }

std::shared_ptr<UserStoryOfferMeta5> OffersController::GetStoryOfferMeta5() { return AvailableOffer<UserStoryOfferMeta5>(); }

std::shared_ptr<UserStoryOfferMeta6> OffersController::GetStoryOfferMeta6() { return AvailableOffer<UserStoryOfferMeta6>(); }

std::shared_ptr<UserStoryOfferTortoise> OffersController::GetStoryOfferTortoise() { return AvailableOffer<UserStoryOfferTortoise>(); }

std::shared_ptr<UserStoryOfferCircus> OffersController::GetStoryOfferCircus() { return AvailableOffer<UserStoryOfferCircus>(); }

OfferIcon* OffersController::GetFlowersOfferIcon()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // The temporary shared pointer lasts until the end of this statement, so the raw pointer stays
    // valid during the lookup.
    return GetOfferIcon(GetOfferFlowers().get());
}

std::shared_ptr<UserOfferInviteFriends> OffersController::GetOfferInviteFriends() { return AvailableOffer<UserOfferInviteFriends>(); }

// Unlike the getters built on AvailableOffer, this returns the offer even when it is not
// available, so callers have to check that themselves.
std::shared_ptr<UserOfferVipSN> OffersController::getOfferVipSN()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    return Game::User->Offers->GetByType<UserOfferVipSN>();
}

// A map with a quest component answers for itself, even with null when it has no quests. The
// player's general quests are used only when there is no map or it lacks the component.
std::shared_ptr<UserQuestsIcon> OffersController::GetUserQuestsIcon()
{
    if (const UserMapQuestComponent* mapQuests = ShownMapQuests()) {
        return mapQuests->UserQuests != nullptr ? mapQuests->UserQuests->UserQuestsIcon() : nullptr;
    }
    return Game::User != nullptr && Game::User->Quests != nullptr ? Game::User->Quests->UserQuestsIcon() : nullptr;
}

// Null as well when the icon has not been added yet or is not a QuestsIcon.
QuestsIcon* OffersController::GetQuestsIcon()
{
    const auto data = GetUserQuestsIcon();
    return dynamic_cast<QuestsIcon*>(GetOfferIcon(data.get()));
}

// Comes from the shown map alone; there is no fallback to the player's general quests as in
// GetUserQuestsIcon.
std::shared_ptr<UserStoryCollectItemsQuestIcon> OffersController::GetQuestsCollectIcon()
{
    const UserMapQuestComponent* mapQuests = ShownMapQuests();
    return mapQuests != nullptr && mapQuests->UserQuests != nullptr
        ? mapQuests->UserQuests->UserStoryCollectItemsQuest()->userCollectItemsQuestIcon
        : nullptr;
}

// All conditions must hold, with the null test first because the others read the pass. A running
// pass that already has its maximum of tokens gives false.
bool OffersController::NeedToDrawFPTokens()
{
    const auto& pass = UserOfferFarmerPass::CUR_FARMER_PASS;
    return pass != nullptr && pass->IsAvailable() && !pass->IsCompleted() && pass->IsInited() && !pass->haveMaxTokens();
}

// The hook is tested before it is called, so one that is not set counts as not active.
bool OffersController::NeedToDrawSubmarineItems() { return IsSubmarineActive && IsSubmarineActive(); }

// Follows the same rule as the submarine items: no hook means nothing to draw.
bool OffersController::NeedToDrawForestItems() { return IsForestActive && IsForestActive(); }
