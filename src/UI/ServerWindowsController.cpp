/*
 * Runs the entries the server sends, such as "offer:12", one after another. Update and
 * UpdateOnIdle store the two lists; CheckQueue takes the first entry of the main one, and Call
 * parses it, finds its handler in a table and passes on a callback that takes the next entry. A
 * handler either calls back at once or leaves watches or promises that do so later; one that does
 * neither stops the list. Watches look out for a window closing, for an action in a window and for
 * a new list. When the main list is empty, the idle list gets a turn.
 */
#include "UI/ServerWindowsController.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/RateUs/RateUsController.h"
#include "Tutors/TutorController.h"
#include "Static/Items/ItemCount.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/Cinema/CinemaScreen.h"
#include "UI/Screens/DailyReward/DailyRewardScreen.h"
#include "UI/Screens/EventEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/DropBox/UserDropBox.h"
#include "UI/Screens/UpdateAvailableWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Gifts/UserGifts.h"
#include "User/Marathon/UserMarathon.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// One positive count is enough. A list of items that all have a count of 0 gives false, as do an
// empty list and none at all.
bool MarathonTodayHasItems(const UserMarathon& marathon)
{
    const std::vector<ItemCount>* items = marathon.CurrentRewardItems();
    return items != nullptr
        && std::any_of(items->begin(), items->end(), [](const ItemCount& item) { return item.Count > 0; });
}

void Info(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, ServerWindowsController::TAG + text); }
void Error(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, ServerWindowsController::TAG + text); }

// The whole text as a 32-bit integer, else none.
std::optional<int> ToInt(const std::string& text)
{
    // from_chars accepts no leading space or plus sign, so "12" gives 12, while " 12", "+12",
    // "12x" and "3000000000" give none.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Joined(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries) {
        text += (text.empty() ? "" : "; ") + entry;
    }
    return text;
}

// The order of first appearance is kept: a, b, a added to an empty list leaves a, b. The idle list
// relies on this when it erases a single match.
void AppendNew(std::vector<std::string>& list, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (std::find(list.begin(), list.end(), name) == list.end()) {
            list.push_back(name);
        }
    }
}

// The check lets callers pass a promise that is already settled.
void ResolvePending(engine::Promise<void>& promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

// The classes a flower offer names when it decides not to show its window.
constexpr const char* QUEUE_FLOWER_OFFER_WINDOWS[] = {
    "OfferFlowersWindow", "OfferWindowFW2", "OfferWindowFW3", "OfferWindowFW4", "OfferWindowFW5", "OfferWindowFW6"};

// An offer window is told by its IOfferWindow interface and not by its class name; for other
// windows the result is null.
UserOffer* QueueOfferShownIn(AbstractWindow& window)
{
    auto* offerWindow = dynamic_cast<IOfferWindow*>(&window);
    return offerWindow != nullptr ? offerWindow->Offer() : nullptr;
}

// The bank, or the window of the super-money offer that opens in the bank's place.
bool QueueBankShownIn(AbstractWindow& window)
{
    if (window.ClassName() == "BankScreen") {
        return true;
    }
    UserOffer* shown = QueueOfferShownIn(window);
    // Both casts take a null offer and give null, so a window without an offer ends up as false.
    return dynamic_cast<UserOfferSuperMoney1*>(shown) != nullptr || dynamic_cast<UserOfferSuperMoney2*>(shown) != nullptr;
}

// Builds the same text the server sends, "offer:7" or "story_offer:7", so that it can be run
// through Call and compared with the entries of the idle list.
std::string QueueOfferEntry(int offerId, bool isStoryOffer)
{
    return (isStoryOffer ? "story_offer:" : "offer:") + std::to_string(offerId);
}

std::shared_ptr<UserOffer> QueuePlayerOffer(int offerId, bool needStoryOffer)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    return Game::User->Offers->GetById(offerId, needStoryOffer);
}

// Id and story flag are compared together, since "offer:7" and "story_offer:7" are different
// entries. All open windows are looked at, not just the top one.
bool QueueShowsOffer(const UserOffer& offer)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return false;
    }
    for (AbstractWindow* window : windows->OpenWindows()) {
        UserOffer* shown = QueueOfferShownIn(*window);
        if (shown != nullptr && shown->Id == offer.Id && shown->IsStoryOffer() == offer.IsStoryOffer()) {
            return true;
        }
    }
    return false;
}

bool QueueWindowOpen(const std::string& className)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return false;
    }
    for (AbstractWindow* window : windows->OpenWindows()) {
        if (window->ClassName() == className) {
            return true;
        }
    }
    return false;
}

} // namespace

ServerWindowsController::ServerWindowsController() { RegisterHandlers(); }

// The watches sit on the window controller, the event bus and a static event, which can outlive
// this object, so they are ended here.
ServerWindowsController::~ServerWindowsController()
{
    DropWatches();
    _idleOpenWatch.Dispose();
}

// One event for the whole program, made at first use. A new list of either kind fires it, and the
// watches of the entry in progress end on it.
engine::Event<>& ServerWindowsController::OnUpdated()
{
    static engine::Event<> updated;
    return updated;
}

