/*
 * Keeps a flower event in step with the server: Update merges each record into the weeks and works
 * out the current one, a one-second timer asks for the next week when it is due, and windows,
 * rewards and the final prize run as promise chains. Requests act on the offer that offer() finds,
 * which the editions override, and queryInProcess on that offer holds back further starts and
 * windows until the answer is applied. The timer leaves the very first start to the window
 * methods, which ask for it before they open.
 */
#include "User/Offers/Flowers/UserOfferFlowers.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Events/UserEvents.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeWeekTaskOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Tutors/Events/FW2Tutor.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using Answer = UserOfferFlowers::Answer;
using StartBuildListener = EventController::EventDelegate<MapEvents::UserMapObjectStartBuild>;

// The loader waits this long on a start request's answer before it shows.
constexpr float STEP_LOADER_DELAY = 0.5f;

template <class TOperation>
engine::Promise<Answer> Send(std::shared_ptr<TOperation> operation)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        // Like a request that is never answered.
        return engine::Promise<Answer>();
    }
    return queries->RequestPromise(std::move(operation), true);
}

void ApplyAnswer(const Answer& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

void Unlock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

void Lock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
}

MapHome* CurrentHome()
{
    MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    return map != nullptr && map->IsFarm() && map->IsHome() ? dynamic_cast<MapHome*>(map) : nullptr;
}

using WindowOpener = std::function<engine::Promise<AbstractWindow*>()>;

// After the start (when one was needed) the window; resolved when it closes,
// at once when no window was made.
engine::Promise<void> ShowWindowAfter(engine::Promise<Answer> step, WindowOpener open)
{
    // A rejected step skips both continuations, so no window opens after a failed start.
    return step.Then([open](const Answer&) { return open(); }).Then([](AbstractWindow* shown) {
        return shown != nullptr ? shown->ClosePromise() : engine::Promise<void>::Resolved();
    });
}

} // namespace

UserOfferFlowers::UserOfferFlowers(int id) : UserOfferDynamicContent(id) { AddListeners(); }

// The timer and the map subscription hold a bare this, so they must end before the object does.
UserOfferFlowers::~UserOfferFlowers() { RemoveListeners(); }

bool UserOfferFlowers::IsAllComplete() const
{
    return std::all_of(Weeks.begin(), Weeks.end(), [](const auto& week) { return week->IsCompleted(); });
}

std::string UserOfferFlowers::GetWeekTimeLeft() const { return Game::Localize("offer_fw_week_timeleft"); }

bool UserOfferFlowers::WasTutor() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->GetInt(TutorKey()) > 0;
}

int UserOfferFlowers::GetCountCompletedOrCanGetRewardDays() const
{
    int count = 0;
    for (const auto& week : Weeks) {
        if (week->IsInited()) {
            count += static_cast<int>(week->GetCompletedOrCanGetRewardDays().size());
        }
    }
    return count;
}

int UserOfferFlowers::GetCountRewardToTake() const
{
    int count = 0;
    for (const auto& week : Weeks) {
        if (week->IsInited()) {
            count += static_cast<int>(week->GetCompletedButNotRewardedDays().size());
        }
    }
    return count;
}

bool UserOfferFlowers::ContainIsland(int islandId) const
{
    return std::any_of(Weeks.begin(), Weeks.end(), [islandId](const auto& week) {
        // The test on islandId keeps a zero or negative argument from matching a day that holds
        // the same value.
        return std::any_of(week->Days.begin(), week->Days.end(),
            [islandId](const UserOfferFlowersDay& day) { return islandId > 0 && day.IslandId() == islandId; });
    });
}

int UserOfferFlowers::CompletedWeeksCount() const
{
    return static_cast<int>(std::count_if(Weeks.begin(), Weeks.end(), [](const auto& week) { return week->IsCompleted(); }));
}

