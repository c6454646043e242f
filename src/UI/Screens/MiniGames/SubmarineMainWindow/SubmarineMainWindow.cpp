/*
 * Binds the submarine event's lobby to its scene nodes and runs it: tabs, refreshes, tutorial
 * locks, the game start and fuel purchases. On waking, the window finds its nodes by name and puts
 * the tab components on them; Init then takes the current event, numbers the tabs, opens one and
 * hands the window to the panels that were found. From there a tick each second keeps panels and
 * the fuel alarm current, while the user's update events refresh rewards and settle a pending
 * redraw wait. Work that ends later, such as an advert, a bank purchase or the game start, reaches
 * the window through a handle, because the lobby may be gone by then.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Items/Item.h"
#include "Tutors/Events/SubmarineFirstRewardTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/General/UpgradeBar.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelFreeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelOfferItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelShopItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/ServerDataUpdater.h"
#include "User/Offers/UserOfferSubmarineFuel.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// The order matters: BuildTabs pairs pages with bookmarks by position and numbers them from 1.
// With all four pages present, "fuelContent" is second and so belongs to tab id 2.
constexpr const char* LOBBY_CONTENT_NAMES[] = {"stationContent", "fuelContent", "ratingContent", "rewardContent"};

// Settles a pending wait for the lobby's next redraw, once.
void SettleRedrawWait(std::optional<engine::Promise<void>>& wait)
{
    // The optional is empty until SetWaitForRedraw is first called, and a settled promise stays
    // stored in it afterwards. Both checks are therefore needed, and calling this on each update
    // costs nothing when nobody is waiting.
    if (wait && wait->IsPending()) {
        wait->Resolve();
    }
}

// Gives the component of type C on the named node, adding one only when the node has none, so an
// instance already there is reused rather than doubled. Null means the node itself is missing, and
// BindLayout then leaves that tab's handle unset.
template <class C>
C* LobbyAdd(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    C* found = node->GetComponent<C>();
    return found != nullptr ? found : &node->AddComponent<C>();
}

// The station's fields from its node's children, named after them.
void LobbyBindStation(SubmarineMainWindowStation& station)
{
    // Lookups start at the station's own node, not the window's root, because names such as
    // "timerText" and "progressBar" are plain enough to recur elsewhere; the rewards tab has a
    // "timerText" too.
    engine::GameObject& root = station.GetGameObject();
    station.progressContainer = TrainLayout::Node(root, "progressContainer");
    if (engine::GameObject* bar = TrainLayout::Node(root, "progressBar")) {
        auto& slider = bar->AddComponent<engine::Slider>();
        // The slider needs a rect to stretch as its value changes. Without a "fill" child the
        // slider still exists and can be driven, but it has no bar to move.
        if (engine::GameObject* fill = bar->Find("fill")) {
            slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        station.progressBar = &slider;
    }
    station.progressText = TrainLayout::Text(root, "progressText");
    station.timerText = TrainLayout::Text(root, "timerText");
    station.fuelHasText = TrainLayout::Text(root, "fuelHasText");
    station.countingTf = TrainLayout::Text(root, "countingTf");
    station.chestButton = TrainLayout::Node(root, "chestButton");
    if (engine::GameObject* chest = station.chestButton.Get()) {
        // The buttons sit on the chest's children, not on the chest node, so code that enables or
        // disables the chest has to walk the children, as Tutor1Prepare does.
        for (engine::GameObject* child : chest->Children()) {
            child->AddComponent<BasicButton>();
        }
    }
    station.startButton = TrainLayout::TextIconButton(root, "startButton");
    station.upgradeButton = TrainLayout::TextIconButton(root, "upgradeButton");
    station.upgradesRect = TrainLayout::Node(root, "upgradesRect");
    if (engine::GameObject* rows = station.upgradesRect.Get()) {
        for (engine::GameObject* row : rows->Children()) {
            // A row without a "pips" child is left alone, so the container can hold other nodes
            // beside the upgrade rows.
            if (engine::GameObject* pips = row->Find("pips")) {
                pips->AddComponent<UpgradeBar>();
            }
        }
    }
    station.upgradeAlarm = TrainLayout::Node(root, "upgradeAlarm");
    if (engine::GameObject* figure = TrainLayout::Node(root, "submarine")) {
        auto& player = figure->AddComponent<SubmarineGamePlayer>();
        station.submarine = &player;
    }
    station.sparkle = TrainLayout::Node(root, "sparkle");
    station.coinsBtn = TrainLayout::PlainButton(root, "coinsBtn");
}

// The fuel tab's clips from its rows' nodes, named after their fields.
void LobbyBindFuel(SubmarineMainWindowFuel& fuel)
{
    // Binds the tab's four kinds of rows: contract tickets, shop items, offers and the single free
    // item. The numbered rows are looked up with an index from 0, so the first ticket node must be
    // called "ticket0".
    engine::GameObject& root = fuel.GetGameObject();
    fuel.headText = TrainLayout::Text(root, "headText");
    fuel.topRow = TrainLayout::Node(root, "topRow");
    fuel.bottomRow = TrainLayout::Node(root, "bottomRow");
    for (int i = 0; i < SubmarineMainWindowFuel::CONTRACTS_COUNT; ++i) {
        engine::GameObject* node = TrainLayout::Node(root, "ticket" + std::to_string(i));
        // A missing row is skipped without leaving a gap in the vector. If "ticket1" were absent,
        // "ticket2" would land in fuelItems[1], so a vector index equals the node's number only
        // while no earlier row is missing. The shop and offer loops behave the same way.
        if (node == nullptr) {
            continue;
        }
        auto& ticket = node->AddComponent<SubmarineFuelTicketItem>();
        // The parts are searched under the ticket's own node because each ticket uses the same
        // child names; a search from the tab's root could not tell one ticket's "btnStart" from
        // another's.
        ticket.btnStart = TrainLayout::TextIconButton(*node, "btnStart");
        ticket.btnSpeedup = TrainLayout::TextIconButton(*node, "btnSpeedup");
        ticket.itemsContainer = TrainLayout::Node(*node, "itemsContainer");
        ticket.timerDescText = TrainLayout::Text(*node, "timerDescText");
        ticket.timerText = TrainLayout::Text(*node, "timerText");
        ticket.fuelItemCount = TrainLayout::Cell(*node, "fuelItemCount");
        ticket.timerContainer = TrainLayout::Node(*node, "timerContainer");
        if (engine::GameObject* side = TrainLayout::Node(*node, "exchangeSide")) {
            // The canvas group is only looked up here, not added. The side's node must already
            // carry one, or the ticket has nothing to fade on that side.
            ticket.exchangeSide = side->GetComponent<engine::CanvasGroup>();
        }
        if (engine::GameObject* side = TrainLayout::Node(*node, "timerSide")) {
            ticket.timerSide = side->GetComponent<engine::CanvasGroup>();
        }
        ticket.ownButton = TrainLayout::PlainButton(*node, "clipButton");
        fuel.fuelItems.emplace_back(&ticket);
    }
    for (int i = 0; i < SubmarineMainWindowFuel::SHOP_ITEMS_COUNT; ++i) {
        engine::GameObject* node = TrainLayout::Node(root, "shop" + std::to_string(i));
        if (node == nullptr) {
            continue;
        }
        auto& clip = node->AddComponent<SubmarineFuelShopItemClip>();
        clip.itemCountView = TrainLayout::Cell(*node, "itemCountView");
        clip.buyButton = TrainLayout::TextIconButton(*node, "buyButton");
        clip.panel = TrainLayout::Node(*node, "panel");
        clip.bluePanel = TrainLayout::Node(*node, "bluePanel");
        clip.salePanel = TrainLayout::Node(*node, "salePanel");
        clip.ownButton = TrainLayout::PlainButton(*node, "clipButton");
        fuel.shopItemClips.emplace_back(&clip);
    }
    for (int i = 0; i < SubmarineMainWindowFuel::OFFER_ITEMS_COUNT; ++i) {
        engine::GameObject* node = TrainLayout::Node(root, "offer" + std::to_string(i));
        if (node == nullptr) {
            continue;
        }
        auto& clip = node->AddComponent<SubmarineFuelOfferItemClip>();
        clip.panelButton = TrainLayout::PlainButton(*node, "clipButton");
        clip.itemCountView = TrainLayout::Cell(*node, "itemCountView");
        clip.panel = TrainLayout::Node(*node, "panel");
        clip.bluePanel = TrainLayout::Node(*node, "bluePanel");
        clip.salePanel = TrainLayout::Node(*node, "salePanel");
        clip.saleText = TrainLayout::Text(*node, "saleText");
        clip.buyButton = TrainLayout::TextIconButton(*node, "buyButton");
        clip.adBtn = TrainLayout::TextIconButton(*node, "adBtn");
        fuel.offerItemsClips.emplace_back(&clip);
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "freeFuelItem")) {
        auto& free = node->AddComponent<SubmarineFuelFreeItemClip>();
        free.text = TrainLayout::Text(*node, "text");
        free.timerText = TrainLayout::Text(*node, "timerText");
        free.countText = TrainLayout::Text(*node, "countText");
        free.image = TrainLayout::Image(*node, "image");
        free.timerContainer = TrainLayout::Node(*node, "timerContainer");
        free.getButton = TrainLayout::TextButton(*node, "getButton");
        free._clipButton = TrainLayout::PlainButton(*node, "clipButton");
        fuel.freeFuelItem = &free;
    }
}

// The competitions tab's fields from its nodes, named after them.
void LobbyBindCompetitions(SubmarineMainWindowCompetitions& competitions)
{
    engine::GameObject& root = competitions.GetGameObject();
    competitions.tableContainer = TrainLayout::Node(root, "tableContainer");
    if (engine::GameObject* view = TrainLayout::Node(root, "scrollContainer")) {
        // The mask cuts off rows that scroll past the container's edge. The same node serves as
        // mask, scroll view and viewport, so its size is the visible height of the table.
        view->AddComponent<engine::RectMask2D>();
        auto& scroll = view->AddComponent<engine::ScrollRect>();
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
        scroll.SetViewport(&engine::RectTransform::Ensure(*view));
        competitions.scrollContainer = &scroll;
    }
    if (engine::GameObject* rows = TrainLayout::Node(root, "itemsContainer")) {
        competitions.itemsContainer = &engine::RectTransform::Ensure(*rows);
        // This must come after the scroll view is bound above, since the rows are attached through
        // the handle set there. If "scrollContainer" is missing, the rows are still bound but do
        // not scroll.
        if (engine::ScrollRect* scroll = competitions.scrollContainer.Get()) {
            scroll->SetContent(competitions.itemsContainer.Get());
        }
    }
    competitions.worldTopButton = TrainLayout::TextButton(root, "worldTopButton");
    competitions.capContainer = TrainLayout::Node(root, "capContainer");
    competitions.capImage = TrainLayout::Image(root, "capImage");
    competitions.capPersImage = TrainLayout::Image(root, "capPersImage");
    competitions.capText = TrainLayout::Text(root, "capText");
    competitions.capButton = TrainLayout::TextButton(root, "capButton");
}

// The rewards tab's fields from its nodes, named after them; the track finds its own parts.
void LobbyBindRewards(SubmarineMainWindowRewards& rewards)
{
    engine::GameObject& root = rewards.GetGameObject();
    // The scroll controller is held by the rewards panel and not by the window; RewardsCentred
    // reaches it through this field, and without the node that wait counts as already done.
    if (engine::GameObject* track = TrainLayout::Node(root, "scrollController")) {
        rewards.scrollController = &track->AddComponent<SubmarineMainWindowRewardsScrollController>();
    }
    rewards.buyPremiumPanel = TrainLayout::Node(root, "buyPremiumPanel");
    rewards.buyPremiumText = TrainLayout::Text(root, "buyPremiumText");
    rewards.boughPremiumPanel = TrainLayout::Node(root, "boughPremiumPanel");
    rewards.boughPremiumText = TrainLayout::Text(root, "boughPremiumText");
    rewards.buyPremiumButton = TrainLayout::TextButton(root, "buyPremiumButton");
    rewards.scoreText = TrainLayout::Text(root, "scoreText");
    rewards.timerText = TrainLayout::Text(root, "timerText");
    rewards.premiumIcon = TrainLayout::Image(root, "premiumIcon");
    rewards.premiumBack = TrainLayout::Node(root, "premiumBack");
    rewards.premiumFrame = TrainLayout::Node(root, "premiumFrame");
}

// Turns a part that may be absent into an optional position, so callers can tell "no such button"
// from a button that happens to stand at the origin.
std::optional<engine::Vector3> LobbyPointOf(const engine::Component* part)
{
    if (part == nullptr) {
        return std::nullopt;
    }
    return part->GetTransform().Position();
}

} // namespace

SubmarineMainWindow::SubmarineMainWindow() = default;

// Out of line, where the first-reward tutorial is complete.
SubmarineMainWindow::~SubmarineMainWindow() = default;

// Opens the lobby through the windows controller and passes the wanted tab to Init in the setup
// callback, so the window is never used before Init has run with that tab. Returns null when there
// is no windows controller.
SubmarineMainWindow* SubmarineMainWindow::Of(int needBookmark)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
        : windows->ScreenChange<SubmarineMainWindow>(false, [needBookmark](SubmarineMainWindow& window) { window.Init(needBookmark); }, true);
}

// Works without a window at hand by going through Instance, which Init sets and OnDestroy clears.
// With no lobby open, or one without a station, the promise returned is already resolved, so a
// caller that chains on it goes straight on instead of waiting forever.
engine::Promise<void> SubmarineMainWindow::UpdateProgress()
{
    SubmarineMainWindow* window = Instance.Get();
    SubmarineMainWindowStation* station = window != nullptr ? window->stationContent.Get() : nullptr;
    return station != nullptr ? station->UpdateProgressBar() : engine::Promise<void>::Resolved();
}

// Lets a caller wait until the reward track has settled on its place. A missing rewards tab or
// track gives a resolved promise, for the same reason as in UpdateProgress.
engine::Promise<void> SubmarineMainWindow::RewardsCentred() const
{
    const SubmarineMainWindowRewards* rewards = rewardContent.Get();
    const MiniGameMainWindowRewardsScrollController* track = rewards != nullptr ? rewards->scrollController.Get() : nullptr;
    return track != nullptr ? track->centerDeferred : engine::Promise<void>::Resolved();
}

// The result ends in a slash, so an image's file name can be appended directly.
std::string SubmarineMainWindow::IMAGE_PATH() { return "img/mini_games/" + SubmarineEventController::EVENT_NAME() + "/"; }

void SubmarineMainWindow::OnAwake() { BindLayout(); }

// Collects nodes and components before Init needs them. It must run once per window: the bookmark
// and page lists are appended to, and the bind helpers add sliders, buttons and row clips without
// looking for existing ones, so a second run would double them.
void SubmarineMainWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    helpBtn = TrainLayout::PlainButton(root, "helpBtn");
    if (engine::GameObject* tabs = TrainLayout::Node(root, "bookmarks")) {
        _tabsContent = &engine::RectTransform::Ensure(*tabs);
        for (engine::GameObject* node : tabs->Children()) {
            bookmarks.emplace_back(&MiniGameBookmarkClip::BindOn(*node));
        }
    }
    // Pages are gathered in the order of the name list and missing ones are skipped, so the
    // position in contents decides which bookmark a page is paired with.
    for (const char* name : LOBBY_CONTENT_NAMES) {
        if (engine::GameObject* page = TrainLayout::Node(root, name)) {
            contents.emplace_back(page);
        }
    }
    if (auto* station = LobbyAdd<SubmarineMainWindowStation>(root, "stationContent")) {
        LobbyBindStation(*station);
        stationContent = station;
    }
    // The fuel tab is kept twice, as its bare node here and as its panel component in fuelPanel
    // just below. The rating tab is split the same way, between ratingContent and
    // competitionsContent.
    fuelContent = TrainLayout::Node(root, "fuelContent");
    if (auto* fuel = LobbyAdd<SubmarineMainWindowFuel>(root, "fuelContent")) {
        LobbyBindFuel(*fuel);
        fuelPanel = fuel;
    }
    ratingContent = TrainLayout::Node(root, "ratingContent");
    if (auto* competitions = LobbyAdd<SubmarineMainWindowCompetitions>(root, "ratingContent")) {
        LobbyBindCompetitions(*competitions);
        competitionsContent = competitions;
    }
    if (auto* rewards = LobbyAdd<SubmarineMainWindowRewards>(root, "rewardContent")) {
        LobbyBindRewards(*rewards);
        rewardContent = rewards;
    }
    _nativeAd = TrainLayout::Node(root, "_nativeAd");
    TrainLayout::WireClose(*this, _clicks);
}

// Sets up a bound window for the current event. Instance and CurrentSubmarine are filled first,
// and the panels get the window only after them. The tabs must be built before one is opened,
// because OnTabClick compares ids that BuildTabs hands out. The first OnTimer call comes after the
// panels' own Init, since it ticks them at once instead of leaving the lobby stale for a second.
void SubmarineMainWindow::Init(int needBookmark)
{
    Instance = this;
    CurrentSubmarine = SubmarineEventController::Current();
    MiniGameDefaultWindow::Init();
    CurMap = SubmarineEventController::CurSubmarineGameMap();
    BuildTabs();
    OnTabClick(needBookmark, false);
    if (SubmarineMainWindowStation* station = stationContent.Get()) {
        station->Init(*this);
    }
    if (SubmarineMainWindowFuel* fuel = fuelPanel.Get()) {
        fuel->Init(*this);
    }
    if (SubmarineMainWindowCompetitions* competitions = competitionsContent.Get()) {
        competitions->Init(*this);
    }
    if (SubmarineMainWindowRewards* rewards = rewardContent.Get()) {
        rewards->Init(*this);
    }
    OnTimer();
    CheckRewardAlarm();
    AddListeners();
    if (BasicButton* help = helpBtn.Get()) {
        _clicks.Add(help->onClick().Subscribe([](const engine::Unit&) { SubmarineEventController::ShowHelpWindow(); }));
    }
    // The tutorial gets a reference to this window, so it is created after the tabs, panels and
    // listeners are in place, and OnDestroy drops it before the window goes.
    if (SubmarineFirstRewardTutor::NeedTutor()) {
        FirstRewardTutor = std::make_unique<SubmarineFirstRewardTutor>(*this);
    }
    SetupNativeAd();
}

void SubmarineMainWindow::BuildTabs()
{
    const std::string eventName = SubmarineEventController::EVENT_NAME();
    // The loop stops at the shorter of the two lists, so a bookmark without a page, or a page
    // without a bookmark, is left out. Ids start at 1: index 0 gets id 1 and a title key ending in
    // "_main_bm_1".
    for (std::size_t i = 1; i <= contents.size() && i <= bookmarks.size(); ++i) {
        MiniGameBookmarkClip* clip = bookmarks[i - 1].Get();
        if (clip == nullptr) {
            continue;
        }
        const int id = static_cast<int>(i);
        clip->Init(id, Utils::Localize(eventName + "_main_bm_" + std::to_string(id)), contents[i - 1].Get(),
            [this, id] { OnTabClick(id, false); }, {}, std::nullopt);
    }
}

// Makes one tab active and the others inactive, then runs the callback stored for that tab, if
// there is one. An id that no bookmark has leaves all tabs inactive.
void SubmarineMainWindow::OnTabClick(int id, bool instant)
{
    // Tab ids start at 1, so 0 stands for no tab chosen yet. Opening the first tab from there is
    // silent, while later switches make the click sound.
    if (_curBookmark != 0) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClickBookmark();
        }
    }
    _curBookmark = id;
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get()) {
            clip->Active(clip->Id() == id, instant);
        }
    }
    const auto stored = _bookmarkShowCallbacks.find(id);
    if (stored != _bookmarkShowCallbacks.end()) {
        // The callback is moved out and its entry erased before the call. That makes it run once,
        // and lets it store a new callback for the same tab without disturbing the entry being
        // handled.
        std::function<void()> callback = std::move(stored->second);
        _bookmarkShowCallbacks.erase(stored);
        if (callback) {
            callback();
        }
    }
}

// Searches by the id given in BuildTabs, not by list position, so it is of use only after the tabs
// are built. Null means no tab has that id, and callers here check for it.
MiniGameBookmarkClip* SubmarineMainWindow::GetBookmark(int id) const
{
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get(); clip != nullptr && clip->Id() == id) {
            return clip;
        }
    }
    return nullptr;
}

engine::GameObject* SubmarineMainWindow::GetStationBookmark() const
{
    MiniGameBookmarkClip* clip = GetBookmark(BM_STATION);
    return clip != nullptr ? &clip->GetGameObject() : nullptr;
}

// Keeps one callback per tab: a later one for the same id replaces the earlier. An empty function
// is ignored and so cannot be used to cancel a stored one. It runs on the next OnTabClick for that
// id, even if the tab is already open.
void SubmarineMainWindow::SetCallbackOnBookmarkShow(int id, std::function<void()> callback)
{
    if (callback) {
        _bookmarkShowCallbacks[id] = std::move(callback);
    }
}

// Without a global event the lobby counts as not playable, which also disables the fuel tab in
// OnTimer and stops purchases in BuyPos.
bool SubmarineMainWindow::IsCanPlay() const
{
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->IsCanPlay();
}

bool SubmarineMainWindow::IsUpgradeButtonEnabled() const { return SubmarineEventController::IsTutorLevelCompleted(); }

// Ticks the panels, then works out the fuel tab's alarm and whether the tab can be pressed. It
// runs each second, but Init and BuyPos call it directly too, so that a change shows without
// waiting for the next tick.
void SubmarineMainWindow::OnTimer()
{
    if (SubmarineMainWindowStation* station = stationContent.Get()) {
        station->OnTimer();
    }
    if (SubmarineMainWindowFuel* fuel = fuelPanel.Get()) {
        fuel->OnTimer();
    }
    if (SubmarineMainWindowRewards* rewards = rewardContent.Get()) {
        rewards->OnTimer();
    }
    MiniGameBookmarkClip* fuelTab = GetBookmark(BM_FUEL);
    if (fuelTab == nullptr) {
        return;
    }
    bool fuelDue = false;
    // The alarm needs a playable event and a finished tutorial level before anything else counts.
    // After that either cause is enough: an available offer with a free or advert position, or the
    // user's own fuel alarm. An offer that has a free position but is not available does not raise
    // it, while NeedFuelAlarm alone does.
    if (IsCanPlay() && SubmarineEventController::IsTutorLevelCompleted()) {
        const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
        const auto offer = offers != nullptr ? offers->GetByType<UserOfferSubmarineFuel>() : nullptr;
        const auto me = CurrentSubmarine != nullptr ? CurrentSubmarine->CurUserSubmarineData() : nullptr;
        fuelDue = (offer != nullptr && offer->IsAvailable() && (offer->HasFree() || offer->HasAdvert()))
            || (me != nullptr && me->NeedFuelAlarm());
    }
    fuelTab->SetAlarm(fuelDue);
    if (BasicButton* button = fuelTab->Button()) {
        button->SetButtonEnabled(IsCanPlay());
        if (!IsCanPlay()) {
            fuelTab->Active(false, true);
        }
    }
}

void SubmarineMainWindow::CheckRewardAlarm()
{
    MiniGameBookmarkClip* rewardsTab = GetBookmark(BM_REWARDS);
    if (rewardsTab == nullptr) {
        return;
    }
    // Asks the controller for the current event again instead of using the CurrentSubmarine stored
    // in Init, so the count follows the latest data. Without an event or thresholds the count is 0
    // and the alarm is off; three thresholds to open show "3".
    const auto room = SubmarineEventController::Current();
    const std::size_t due = room != nullptr && room->Thresholds != nullptr ? room->Thresholds->GetNeedOpenThresholds(true).size() : 0;
    rewardsTab->SetAlarmText(due > 0, std::to_string(due));
}

// Ties the lobby to the clock and to the user's data. The old subscriptions are cleared first, so
// a repeated call does not make the timer or the updates run twice. The callbacks hold a plain
// this pointer, which is why OnDestroy must clear them as well.
void SubmarineMainWindow::AddListeners()
{
    _subscriptions.Clear();
    _subscriptions.Add(Utils::ForEachSecond([this] { OnTimer(); }));
    if (UserData* user = Game::User.get()) {
        // An answer redraws the lobby in place as well as a new room does: a
        // claimed reward's answer is what the first-reward tutorial waits for.
        _subscriptions.Add(user->Updated.Subscribe([this] {
            CheckRewardAlarm();
            if (SubmarineMainWindowRewards* rewards = rewardContent.Get()) {
                rewards->OnUpdated();
            }
            // Settled last, so whoever waits for the redraw continues with the alarm and the
            // rewards panel already refreshed.
            SettleRedrawWait(_waitForRedrawPromise);
        }));
        _subscriptions.Add(user->GlobalUpdated.Subscribe([this] {
            CheckRewardAlarm();
            if (SubmarineMainWindowRewards* rewards = rewardContent.Get()) {
                rewards->OnGlobalUpdated();
            }
            SettleRedrawWait(_waitForRedrawPromise);
        }));
        if (user->Items != nullptr) {
            _subscriptions.Add(user->Items->OnDropFinishEvent.Subscribe([this](const ItemCount& item) {
                const auto fuel = SubmarineEventController::FuelItem();
                MiniGameBookmarkClip* station = GetBookmark(BM_STATION);
                // Drops of other items pass through the same event, so the id is compared first.
                // Only fuel that has finished flying makes the station tab's button play its
                // animation.
                if (fuel != nullptr && item.ItemId == fuel->Id && station != nullptr && station->Button() != nullptr) {
                    station->Button()->OnSelectAnimation();
                }
            }));
        }
    }
}

// Decides once, while the lobby is being set up, whether a native advert is shown, and fits the
// layout to that. The advert's view is switched off explicitly when there is none, so it does not
// keep the active state it had in the layout.
void SubmarineMainWindow::SetupNativeAd()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    const bool shown = adverts != nullptr && adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_SUBMARINE);
    if (shown) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_SUBMARINE);
        }
    }
    if (engine::GameObject* view = _nativeAd.Get()) {
        view->SetActive(shown);
        if (shown) {
            NativeAdView::Of(*view).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
        }
    }
    if (engine::RectTransform* tabs = _tabsContent.Get()) {
        // Both horizontal offsets get the same value, so the tab strip moves sideways and keeps
        // its width; the vertical offsets are read back and kept. Without an advert the shift is
        // 0, which puts the strip at its normal place.
        const float shift = shown ? NATIVE_AD_SHIFT : 0;
        tabs->SetOffsetMin({shift, tabs->OffsetMin().y});
        tabs->SetOffsetMax({shift, tabs->OffsetMax().y});
    }
}

// Starts the game once. The flag blocks further presses while the answer is pending and stays set
// after success, because the window closes then; only a refused start clears it.
void SubmarineMainWindow::OnStartGame()
{
    if (_isMapStarted) {
        return;
    }
    _isMapStarted = true;
    // The answer may come after the lobby is destroyed, so the callbacks hold a handle and check
    // it instead of capturing this.
    const engine::Handle<SubmarineMainWindow> self(this);
    SubmarineEventController::StartGame().Done(
        [self] {
            if (SubmarineMainWindow* window = self.Get()) {
                window->Close();
            }
        },
        [self](const std::exception_ptr&) {
            // Refused before anything was taken: the start button works again.
            if (SubmarineMainWindow* window = self.Get()) {
                window->_isMapStarted = false;
            }
        });
}

// Switches the controls that both tutorials lock: tabs, help and the station's upgrade button.
// Missing parts are skipped, and calls do not nest, so a single call with true undoes any number
// with false.
void SubmarineMainWindow::EnableTabs(bool enable)
{
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get(); clip != nullptr && clip->Button() != nullptr) {
            clip->Button()->SetButtonEnabled(enable);
        }
    }
    if (BasicButton* help = helpBtn.Get()) {
        help->SetButtonEnabled(enable);
    }
    SubmarineMainWindowStation* station = stationContent.Get();
    if (station != nullptr && station->upgradeButton) {
        station->upgradeButton->SetButtonEnabled(enable);
    }
}

// Called with false to hold the player in the lobby and with true to let go. It also covers the
// chest's buttons but not the start button, which stays as it was.
void SubmarineMainWindow::Tutor1Prepare(bool enable)
{
    CanClose.SetValue(enable);
    EnableTabs(enable);
    SubmarineMainWindowStation* station = stationContent.Get();
    engine::GameObject* chest = station != nullptr ? station->chestButton.Get() : nullptr;
    if (chest != nullptr) {
        for (auto* button : chest->GetComponentsInChildren<BasicButton>(true)) {
            button->SetButtonEnabled(enable);
        }
    }
}

// Differs from Tutor1Prepare in what it adds to the common set: here the start and premium buttons
// are switched, and the chest's buttons are left untouched. Each call with false needs the
// matching one with true, or the window stays closed to leaving.
void SubmarineMainWindow::TutorRewardPrepare(bool enable)
{
    CanClose.SetValue(enable);
    EnableTabs(enable);
    SubmarineMainWindowStation* station = stationContent.Get();
    if (station != nullptr && station->startButton) {
        station->startButton->SetButtonEnabled(enable);
    }
    SubmarineMainWindowRewards* rewards = rewardContent.Get();
    if (rewards != nullptr && rewards->buyPremiumButton) {
        rewards->buyPremiumButton->SetButtonEnabled(enable);
    }
}

// Gives a promise that resolves at the next user update, global update or channel redraw. Just one
// wait is stored, so an older one still pending is resolved first; otherwise its waiter would
// never hear back once the new promise takes its place.
engine::Promise<void> SubmarineMainWindow::SetWaitForRedraw()
{
    SettleRedrawWait(_waitForRedrawPromise);
    _waitForRedrawPromise = engine::Promise<void>();
    return *_waitForRedrawPromise;
}

void SubmarineMainWindow::RedrawByNewChannel()
{
    // The new lobby opens in the same stack, which closing forgets.
    WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
    // Read before this window closes and captured by value, so the new lobby opens on the same
    // tab: a player on tab 3 is back on tab 3.
    const int tab = _curBookmark;
    MiniGameDefaultWindow::RedrawByNewChannel();
    // The update listeners of this window can no longer be counted on to settle the wait once it
    // closes, so it is resolved here and a waiting tutorial is not left hanging.
    SettleRedrawWait(_waitForRedrawPromise);
    if (windows != nullptr) {
        windows->ScreenChange<SubmarineMainWindow>(false, [tab](SubmarineMainWindow& window) { window.Init(tab); }, true);
    }
}

void SubmarineMainWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

// Gives the coins button's position, or nothing when the station or the button is missing, so the
// caller has to handle the case without a target.
std::optional<engine::Vector3> SubmarineMainWindow::CoinsBtnPoint() const
{
    const SubmarineMainWindowStation* station = stationContent.Get();
    return station != nullptr ? LobbyPointOf(station->coinsBtn.Get()) : std::nullopt;
}

std::optional<engine::Vector3> SubmarineMainWindow::UpgradeBtnPoint() const
{
    const SubmarineMainWindowStation* station = stationContent.Get();
    return station != nullptr ? LobbyPointOf(station->upgradeButton.Get()) : std::nullopt;
}

// Takes the window out of use before the base class does its part: listeners and clicks go first
// because they call into this object, then the tutorial, which holds a reference to it.
void SubmarineMainWindow::OnDestroy()
{
    // Another lobby may already have put itself in Instance through its own Init, as can happen
    // when a channel change opens a new one. Clearing the field unchecked would then cut off the
    // live window.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    _subscriptions.Clear();
    _clicks.Clear();
    FirstRewardTutor.reset();
    // The adapter gets the next native advert ready.
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
    MiniGameDefaultWindow::OnDestroy();
}

// Buys one position of the fuel offer in one of three ways: through the bank when it has a real
// price, at once when it has neither a real price nor an advert, or after an advert. The first two
// checks leave early without changing anything, and BuyInProgress keeps a second press from
// starting another purchase while one is waiting.
void SubmarineMainWindow::BuyPos(const std::shared_ptr<OfferBuyTimePositionData>& position, engine::Transform* buttonTransform)
{
    SubmarineMainWindowFuel* fuel = fuelPanel.Get();
    if (fuel == nullptr || position == nullptr || fuel->BuyInProgress || fuel->OfferBuyItems == nullptr) {
        return;
    }
    if (!IsCanPlay()) {
        if (buttonTransform != nullptr) {
            Utils::ShowFloatingText(*buttonTransform, Utils::Localize("not_available"));
        }
        return;
    }
    // Copied into a local so the later callbacks work with the offer this purchase began with,
    // even if the panel's field has changed by then.
    const auto offer = fuel->OfferBuyItems;
    // The start point of the flying item is taken now, as a plain value, because the button may no
    // longer exist when the purchase completes.
    const engine::Vector3 from = buttonTransform != nullptr ? buttonTransform->Position() : engine::Vector3{};
    const engine::Handle<SubmarineMainWindow> self(this);
    // Position ids count from 1 and clips from 0, so position 3 redraws clip 2.
    const int clipIndex = position->Id - 1;
    const auto flyItem = [position, from] {
        DropController* drops = DropController::Instance();
        if (const auto item = position->GetItem(); item && drops != nullptr) {
            drops->DropItems(*item, from);
        }
    };
    // Undoes the two locks set before a bank or advert purchase. Each way out of those two
    // branches has to call it, or further purchases stay blocked and the window cannot be closed.
    // It does nothing if the lobby is already gone.
    const auto release = [self] {
        if (SubmarineMainWindow* window = self.Get()) {
            if (SubmarineMainWindowFuel* panel = window->fuelPanel.Get()) {
                panel->BuyInProgress = false;
            }
            window->CanClose.SetValue(true);
        }
    };
    const auto afterBuy = [self, clipIndex] {
        if (SubmarineMainWindow* window = self.Get()) {
            if (SubmarineMainWindowFuel* panel = window->fuelPanel.Get()) {
                panel->ReinitOfferPos(clipIndex);
            }
            window->OnTimer();
        }
    };
    if (position->HasRealPos()) {
        fuel->BuyInProgress = true;
        CanClose.SetValue(false);
        // The loader stays up until this promise resolves, which settle does on both success and
        // failure.
        engine::Promise<void> loaderDone;
        if (Loader* loader = Game::Loader()) {
            loader->ShowByPromise(loaderDone);
        }
        ServerDataUpdater* updater = Game::ServerDataUpdater.get();
        if (updater != nullptr) {
            // Paired with the unlock in settle; both callbacks of the bank purchase run settle, so
            // the lock is given back whichever way it ends.
            updater->LockPaymentPromise();
        }
        const auto settle = [loaderDone, updater] {
            if (updater != nullptr) {
                updater->UnlockPaymentPromise();
            }
            // Captured values are const inside the lambda, so a copy is resolved instead. This
            // relies on copies of a promise sharing one state: resolving the copy is what hides
            // the loader.
            engine::Promise<void> hide = loaderDone;
            if (hide.IsPending()) {
                hide.Resolve();
            }
        };
        offer->BuyBankItem(*position,
            [flyItem, release, afterBuy, settle, updater] {
                flyItem();
                release();
                if (updater != nullptr) {
                    // The flag is raised before settle unlocks the payment promise, so it is
                    // already in force when that promise completes; its completion then lowers the
                    // flag again.
                    updater->MinimizeOnTopPaymentReward = true;
                    updater->PaymentPromise.Done([updater] { updater->MinimizeOnTopPaymentReward = false; }, [](const std::exception_ptr&) {});
                }
                settle();
                afterBuy();
            },
            [release, settle, self] {
                release();
                settle();
                if (SubmarineMainWindow* window = self.Get()) {
                    window->OnTimer();
                }
            });
        return;
    }
    // The result of this kind of purchase comes back from the call itself, so neither
    // BuyInProgress nor CanClose is touched. Null stands for the advert options, as no advert was
    // watched. If the purchase is refused, no item flies and the clip stays as it is, but the
    // timer refresh still runs.
    if (!position->HasAd()) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundPurchase();
        }
        if (offer->BuyPosition(*position, nullptr)) {
            flyItem();
            if (fuel != nullptr) {
                fuel->ReinitOfferPos(clipIndex);
            }
        }
        OnTimer();
        return;
    }
    fuel->BuyInProgress = true;
    CanClose.SetValue(false);
    AdvertisingController* adverts = Game::AdvertisingController();
    // Both locks have just been set, so they are released here before closing; with no adverts
    // controller no callback would ever do it.
    if (adverts == nullptr) {
        release();
        Close();
        return;
    }
    engine::Transform* button = buttonTransform;
    adverts->ShowAdPromise(*position->AdPoint)
        .Done(
            [self, offer, position, flyItem, release, afterBuy, button](const AdOptions& options) {
                if (SoundManager* sound = Game::Sound.Get()) {
                    sound->PlaySoundPurchase();
                }
                // Watching the advert does not guarantee the reward: the offer can still refuse
                // it. The player is then told so and the lobby closes, with no item flown and no
                // clip redrawn.
                if (!offer->BuyPosition(*position, &options)) {
                    // The button is a raw pointer kept across the advert, so it is used only while
                    // the lobby's handle still finds the window.
                    if (button != nullptr && self.Get() != nullptr) {
                        Utils::ShowFloatingText(*button, Utils::Localize("no_reward_text"));
                    }
                    // Comes before Close so that CanClose is true again when closing is asked for.
                    // The failure callback below keeps the same order.
                    release();
                    if (SubmarineMainWindow* window = self.Get()) {
                        window->Close();
                    }
                    return;
                }
                flyItem();
                release();
                afterBuy();
            },
            [self, release](const std::exception_ptr&) {
                // A cancelled or failed advert closes the lobby.
                release();
                if (SubmarineMainWindow* window = self.Get()) {
                    window->Close();
                }
            });
}