void ServerWindowsController::Update(const std::vector<std::string>& names)
{
    TutorController* tutor = Game::Tutor();
    // Once the lists have been started, one that arrives during the main tutorial is ignored and
    // the stored one stays. Before the start it is stored even then.
    if (_started && tutor != nullptr && tutor->IsMainTutor()) {
        return;
    }
    // The promise of the old list is settled before a new one takes its place, so that whoever
    // waits for the old list isn't left waiting.
    ClearQueue();
    _queueDeferred = engine::Promise<void>();
    AppendNew(_queue, names);
    // Fired when the new list is already stored. The old entry's watches end here, so the window
    // they were waiting for no longer takes an entry from the new list.
    OnUpdated().Invoke();
    Info("Get window queue [" + Joined(_queue) + "]");
    WindowsController* windows = Game::Windows();
    // Before the first CheckQueue the list is just kept. After it, a new list starts by itself as
    // soon as all windows are closed.
    if (!_started || windows == nullptr) {
        return;
    }
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    windows->WhenAllClosed().Done([weak] {
        if (auto self = weak.lock()) {
            self->CheckQueue(true).Done();
        }
    });
}

void ServerWindowsController::UpdateOnIdle(const std::vector<std::string>& names)
{
    WindowsController* windows = Game::Windows();
    // The flag keeps this to one subscription however many lists arrive; without a window
    // controller it stays unset and the next call tries again. The subscription removes offers
    // from the idle list when their windows open.
    if (!_isOnIdleInited && windows != nullptr) {
        _isOnIdleInited = true;
        std::weak_ptr<ServerWindowsController> weak = weak_from_this();
        _idleOpenWatch = windows->WindowOpenEvent.Subscribe([weak](AbstractWindow* window) {
            if (auto self = weak.lock()) {
                self->OnWindowOppenedInIdle(window);
            }
        });
    }
    // The idle list is replaced but not started here; CheckQueueOnIdle takes it up later.
    ClearQueueOnIdle();
    _queueOnIdleDeferred = engine::Promise<void>();
    AppendNew(_queueOnIdle, names);
    OnUpdated().Invoke();
    Info("Get window queue on idle [" + Joined(_queueOnIdle) + "]");
}

void ServerWindowsController::ClearQueue()
{
    Info("Clear queue");
    _queue.clear();
    ResolvePending(_queueDeferred);
}

void ServerWindowsController::ClearQueueOnIdle()
{
    Info("Clear queue on idle");
    _queueOnIdle.clear();
    ResolvePending(_queueOnIdleDeferred);
}

// Runs one step of the main list, and the callback given to Call runs the next. With entries a and
// b, the first call runs a, its callback comes back here for b, and the third call finds nothing
// and settles the promise. The promise therefore stands for the rest of the list, not for a single
// entry, and the steps share it while it is pending.
engine::Promise<void> ServerWindowsController::CheckQueue(bool onInit)
{
    engine::Log::Write(engine::LogLevel::Debug, "CheckQueue");
    _started = true;
    if (!_queueDeferred.IsPending()) {
        _queueDeferred = engine::Promise<void>();
    }
    // Taken before Call, because an entry that goes on at once runs the following steps inside it,
    // and the member may hold another promise by the time this method returns.
    engine::Promise<void> deferred = _queueDeferred;
    if (_queue.empty()) {
        Info("Queue end");
        ResolvePending(_queueDeferred);
        // The end of the main list gives the idle list a turn of one entry.
        CheckQueueOnIdle(true).Done();
        return deferred;
    }
    std::string entry = _queue.front();
    // The entry leaves the list before it runs: its handler may call back at once, and the nested
    // CheckQueue would otherwise take the same entry again.
    _queue.erase(_queue.begin());
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    Call(entry, [weak, onInit] {
        if (auto self = weak.lock()) {
            self->CheckQueue(onInit).Done();
        }
    });
    return deferred;
}

// With fromCheckQueue true one entry runs and the callback does nothing more: of a and b, a runs
// now and b waits until the main list ends again. With false each finished entry takes the next
// until the list is empty.
engine::Promise<void> ServerWindowsController::CheckQueueOnIdle(bool fromCheckQueue)
{
    engine::Log::Write(engine::LogLevel::Debug, "CheckQueueOnIdle");
    if (!_queueOnIdleDeferred.IsPending()) {
        _queueOnIdleDeferred = engine::Promise<void>();
    }
    engine::Promise<void> deferred = _queueOnIdleDeferred;
    if (_queueOnIdle.empty()) {
        Info("Queue on idle end");
        ResolvePending(_queueOnIdleDeferred);
        return deferred;
    }
    std::string entry = _queueOnIdle.front();
    _queueOnIdle.erase(_queueOnIdle.begin());
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    Call(entry, [weak, fromCheckQueue] {
        auto self = weak.lock();
        if (self != nullptr && !fromCheckQueue) {
            self->CheckQueueOnIdle(false).Done();
        }
    });
    return deferred;
}