const UserOfferFlowersWeek* UserOfferFlowers::GetWeek(int weekId) const
{
    const auto found = std::find_if(Weeks.begin(), Weeks.end(), [weekId](const auto& week) { return week->Id == weekId; });
    return found != Weeks.end() ? found->get() : nullptr;
}

std::string UserOfferFlowers::WindowsName() const { return Game::Localize(Type + "_title"); }

FlowerPers* UserOfferFlowers::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<FlowerPers>({1, 1})); }

FlowerPers* UserOfferFlowers::Place(MapBase& map, FlowerPers& character)
{
    map.AddChild(character);
    return &character;
}

std::shared_ptr<UserOfferFlowers> UserOfferFlowers::offer() const { return OffersController::GetOfferFlowers(); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers::AvailableOfType(const std::string& type)
{
    const UserOfferType* row = UserOfferType::GetByType(type);
    return row != nullptr ? std::dynamic_pointer_cast<UserOfferFlowers>(OffersController::GetOfferOfType(*row, true))
                          : nullptr;
}

// The offer found is not tested for availability and may be a removed one; SendStepRequest and
// GetReward check that themselves.
std::shared_ptr<UserOfferFlowers> UserOfferFlowers::FirstOf(const std::function<bool(const UserOffer&)>& isKind)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    for (const auto& listed : Game::User->Offers->All) {
        if (listed != nullptr && isKind(*listed)) {
            // This cast is unchecked, so isKind must accept nothing but UserOfferFlowers and
            // classes derived from it.
            return std::static_pointer_cast<UserOfferFlowers>(listed);
        }
    }
    return nullptr;
}

// An absent step or week list leaves the old values, and weeks the record does not name stay as
// they are. Weeks are held by pointer, so inserting and sorting move no week object and CurWeek
// stays valid.
void UserOfferFlowers::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferFlowers>(data);
    if (record.Step) {
        CurStep = *record.Step;
    }
    if (record.Weeks) {
        const auto type = data.contains("type") && data["type"].is_string()
            ? std::optional<std::string>(data["type"].get<std::string>())
            : std::nullopt;
        for (const auto& [weekId, weekRecord] : *record.Weeks) {
            auto week = std::find_if(Weeks.begin(), Weeks.end(), [id = weekId](const auto& known) { return known->Id == id; });
            if (week == Weeks.end()) {
                week = Weeks.insert(Weeks.end(), std::make_unique<UserOfferFlowersWeek>(weekId, *this));
            }
            (*week)->Update(type, &weekRecord);
        }
        // New weeks are appended, and ComputeCurWeeks below relies on id order.
        std::sort(Weeks.begin(), Weeks.end(), [](const auto& left, const auto& right) { return left->Id < right->Id; });
    }
    ComputeCurWeeks();
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferFlowers>(this));
    }
}

// CurWeek stops at the first unfinished or unstarted week: with week 1 completed and week 2
// started it is week 2, and with every week completed it is the last.
void UserOfferFlowers::ComputeCurWeeks()
{
    for (const auto& week : Weeks) {
        CurWeek = week.get();
        if (!week->IsCompleted() || !week->IsInited()) {
            break;
        }
    }
    // Passes weeks already started or due now and stops at the first that is neither: with weeks 1
    // and 2 started, 3 due and 4 not, it ends on week 3. If the first week is not due, the old
    // value stays.
    for (const auto& week : Weeks) {
        if (!week->IsInited() && !week->IsNeedInit()) {
            break;
        }
        CurWeekByTime = week.get();
    }
}

// Runs from both the constructor and OnAdd, so it first drops the earlier listeners; otherwise a
// build start could be handled twice.
void UserOfferFlowers::AddListeners()
{
    RemoveListeners();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    if (Game::MapLoader != nullptr) {
        _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& userMap) { OnMapLoaded(userMap); });
    }
    if (EventController::Instance() == nullptr) {
        return;
    }
    EventController::AddListener(StartBuildListener(this, [this](const MapEvents::UserMapObjectStartBuild& event) {
        if (event.UserMapObject != nullptr) {
            OnMapObjectNew(*event.UserMapObject);
        }
    }));
    _listensStartBuild = true;
}