void ServerWindowsController::Dispose()
{
    // With the flag off, a later Update stores its list without starting it, until CheckQueue is
    // called again.
    _started = false;
    if (_queueDeferred.IsPending()) {
        ClearQueue();
    }
    _queueDeferred = engine::Promise<void>();
}

// Arguments come from the server: an entry whose arguments do not fit its
// handler is logged and skipped, never run with made-up values.
void ServerWindowsController::Call(const std::string& entry, OnHide onHide)
{
    if (entry.empty()) {
        Error("Not Implenented Method: " + entry);
        onHide();
        return;
    }
    // "move:12:7" splits into move, 12 and 7 and leads to move_Action with two arguments. Every
    // refusal in this method logs and calls onHide, so a bad entry is passed over and the list
    // goes on.
    const std::vector<std::string_view> pieces = Utils::Split(entry, ':');
    const std::vector<std::string> parts(pieces.begin(), pieces.end());
    const std::string name = parts.front() + "_Action";
    Info("Call " + entry);
    auto found = _handlers.find(name);
    if (found == _handlers.end()) {
        Error("No method " + name);
        onHide();
        return;
    }
    const Handler& handler = found->second;
    // The name is one of the parts, hence the minus 1: "offer:12" has two parts and one argument,
    // while "offer" and "offer:12:3" are refused. Handlers rely on this check when they index
    // their arguments.
    if (parts.size() - 1 != handler.ArgumentCount) {
        Error("Can't convert parametres to needType " + name + " takes " + std::to_string(handler.ArgumentCount)
            + " arguments, not " + std::to_string(parts.size() - 1));
        onHide();
        return;
    }
    // All the arguments are converted before the handler starts, so a bad last one can't stop it
    // half-way.
    std::vector<int> arguments;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::optional<int> value = ToInt(parts[i]);
        if (!value) {
            Error("Can't convert parametres to needType '" + parts[i] + "' is not a 32-bit integer");
            onHide();
            return;
        }
        arguments.push_back(*value);
    }
    handler.Run(std::move(onHide), arguments);
}

void ServerWindowsController::Continue(const OnHide& onHide, const char* warning)
{
    onHide();
    if (warning != nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, warning);
    }
}

void ServerWindowsController::RegisterHandlers()
{
    // Some handlers capture this as a plain pointer, which holds as long as the table is a member
    // of this object. Each entry of the table gives the name with "_Action" added, the number of
    // arguments Call insists on, and the function to run.
    auto plain = [this](OnHide onHide, const std::vector<int>&) { Continue(onHide); };
    auto unimplemented = [this](OnHide onHide, const std::vector<int>&) { Continue(onHide, "not implemented method"); };
    _handlers = {
        {"notif_rwrd_Action", {0, unimplemented}},
        {"per_day_offer_Action", {1, unimplemented}},
        {"new_version_Action", {0, plain}},
        {"notify_Action", {0, plain}},
        {"update_available_Action", {0, [this](OnHide onHide, const std::vector<int>&) { UpdateAvailable(onHide); }}},
        {"airship_Action", {0, [this](OnHide onHide, const std::vector<int>&) { Airship(std::move(onHide), false); }}},
        {"fair_rwrd_Action", {0, [this](OnHide onHide, const std::vector<int>&) { Airship(std::move(onHide), true); }}},
        {"drop_box_Action", {0, [](OnHide onHide, const std::vector<int>&) { DropBox(onHide); }}},
        {"story_event_Action",
            {1, [](OnHide onHide, const std::vector<int>& area) { StoryEvent(onHide, area[0]); }}},
        {"story_island_Action",
            {1, [](OnHide onHide, const std::vector<int>& area) { StoryIsland(onHide, area[0]); }}},
        {"offer_Action",
            {1, [this](OnHide onHide, const std::vector<int>& id) { OfferAction(std::move(onHide), id[0]); }}},
        {"story_offer_Action",
            {1, [this](OnHide onHide, const std::vector<int>& id) { StoryOfferAction(std::move(onHide), id[0]); }}},
        {"fp_seasons_Action", {0, [this](OnHide onHide, const std::vector<int>&) { FarmerPassSeasons(onHide); }}},
        {"move_Action",
            {2, [this](OnHide onHide, const std::vector<int>& at) { MoveCamera(std::move(onHide), at[0], at[1]); }}},
        {"marathon_Action", {0, [this](OnHide onHide, const std::vector<int>&) { Marathon(std::move(onHide)); }}},
        {"marathon2_Action", {0, [](OnHide onHide, const std::vector<int>&) { Marathon2(std::move(onHide)); }}},
        {"story_map_Action", {0, [this](OnHide onHide, const std::vector<int>&) { StoryMap(std::move(onHide)); }}},
        {"rate_us_Action", {0, [](OnHide onHide, const std::vector<int>&) { RateUs(onHide); }}},
        {"race_Action",
            {0, [this](OnHide onHide, const std::vector<int>&) {
                AddListenerForClass("RacingWindow", std::move(onHide));
                RacingWindow::Of(false, false);
            }}},
        // Goes on once the last community gift's window has closed.
        {"community_gifts_Action",
            {0, [](OnHide onHide, const std::vector<int>&) {
                const auto gifts = Game::User != nullptr ? Game::User->UserGifts : nullptr;
                if (gifts == nullptr) {
                    onHide();
                    return;
                }
                gifts->CheckCommunityGifts().Done([onHide] { onHide(); });
            }}},
        {"submarine_Action",
            {0, [](OnHide onHide, const std::vector<int>&) { MiniGame(GlobalMiniGames::GlobalSubmarine().get(), onHide); }}},
        {"forest_Action",
            {0, [](OnHide onHide, const std::vector<int>&) { MiniGame(GlobalMiniGames::GlobalForest().get(), onHide); }}},
        // The cinema, only on the home farm with its advert ready; else the queue goes on at once.
        {"adv_Action",
            {0, [this](OnHide onHide, const std::vector<int>&) {
                const MapBase* map = Game::Map();
                const AdvertisingController* adverts = Game::AdvertisingController();
                // CinemaScreen::Of comes last because it opens the screen: the chain of conditions
                // stops at the first one that is true, so the call is made on the home map with an
                // advert ready. A null result means there is no window to wait for.
                if (map == nullptr || !map->IsHome() || adverts == nullptr || !adverts->IsCinemaAvailable()
                    || CinemaScreen::Of() == nullptr) {
                    onHide();
                    return;
                }
                AddListenerForClass("CinemaScreen", std::move(onHide));
            }}},
        // The waiting auction refund first, then the newspaper; the queue goes on once it has closed.
        {"newspaper_Action",
            {0, [this](OnHide onHide, const std::vector<int>&) {
                const auto user = Game::User;
                if (user == nullptr || user->Newspaper == nullptr) {
                    onHide();
                    return;
                }
                // Both outcomes of the refund are ignored, so its failure doesn't keep the
                // newspaper from opening.
                if (user->DropBox != nullptr && user->DropBox->IsAvailable(UserDropBox::AUCTION_BACK)) {
                    user->DropBox->GetDropBox(UserDropBox::AUCTION_BACK).Done([] {}, [](const std::exception_ptr&) {});
                }
                // The watch is set before the window is asked for. onHide is copied, as the
                // callbacks below need it too: a null window or a failure goes on directly, an
                // opened window by its closing.
                AddListenerForClass("NewspaperWindow", onHide);
                NewspaperWindow::Of(user->Newspaper).Done(
                    [onHide](NewspaperWindow* window) {
                        if (window == nullptr) {
                            onHide();
                        }
                    },
                    [onHide](const std::exception_ptr&) { onHide(); });
            }}},
        {"bank_Action",
            {1, [this](OnHide onHide, const std::vector<int>& arguments) {
                // Bookmark 3 is the coins tab; every other bookmark the crystals tab.
                Watch(QueueBankShownIn, QueueBankShownIn, onHide);
                ServerLogs::ResetLastLogClip();
                // A bank that never opens never closes either: the queue goes on without it.
                std::weak_ptr<ServerWindowsController> weak = weak_from_this();
                BankScreen::Of(arguments.at(0) == 3 ? BankScreen::BankType::Money : BankScreen::BankType::Crystal, false,
                    [weak, onHide] {
                        if (auto self = weak.lock()) {
                            // The watch set above ends before the list goes on. A bank opened
                            // later for another reason would otherwise run onHide a second time.
                            self->DropWatches();
                        }
                        onHide();
                    });
            }}},
    };
}

// The event's entry as if tapped; the queue goes on once its flow is over.
void ServerWindowsController::MiniGame(const GlobalMiniGame* miniGame, const OnHide& onHide)
{
    // A mini-game that isn't there, or has no offer, has nothing to open, so the list goes on at
    // once.
    if (miniGame == nullptr || miniGame->Offer == nullptr) {
        onHide();
        return;
    }
    miniGame->Offer->OnClick().Done([onHide] { onHide(); });
}

// The review runs on its own; the queue goes on at once.
void ServerWindowsController::RateUs(const OnHide& onHide)
{
    if (RateUsController* rateUs = Game::RateUs()) {
        rateUs->ShowRateUs();
    }
    onHide();
}

void ServerWindowsController::StoryMap(OnHide onHide)
{
    // The window is opened first and watched if there is one; a watch without a window would hold
    // the list for a closing that doesn't come.
    if (StoryMapWindow::Of(nullptr, false) == nullptr) {
        onHide();
        return;
    }
    AddListenerForClass("StoryMapWindow", std::move(onHide));
}