// May be called repeatedly: the flag limits removal to a listener that was added. The delegate
// passed here has a null handler, so the owner has to identify the listener.
void UserOfferFlowers::RemoveListeners()
{
    _timer.Dispose();
    _mapLoaded.Dispose();
    if (_listensStartBuild && EventController::Instance() != nullptr) {
        EventController::RemoveListener(StartBuildListener(this, nullptr));
        _listensStartBuild = false;
    }
}

// The home map may have loaded before the offer was added, and then no load event follows, so the
// map step is run by hand.
void UserOfferFlowers::OnAdd()
{
    UserOfferDynamicContent::OnAdd();
    AddListeners();
    if (MapHome* home = CurrentHome()) {
        OnMapLoaded(home->UserMap());
    }
}

void UserOfferFlowers::OnRemove() { RemoveListeners(); }

// Works on the current home map, not on the argument. PromiseAdd may settle later, so the map is
// held by handle and the offer by weak pointer, and both are checked again then. A map that
// already has its character gets no second one.
void UserOfferFlowers::OnMapLoaded(const UserMap&)
{
    MapHome* home = CurrentHome();
    if (home == nullptr) {
        return;
    }
    const engine::Handle<MapHome> map(home);
    const std::weak_ptr<UserOffer> self = weak_from_this();
    PromiseAdd.Done([map, self] {
        MapHome* shown = map.Get();
        const auto offer = self.lock();
        if (shown != nullptr && offer != nullptr && !shown->Disposed && !shown->FlowerPers) {
            shown->OnOfferAdd(offer.get());
        }
    });
}

void UserOfferFlowers::OnMapObjectNew(const UserMapObject& userMapObject)
{
    for (const auto& week : Weeks) {
        week->OnMapObjectNew(userMapObject);
    }
}

// A CurStep of 0 leaves the first start to the window methods. The query flag keeps the timer from
// asking again each second while an answer is pending.
bool UserOfferFlowers::CanStartCurWeek() const
{
    return CurStep > 0 && !Weeks.empty() && !queryInProcess && CurWeek != nullptr && CurWeek->IsNeedInit();
}

void UserOfferFlowers::OnTimer()
{
    if (CanStartCurWeek()) {
        SendStep().Done();
    }
}