// A contest with neither the fair nor the rating on opens nothing to wait
// for: the list goes on at once rather than stall until a new one arrives.
void ServerWindowsController::Airship(OnHide onHide, bool forReward)
{
    const MapBase* map = Game::Map();
    // The airship is looked for on the home map and on farms; on other maps, or where none is
    // found, the list goes on at once.
    MapObjectAirShip* airship
        = map != nullptr && (map->IsHome() || map->IsFarm()) ? map->GetByType<MapObjectAirShip>() : nullptr;
    if (airship == nullptr) {
        onHide();
        return;
    }
    airship->OnClick();
    const UserData* user = Game::User.get();
    // Holds the classes whose closing ends this entry. The reward entry names three, and the first
    // of them to close is enough. Otherwise the fair is asked before the rating, so with both
    // available AirshipWindow is the one watched.
    std::vector<std::string> watched;
    if (forReward) {
        watched = {"AirshipWindow", "AirshipRewardWindow", "PvpFinishWindow"};
    } else if (user != nullptr && user->IsAirshipAvailable()) {
        watched = {"AirshipWindow"};
    } else if (user != nullptr && user->IsPVPAvailable()) {
        watched = {"PvpRatingWindow"};
    }
    if (watched.empty()) {
        onHide();
        return;
    }
    auto ofClass = [watched](AbstractWindow& window) {
        return std::find(watched.begin(), watched.end(), window.ClassName()) != watched.end();
    };
    Watch(ofClass, ofClass, std::move(onHide));
}

// The window is the rating's prize: the first rating box waiting. The level-up
// box and the auction refund have their own openers. A drop box that cannot be
// opened lets the list go on.
void ServerWindowsController::DropBox(const OnHide& onHide)
{
    const std::shared_ptr<UserDropBox> dropBox = Game::User != nullptr ? Game::User->DropBox : nullptr;
    if (dropBox != nullptr) {
        for (int kind : UserDropBox::RATING) {
            if (dropBox->IsAvailable(kind)) {
                // The loop returns with the first box available, so one entry opens at most one
                // box.
                dropBox->GetDropBox(kind).Done([] {}, [onHide](const std::exception_ptr&) { onHide(); });
                return;
            }
        }
    }
    onHide();
}

// The first story of this area among those to show on the map is entered. If there is none, the
// list goes on.
void ServerWindowsController::StoryEvent(const OnHide& onHide, int areaId)
{
    const std::shared_ptr<UserStories> stories = Game::User != nullptr ? Game::User->UserStories : nullptr;
    if (stories != nullptr) {
        for (UserStory* story : stories->GetEventStoriesToShowInMap()) {
            if (story != nullptr && story->AreaId == areaId) {
                EnterStory(*story, onHide);
                return;
            }
        }
    }
    onHide();
}

void ServerWindowsController::StoryIsland(const OnHide& onHide, int areaId)
{
    const std::shared_ptr<UserStories> stories = Game::User != nullptr ? Game::User->UserStories : nullptr;
    if (stories != nullptr) {
        for (const std::shared_ptr<UserStoryIsland>& island : stories->Chapters.AllIslands()) {
            // The search stops at the first island of this area whether or not it can be entered:
            // if it is disabled, or its story needs no entry window, the loop breaks off and the
            // list goes on.
            if (island == nullptr || island->AreaId != areaId) {
                continue;
            }
            if (!island->IsDisabled && island->UserStory != nullptr && island->UserStory->NeedStoryIslandEnterWindow()) {
                EnterStory(*island->UserStory, onHide);
                return;
            }
            break;
        }
    }
    onHide();
}

// The story's entry window leads to its island and the list goes on once it
// closes; without one the game goes to the island and the list ends there.
void ServerWindowsController::EnterStory(UserStory& story, const OnHide& onHide)
{
    // Copied out so that the click handler, which may run long after this method, needs no
    // reference to the story.
    const int areaId = story.AreaId;
    auto onClick = [areaId] {
        if (Game* game = Game::Instance()) {
            game->GoToUserIslandMap(areaId).Done([] {}, [](const std::exception_ptr&) {});
        }
    };
    if (!story.NeedEventEnterWindow()) {
        onClick();
        return;
    }
    // The stories outlive every window; the entry window only borrows this one.
    EventEnterWindow* window = EventEnterWindow::Of(std::shared_ptr<IEvent>(std::shared_ptr<void>(), &story), onClick);
    if (window == nullptr) {
        onHide();
        return;
    }
    window->ClosePromise().Done(onHide);
}

void ServerWindowsController::UpdateAvailable(OnHide onHide)
{
    if (UpdateAvailableWindow::Of(true) == nullptr) {
        onHide();
        return;
    }
    AddListenerForClass("UpdateAvailableWindow", std::move(onHide));
}

// The list goes on once, when the camera has arrived (or at once without a map to move).
void ServerWindowsController::MoveCamera(OnHide onHide, int isoX, int isoY)
{
    MapBase* map = Game::Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr) {
        onHide();
        return;
    }
    // Both outcomes call onHide, so a camera move that fails doesn't hold the list.
    viewPort->ZoomAndMove(1.0f, IsoCell{isoX, isoY}, 0.6f).Done([onHide] { onHide(); }, [onHide](std::exception_ptr) {
        onHide();
    });
}

// One test serves for closing and for acting. It keeps its own copy of the name, because it lives
// on after this call.
void ServerWindowsController::AddListenerForClass(const std::string& className, OnHide onHide)
{
    auto ofClass = [className](AbstractWindow& window) { return window.ClassName() == className; };
    Watch(ofClass, ofClass, std::move(onHide));
}

void ServerWindowsController::AddListenerForOffer(
    const std::shared_ptr<UserOffer>& offer, OnHide onHide, bool needStoryOffer)
{
    if (offer == nullptr) {
        onHide();
        return;
    }
    // The tests keep the id and not the offer, so the watch doesn't hold the offer alive. They
    // differ in one point: closing counts when the story flag matches too, whereas for an action
    // the id is enough.
    const int id = offer->Id;
    Watch(
        [id, needStoryOffer](AbstractWindow& window) {
            UserOffer* shown = QueueOfferShownIn(window);
            return shown != nullptr && shown->Id == id && shown->IsStoryOffer() == needStoryOffer;
        },
        [id](AbstractWindow& window) {
            UserOffer* shown = QueueOfferShownIn(window);
            return shown != nullptr && shown->Id == id;
        },
        onHide);
    // A flower offer can decide not to show its window, and then there is no closing to wait for.
    // For such offers a fake close that names one of the flower classes counts as the closing.
    // This watch is added after Watch, which drops all earlier ones.
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || dynamic_cast<UserOfferFlowers*>(offer.get()) == nullptr) {
        return;
    }
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    engine::Handle<WindowsController> controller(windows);
    _watches.push_back(windows->WindowFakeCloseEvent.Subscribe([weak, controller, onHide](const std::string& className) {
        auto self = weak.lock();
        const auto* end = std::end(QUEUE_FLOWER_OFFER_WINDOWS);
        if (self == nullptr || std::find(std::begin(QUEUE_FLOWER_OFFER_WINDOWS), end, className) == end) {
            return;
        }
        self->DropWatches();
        if (WindowsController* alive = controller.Get()) {
            alive->WhenAllClosed().Done(onHide);
        }
    }));
}

// Leaves three subscriptions, and whichever fires first ends all of them. A matching window that
// closes lets the list go on, an action in one clears the list, and a new list just ends the
// waiting. There is one set of watches at a time, so those of an earlier entry are dropped first.
// Without a window controller nothing can be watched and the list goes on at once.
void ServerWindowsController::Watch(
    std::function<bool(AbstractWindow&)> closes, std::function<bool(AbstractWindow&)> acts, OnHide onHide)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        onHide();
        return;
    }
    DropWatches();
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    engine::Handle<WindowsController> controller(windows);
    _watches.push_back(windows->WindowClosedEvent.Subscribe([weak, controller, closes, onHide](AbstractWindow* w) {
        auto self = weak.lock();
        if (self == nullptr || w == nullptr || !closes(*w)) {
            return;
        }
        // The watches end before the wait for the other windows, so that a second matching window
        // closed in the meantime doesn't call onHide as well.
        self->DropWatches();
        if (WindowsController* alive = controller.Get()) {
            // The closing itself isn't enough: other windows may still be open, and the next entry
            // should start with none in the way.
            alive->WhenAllClosed().Done(onHide);
        }
    }));
    _watches.push_back(windows->WindowSomeAction.Subscribe([weak, acts](AbstractWindow* w) {
        auto self = weak.lock();
        if (self != nullptr && w != nullptr && acts(*w)) {
            // An action in the window ends the whole list: onHide isn't called, and OnWindowAction
            // clears what is left.
            self->DropWatches();
            OnWindowAction();
        }
    }));
    // A new list ends the wait without onHide, as that callback belongs to the list just replaced.
    _watches.push_back(OnUpdated().Subscribe([weak] {
        if (auto self = weak.lock()) {
            self->DropWatches();
        }
    }));
}

// Listens on the event bus for events of type E until onEvent returns true, a new list arrives or
// the watches are dropped. It doesn't drop earlier watches itself, so its callers do that first.
template <typename E>
void ServerWindowsController::WatchBus(std::function<bool(const E&)> onEvent)
{
    // The bus knows a free listener by its key: this one lives as long as the watch.
    auto key = std::make_shared<char>();
    // The listener is removed by its key, so the delegate built for the removal carries no
    // function. The bus may already be gone when the watch ends, hence the check of its instance.
    engine::Disposable stop([key] {
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(EventController::EventDelegate<E>(key.get(), nullptr));
        }
    });
    EventController::AddListener(EventController::EventDelegate<E>(key.get(), [stop, onEvent](const E& event) mutable {
        // False means the event wasn't the one awaited, and the listener stays for the next. Both
        // the listener and the list of watches hold stop, so the wait can be ended from either
        // side.
        if (onEvent(event)) {
            stop.Dispose();
        }
    }));
    _watches.push_back(stop);
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    _watches.push_back(OnUpdated().Subscribe([weak] {
        if (auto self = weak.lock()) {
            self->DropWatches();
        }
    }));
}