// With nothing due the promise is already resolved, so callers can wait on it without a test.
engine::Promise<void> UserOfferFlowers::CheckWeekStep()
{
    if (SendStepPromise && SendStepPromise->IsPending()) {
        return *SendStepPromise;
    }
    if (CanStartCurWeek()) {
        return SendStep().Then([](const Answer&) {});
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<Answer> UserOfferFlowers::SendStep() { return SendStepRequest(false, true, nullptr); }

// A shortage rejects, while a missing or ended offer resolves with null. SendStepPromise is left
// alone, so CheckWeekStep does not wait for a paid request.
engine::Promise<Answer> UserOfferFlowers::SpeedUp()
{
    if (!CanPaySpeedUp()) {
        return engine::Promise<Answer>::Rejected();
    }
    return SendStepRequest(true, false, nullptr);
}

// Prefers the current offer's week and falls back to this object's own. A week without a price
// counts as payable.
bool UserOfferFlowers::CanPaySpeedUp() const
{
    const auto current = offer();
    const UserOfferFlowersWeek* week = current != nullptr ? current->CurWeek : CurWeek;
    const ItemCount* price = week != nullptr && week->SpeedUpPrice ? &*week->SpeedUpPrice : nullptr;
    return price == nullptr || Game::Checks == nullptr || Game::Checks->EnoughItems(price, 1);
}

// When the offer is missing, removed or out of time, nothing is sent and the answer is null, so a
// window flow waiting on it still opens its window.
engine::Promise<Answer> UserOfferFlowers::SendStepRequest(bool pay, bool trackStepPromise, std::function<void()> afterApply)
{
    const auto current = offer();
    if (current == nullptr || current->TimeLeft() < 1 || current->Removed()) {
        return engine::Promise<Answer>::Resolved(nullptr);
    }
    current->queryInProcess = true;
    // A pending promise is kept, since CheckWeekStep may have handed it out; a settled one is
    // replaced so that new callers wait for this request.
    if (trackStepPromise && (!SendStepPromise || !SendStepPromise->IsPending())) {
        SendStepPromise = engine::Promise<void>();
    }
    engine::Promise<void> request;
    if (::Loader* loader = Game::Loader(); loader != nullptr && !pay) {
        loader->ShowByPromise(request, STEP_LOADER_DELAY);
    }
    // Shared pointers keep both offers alive until the answer. They may be different objects: the
    // flag sits on current, the waiting promise on self.
    const auto self = std::static_pointer_cast<UserOfferFlowers>(shared_from_this());
    return Send(std::make_shared<OfferStepOperation>(current->Id, pay))
        .Then([self, current, request, afterApply, trackStepPromise](const Answer& answer) mutable {
            // Order matters: data, then afterApply, then the flag, then the promises. Whoever
            // waits on SendStepPromise finds the answer applied and the flag down.
            ApplyAnswer(answer);
            if (afterApply) {
                afterApply();
            }
            current->queryInProcess = false;
            request.Resolve();
            if (trackStepPromise && self->SendStepPromise && self->SendStepPromise->IsPending()) {
                self->SendStepPromise->Resolve();
            }
            return answer;
        });
}

// Unlike a start, this ignores the time left, so rewards can still be asked for after the event
// runs out, until it is removed.
engine::Promise<Answer> UserOfferFlowers::GetReward(int week, int day, bool close, const AdOptions* adOptions)
{
    const auto current = offer();
    if (current == nullptr || !current->IsAvailable()) {
        return engine::Promise<Answer>::Resolved(nullptr);
    }
    current->queryInProcess = true;
    return Send(std::make_shared<OfferGetPrizeWeekTaskOperation>(current->Id, week, day, close, adOptions))
        .Then([current](const Answer& answer) {
            ApplyAnswer(answer);
            current->queryInProcess = false;
            return answer;
        });
}

// The final prize belongs to no week or day, hence the two -1 values; close selects it. An answer
// without a drop gives the items window an empty list.
engine::Promise<void> UserOfferFlowers::EndOffer()
{
    return GetReward(-1, -1, true, nullptr).Then([](const Answer& answer) {
        auto items = answer != nullptr ? answer->GetDrop() : std::nullopt;
        return YouGotItemsWindow::Of(items.value_or(std::vector<ItemCount>{}), YouGotItemsWindow::TYPE_GOT);
    });
}

engine::Promise<AdOptions> UserOfferFlowers::ShowAd(int advertId)
{
    AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr ? adverts->ShowAdPromise(advertId) : engine::Promise<AdOptions>::Rejected();
}

// When all weeks are done the final prize is requested but not waited for, so the returned promise
// resolves at once and not when the items window closes.
engine::Promise<void> UserOfferFlowers::TryToShowWindow(bool queue)
{
    if (Game::User == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const FlowersWindowKind window = FlowersWindowKind::FirstEvent();
    const auto current = offer();
    if (current == nullptr || !current->IsAvailable() || current->queryInProcess) {
        window.FakeClose();
        return engine::Promise<void>::Resolved();
    }
    if (current->IsAllComplete()) {
        window.FakeClose();
        EndOffer().Done();
        return engine::Promise<void>::Resolved();
    }
    const bool started = current->CurStep >= 1;
    return ShowWindowAfter(started ? engine::Promise<Answer>::Resolved(nullptr) : SendStep(), [current, queue] {
        return engine::Promise<AbstractWindow*>::Resolved(OfferFlowersWindow::Of(current, queue));
    });
}

// Unlike the base flow, running out of time also leads to the final prize, and the promise
// returned is EndOffer's own, so the caller waits for the items window.
engine::Promise<void> UserOfferFlowers::TryToShowVariantWindow(const FlowersWindowKind& window, bool queue)
{
    const auto current = Game::User != nullptr ? offer() : nullptr;
    if (current == nullptr || !current->IsAvailable() || current->queryInProcess) {
        window.FakeClose();
        return engine::Promise<void>::Resolved();
    }
    if (current->IsAllComplete() || current->TimeLeft() < 1) {
        window.FakeClose();
        return EndOffer();
    }
    const bool started = current->CurStep > 0;
    return ShowWindowAfter(started ? engine::Promise<Answer>::Resolved(nullptr) : SendStep(), [window, queue] {
        return queue ? window.OpenQueued() : engine::Promise<AbstractWindow*>::Resolved(window.Open());
    });
}

// A missing offer counts as started, so the window opens without a request.
engine::Promise<AbstractWindow*> UserOfferFlowers::OpenVariantWindow(const FlowersWindowKind& window)
{
    const auto current = offer();
    const bool started = current == nullptr || current->CurStep >= 1;
    const engine::Promise<Answer> step = started ? engine::Promise<Answer>::Resolved(nullptr) : SendStep();
    return step.Then([window](const Answer&) { return window.Open(); });
}

// The first Finally releases the lock before the prize is asked for, so the items window is not
// opened under it. The last one resets the player whether the chain succeeds or fails. The key is
// copied so that both calls use the same one.
engine::Promise<void> UserOfferFlowers::PlayEnd(FlowerPers& character)
{
    const std::string key = Type;
    Lock(key);
    FW2Tutor::SetPlayerPosition();
    const auto self = std::static_pointer_cast<UserOfferFlowers>(shared_from_this());
    return character.PlayEndAnim()
        .Finally([key] { Unlock(key); })
        .Then([self] { return self->EndOffer(); })
        .Finally([] { FW2Tutor::ResetPlayer(); });
}

// The same chain as PlayEnd without moving the player, so nothing needs resetting.
engine::Promise<void> UserOfferFlowers::PlayEndInPlace(FlowerPers& character)
{
    const std::string key = Type;
    Lock(key);
    const auto self = std::static_pointer_cast<UserOfferFlowers>(shared_from_this());
    return character.PlayEndAnim().Finally([key] { Unlock(key); }).Then([self] { return self->EndOffer(); });
}

// An end dialog needs its week completed and reached by CurWeek, except for the last week: once
// time is over, it is due even if unfinished. With WEEKS() at 4, week 4 qualifies this way and
// week 3 does not.
bool UserOfferFlowers::IsNeedDialog(int week, bool isEnd) const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    const UserOfferFlowersWeek* found = GetWeek(week);
    if (settings == nullptr || found == nullptr) {
        return false;
    }
    const bool shown = settings->WasFlowerDialog(found->Id, isEnd);
    if (isEnd && TimeLeft() < 1 && !Removed() && found->Id == WEEKS()) {
        return !shown;
    }
    const bool reached = CurWeek != nullptr && CurWeek->Id >= found->Id;
    return reached && !shown && (isEnd ? found->IsCompleted() : found->IsInited());
}

void UserOfferFlowers::SaveDialog(int week, bool isEnd) const
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SaveFlowersDialog(week, isEnd);
    }
}

// The call is virtual, so an edition's override chooses the window; the log parameters are not
// used.
void UserOfferFlowers::TryOpenWindow(const std::optional<ServerLogsParams::Map>&) { TryToShowWindow(false).Done(); }

engine::Promise<OfferIcon*> UserOfferFlowers::GetIcon()
{
    // The base must be named, because this override hides the GetIcon template inherited from
    // UserOffer.
    return UserOffer::GetIcon<OfferIconFlowers>();
}