void ServerWindowsController::AddListenerForOffersProductReceive(OnHide onHide, std::shared_ptr<UserOffer> offer)
{
    if (EventController::Instance() == nullptr || offer == nullptr) {
        onHide();
        return;
    }
    DropWatches();
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    // An event doesn't say that this offer is ready, so the HUD is asked each time. False waits
    // for the next event; true ends the wait, either because the products are there or because the
    // HUD or the controller is gone. The offer is held by the listener, so it still exists when
    // the event comes.
    WatchBus<GameEvents::SomeProductInintedEvent>([weak, onHide, offer](const GameEvents::SomeProductInintedEvent&) {
        OffersController* hud = OffersController::OfHud();
        auto self = weak.lock();
        if (hud == nullptr || self == nullptr) {
            return true;
        }
        if (!hud->IsProductInfoLoaded({offer})) {
            return false;
        }
        // The entry runs again from the start, so StoryOfferAction checks the offer anew as it is
        // now.
        self->callOffer(*offer, onHide);
        return true;
    });
}

void ServerWindowsController::addListenerForOfferAdding(OnHide onHide, int id, bool needStoryOffer)
{
    if (EventController::Instance() == nullptr) {
        onHide();
        return;
    }
    DropWatches();
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    WatchBus<GameEvents::SomeOfferAddedEvent>([weak, onHide, id, needStoryOffer](
                                                  const GameEvents::SomeOfferAddedEvent& event) {
        // The icon may be missing or stand for something other than an offer. Both give null here,
        // and the wait goes on, as it does for an offer with another id or story flag.
        auto* offer = event.OfferIcon != nullptr ? dynamic_cast<UserOffer*>(event.OfferIcon->Data()) : nullptr;
        if (offer == nullptr || offer->Id != id || offer->IsStoryOffer() != needStoryOffer) {
            return false;
        }
        // The entry runs again with the offer as it is now; the watch ends first.
        std::shared_ptr<UserOffer> held = offer->shared_from_this();
        if (auto self = weak.lock()) {
            self->callOffer(*held, onHide);
        }
        return true;
    });
}

// Goes back through Call with the entry's text, for example "story_offer:7", so that a delayed
// offer takes the same path as one fresh from the server.
void ServerWindowsController::callOffer(const UserOffer& offer, OnHide callBack)
{
    Call(QueueOfferEntry(offer.Id, offer.IsStoryOffer()), std::move(callBack));
}

void ServerWindowsController::OfferAction(OnHide onHide, int offerId)
{
    std::shared_ptr<UserOffer> offer = QueuePlayerOffer(offerId, false);
    OffersController* hud = OffersController::OfHud();
    // An ordinary offer whose products aren't loaded yet is skipped, where a story offer would
    // wait for them.
    if (offer == nullptr || hud == nullptr || !hud->IsProductInfoLoaded({offer})) {
        onHide();
        return;
    }
    // The farmer pass is sorted out before OpenOffer because it opens its windows through
    // checkFarmerPassWindows. The list goes on when that promise settles, whether it succeeds or
    // fails.
    if (std::dynamic_pointer_cast<UserOfferFarmerPass>(offer) != nullptr) {
        checkFarmerPassWindows(false).Done(onHide, [onHide](std::exception_ptr) { onHide(); });
        return;
    }
    OpenOffer(offer, std::move(onHide), false);
}

// An offer whose window did not open (its kind has none yet) goes on at once
// rather than hold the list until a new one arrives.
void ServerWindowsController::OpenOffer(const std::shared_ptr<UserOffer>& offer, OnHide onHide, bool needStoryOffer)
{
    // The watch is set before the click, so that nothing the window does while it opens is missed.
    // Afterwards the open windows show whether the click led to a window of this offer. onHide is
    // copied because the last branch still needs it.
    AddListenerForOffer(offer, onHide, needStoryOffer);
    OffersController::setClickOnOffer(offer.get(), true, false, false);
    if (!QueueShowsOffer(*offer)) {
        // Dropped first, so that the offer's window, opened and closed later by other means,
        // doesn't call onHide again.
        DropWatches();
        onHide();
    }
}

// A story offer not on the HUD yet, or whose products the store has not
// delivered, runs its entry again once it is ready.
void ServerWindowsController::StoryOfferAction(OnHide onHide, int offerId)
{
    std::shared_ptr<UserOffer> offer = QueuePlayerOffer(offerId, true);
    OffersController* hud = OffersController::OfHud();
    if (offer == nullptr || hud == nullptr || !offer->IsStoryOffer()) {
        onHide();
        return;
    }
    // An offer not available yet waits to be added, one with its products loaded opens now, and
    // any other waits for its products. Both waits end in callOffer, which leads back here, so one
    // offer can wait first to be added and then for its products.
    if (!offer->IsAvailable()) {
        addListenerForOfferAdding(std::move(onHide), offerId, true);
    } else if (hud->IsProductInfoLoaded({offer})) {
        OpenOffer(offer, std::move(onHide), true);
    } else {
        AddListenerForOffersProductReceive(std::move(onHide), offer);
    }
}

// Without a current pass the list goes on at once rather than wait for a new one.
engine::Promise<void> ServerWindowsController::checkFarmerPassWindows(bool onLevelUp)
{
    std::shared_ptr<UserOfferFarmerPass> pass = UserOfferFarmerPass::getOfferFarmerPass();
    // A pass window that is already open counts as done; the promise is resolved at once and
    // doesn't follow that window.
    if (pass == nullptr || QueueWindowOpen("FarmerPassWindow")) {
        return engine::Promise<void>::Resolved();
    }
    // The queue passes false, which opens the pass regardless of needShowOpenWindow. With true it
    // opens just when the pass asks for it.
    if (!onLevelUp || pass->needShowOpenWindow()) {
        return UserOfferFarmerPass::onIconClick(false);
    }
    return engine::Promise<void>::Resolved();
}

void ServerWindowsController::FarmerPassSeasons(OnHide onHide)
{
    if (!IsUserFarm()) {
        onHide();
        return;
    }
    // The entry fills itself and may first start season 1 on the server: a
    // window open at once is watched like any other, a later one (or none)
    // continues the list when its promise settles.
    const engine::Promise<void> closed = FarmerPassEnterWindow::Of();
    WindowsController* windows = Game::Windows();
    // Tells which of the two ways continues the list: the watch on the window's closing, or the
    // promise. The return below keeps both from being set up for the same entry.
    if (windows != nullptr && windows->GetOpenWindow<FarmerPassEnterWindow>() != nullptr) {
        AddListenerForClass(FarmerPassEnterWindow::CLASS_NAME, std::move(onHide));
        return;
    }
    closed.Done([onHide = std::move(onHide)] { onHide(); });
}

// An offer whose window has opened by any route needn't be shown again from the idle list: opening
// ordinary offer 7 takes "offer:7" out. AppendNew has kept doubles out of the list, so erasing one
// match is enough.
void ServerWindowsController::OnWindowOppenedInIdle(AbstractWindow* window)
{
    UserOffer* offer = window != nullptr ? QueueOfferShownIn(*window) : nullptr;
    if (offer == nullptr) {
        return;
    }
    auto found = std::find(_queueOnIdle.begin(), _queueOnIdle.end(), QueueOfferEntry(offer->Id, offer->IsStoryOffer()));
    if (found != _queueOnIdle.end()) {
        _queueOnIdle.erase(found);
    }
}

bool ServerWindowsController::IsUserFarm()
{
    MapBase* map = Game::Map();
    return map != nullptr && map->IsFarm() && map->IsHome();
}

void ServerWindowsController::DropWatches()
{
    // The list is moved out before anything is disposed. This method is also called from the
    // watches' own handlers, and a disposal that led back here would find an empty list instead of
    // one being walked through.
    auto watches = std::move(_watches);
    _watches.clear();
    for (engine::Disposable& watch : watches) {
        watch.Dispose();
    }
}

// Being static, this goes through the game's own controller, which may be missing. ClearQueue
// empties the main list and settles its promise; the idle list stays as it is.
void ServerWindowsController::OnWindowAction()
{
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->ClearQueue();
    }
}

// The calendar's hand-over opens the reward window: the entry ends when that window has closed.
void ServerWindowsController::Marathon(OnHide onHide)
{
    Info("marathon_Action");
    const std::shared_ptr<UserMarathon> marathon = Game::User != nullptr ? Game::User->Marathon : nullptr;
    // The screen gets functions and not values, so the day and the reward are read at the moment
    // it asks; each function keeps the marathon alive. Without a marathon opened is false, so the
    // dereference below is reached only with one.
    const bool opened = marathon != nullptr
        && DailyRewardScreen::ShowMarathonWindow({[marathon] { return marathon->CurDay; },
            [marathon] { return marathon->HaveTodayReward(); }, [marathon] { marathon->ShowRewardScreen(); }});
    // A day of nothing (or only zero counts) opens no reward window to wait for.
    if (!opened || !MarathonTodayHasItems(*marathon)) {
        onHide();
        return;
    }
    AddListenerForClass("YouGotItemsWindow", std::move(onHide));
}

// Closing the window may hand over what was left in a reward window: the entry waits for that one too.
void ServerWindowsController::Marathon2(OnHide onHide)
{
    Info("marathon2_Action");
    const std::shared_ptr<UserMarathon2> marathon = Game::User != nullptr ? Game::User->Marathon2 : nullptr;
    // The window is opened only when today's rewards are waiting; a null window for whatever
    // reason lets the list go on.
    Marathon2Window* window = marathon != nullptr && marathon->HaveTodayRewards() ? Marathon2Window::Of(marathon) : nullptr;
    if (window == nullptr) {
        onHide();
        return;
    }
    // The closing of the first window isn't the end of the entry. After a short delay, which gives
    // a reward window time to appear, the current screen is looked at: if it is the reward window,
    // its closing continues the list, and otherwise the list goes on right away.
    window->ClosePromise()
        .Then([] { return engine::Waits::Seconds(MARATHON_HAND_OVER_DELAY); })
        .Done([onHide] {
            WindowsController* windows = Game::Windows();
            auto* reward = windows != nullptr
                ? dynamic_cast<YouGotItemsNewWindow*>(windows->CurrentScreen.Value().Get())
                : nullptr;
            if (reward == nullptr) {
                onHide();
                return;
            }
            reward->ClosePromise().Done(onHide);
        });
}
