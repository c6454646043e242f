/*
 * Keeps a chain of timed reward boxes in step with the server and the game clock. Update merges a
 * server record into _tasks, sorts the boxes by mark and rebuilds _taskViews; the once-a-second
 * OnTimer then compares OnlineTime with the marks, opens the boxes reached and asks for a new
 * chain after TimeEnd. The progress getters work their values out on each call from StartTime and
 * the boxes' states and marks. They rely on _tasks being sorted by mark and on ids that count up
 * from 1 in the same order. OnRequest stops the timer from sending a request every second.
 */
#include "User/Offers/UserOfferOnlineBonus.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameReloader.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonus.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/ServerDataUpdater.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float ONLINE_BONUS_LOADER_DELAY = 0.5f;

// Entries without a mark come first; the rest in order of their marks, ties as sent.
std::vector<std::pair<int, const ServerOfferOnlineBonusTask*>> OnlineBonusEntriesByMark(
    const engine::json::OrderedMap<int, ServerOfferOnlineBonusTask>& tasks)
{
    // The pointers lead into the map passed in, so the result may be used only while that map
    // lives unchanged. Update keeps its record for the whole loop.
    std::vector<std::pair<int, const ServerOfferOnlineBonusTask*>> entries;
    for (const auto& [id, task] : tasks) {
        entries.emplace_back(id, &task);
    }
    // A missing mark sorts as -1: marks 300, none and 60 come out as none, 60, 300.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second->NeedTime.value_or(-1) < b.second->NeedTime.value_or(-1);
    });
    return entries;
}

} // namespace

UserOfferOnlineBonus::~UserOfferOnlineBonus()
{
    _timer.Dispose();
    _focus.Dispose();
    _loaded.Dispose();
}

engine::Promise<OfferIcon*> UserOfferOnlineBonus::GetIcon()
{
    return UserOffer::GetIcon<OfferIconOnlineBonus>();
}

void UserOfferOnlineBonus::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferOnlineBonus>(data);
    if (record.StartTime) {
        StartTime = *record.StartTime;
    }
    if (record.Tasks) {
        for (const auto& [id, entry] : OnlineBonusEntriesByMark(*record.Tasks)) {
            // A record may be partial: a box already held is updated in place, and one the record
            // leaves out stays in the chain. A new box has advert id -1 until a record names
            // another.
            std::shared_ptr<UserOfferOnlineBonusTask> task = GetTaskById(id);
            if (task == nullptr) {
                task = std::make_shared<UserOfferOnlineBonusTask>(id, -1, this);
                _tasks.push_back(task);
            }
            task->Update(*entry);
        }
        SortTasks();
    }
    NotifyUpdated();
}

// Must run after a change of marks or of the set of boxes. CurrentTask, LastActiveTask and
// TotalTime depend on the order, and _taskViews is a separate list of the same boxes that would
// otherwise go stale.
void UserOfferOnlineBonus::SortTasks()
{
    std::stable_sort(_tasks.begin(), _tasks.end(), [](const auto& a, const auto& b) { return a->NeedTime < b->NeedTime; });
    _taskViews.assign(_tasks.begin(), _tasks.end());
}

void UserOfferOnlineBonus::NotifyUpdated()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferOnlineBonus>(this));
    }
    Updated.Invoke();
}

void UserOfferOnlineBonus::OnCreate()
{
    // Ends the subscriptions of an earlier call, so that a repeated call does not leave two timers
    // running.
    _focus.Dispose();
    _timer.Dispose();
    // The callbacks hold the offer weakly: the offer owns these subscriptions, and a strong
    // pointer in them would keep it alive. A callback that comes after its end finds null and does
    // nothing.
    std::weak_ptr<UserOffer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UserOfferOnlineBonus>(weak.lock()); };
    if (::GameReloader* reloader = Game::GameReloader()) {
        _focus = reloader->ApplicationFocusWithTime.Subscribe([self](std::int64_t pause) {
            if (auto offer = self()) {
                offer->OnApplicationFocusWithTime(pause);
            }
        });
    }
    _timer = Utils::ForEachSecond([self] {
        if (auto offer = self()) {
            offer->OnTimer();
        }
    });
    UserOffer::OnCreate();
    if (Game::IsLoaded.Value()) {
        return;
    }
    // A tutorial may wait for this offer: the checks run once the flag first speaks.
    _loaded.Dispose();
    auto ran = std::make_shared<bool>(false);
    _loaded = Game::IsLoaded.Subscribe([self, ran](bool) {
        if (*ran) {
            return;
        }
        *ran = true;
        if (TutorController* tutors = Game::Tutor()) {
            tutors->Check();
        }
        // The subscription is ended a frame later and not from inside its own callback. Until then
        // the shared ran flag turns further signals away.
        Utils::NextFrame().Done([self] {
            if (auto offer = self()) {
                offer->_loaded.Dispose();
            }
        });
    });
}

void UserOfferOnlineBonus::OnRemove()
{
    _focus.Dispose();
    _timer.Dispose();
}

void UserOfferOnlineBonus::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/)
{
    // The window takes the offer through its other base class, which a static cast from UserOffer
    // cannot reach.
    OnlineBonusWindow::Of(std::dynamic_pointer_cast<IOnlineBonusOffer>(shared_from_this()));
}

void UserOfferOnlineBonus::OnTimer()
{
    if (!Game::Active() || !Game::IsLoaded.Value()) {
        return;
    }
    // Read once, so all boxes are measured against the same moment. With StartTime 1000 and the
    // clock at 1300 it is 300: closed boxes marked 60 and 300 open, one marked 600 stays closed.
    const std::int64_t online = OnlineTime();
    for (const auto& task : _tasks) {
        if (task->IsClosed() && task->NeedTime <= online) {
            task->SetActive();
            NotifyUpdated();
        }
    }
    // The offer is over from the second TimeEnd itself.
    if (GameTime::Now() < TimeEnd || OnRequest) {
        return;
    }
    RequestNewChain();
}

// The old boxes go before the request, so nothing of the ended chain can be taken meanwhile.
void UserOfferOnlineBonus::RequestNewChain()
{
    // An empty chain counts as all complete, so the icon stays hidden and OnlineTime reads 0 until
    // new boxes arrive.
    _tasks.clear();
    _taskViews.clear();
    OnRequest = true;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return;
    }
    std::weak_ptr<UserOffer> weak = weak_from_this();
    // Sent without a task id, unlike the claim of a box. The answer is applied in this step, ahead
    // of the check of TimeEnd that is chained after it.
    auto request = queries->RequestPromise(std::make_shared<OnlineBonusOperation>(Id, std::nullopt, nullptr), true)
                       .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
                           if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                               Game::ServerDataUpdater->Update(*answer);
                           }
                       });
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(request, ONLINE_BONUS_LOADER_DELAY, true);
    }
    // Runs after success and failure alike. The flag is lifted only if TimeEnd now lies in the
    // future; otherwise it stays set and the timer sends no further request.
    request
        .Finally([weak] {
            auto offer = std::static_pointer_cast<UserOfferOnlineBonus>(weak.lock());
            if (offer != nullptr && GameTime::Now() < offer->TimeEnd) {
                offer->OnRequest = false;
            }
        })
        .Done();
}

void UserOfferOnlineBonus::OnApplicationFocusWithTime(std::int64_t pauseSeconds)
{
    const ::Settings* settings = Game::Settings();
    const int delay = settings != nullptr ? settings->ONLINE_BONUS_DELAY : ::Settings().ONLINE_BONUS_DELAY;
    if (pauseSeconds >= delay) {
        // The search runs from the back, so it finds the reached box with the highest mark. If
        // that mark is 300 and the clock shows 5000, StartTime becomes 4700 and online time
        // resumes at 300; with no box reached it restarts at 0. A shorter pause leaves StartTime
        // alone and so counts as online time.
        const auto reached = std::find_if(
            _tasks.rbegin(), _tasks.rend(), [](const auto& task) { return task->IsActive() || task->IsCompleted(); });
        StartTime = GameTime::Now() - (reached != _tasks.rend() ? (*reached)->NeedTime : 0);
    }
    NotifyUpdated();
    // Checks at once instead of at the next tick, as a short pause may have carried the clock past
    // a mark or the end time.
    OnTimer();
}

bool UserOfferOnlineBonus::IsAllComplete() const
{
    return std::all_of(_tasks.begin(), _tasks.end(), [](const auto& task) { return task->IsCompleted(); });
}

// The clock stands at 0 once all boxes are taken, and also when there are none.
std::int64_t UserOfferOnlineBonus::OnlineTime() const { return IsAllComplete() ? 0 : GameTime::Now() - StartTime; }

std::int64_t UserOfferOnlineBonus::TotalTime() const { return _tasks.empty() ? 0 : _tasks.back()->NeedTime; }

std::shared_ptr<UserOfferOnlineBonusTask> UserOfferOnlineBonus::CurrentTask() const
{
    const auto open = std::find_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->IsCompleted(); });
    if (open != _tasks.end()) {
        return *open;
    }
    return _tasks.empty() ? nullptr : _tasks.back();
}

std::shared_ptr<UserOfferOnlineBonusTask> UserOfferOnlineBonus::LastActiveTask() const
{
    const auto active = std::find_if(_tasks.rbegin(), _tasks.rend(), [](const auto& task) { return task->IsActive(); });
    return active != _tasks.rend() ? *active : CurrentTask();
}

std::shared_ptr<UserOfferOnlineBonusTask> UserOfferOnlineBonus::GetTaskById(int id) const
{
    const auto found = std::find_if(_tasks.begin(), _tasks.end(), [id](const auto& task) { return task->Id == id; });
    return found != _tasks.end() ? *found : nullptr;
}

// Two boxes on the same mark would divide by zero: a box whose mark is reached counts as full.
float UserOfferOnlineBonus::GetTaskProgress(int id) const
{
    const auto task = GetTaskById(id);
    if (task == nullptr) {
        return 0.0f;
    }
    // The previous box is found by id, not by place in the list; without one the stretch starts at
    // 0.
    const auto previous = GetTaskById(id - 1);
    const std::int64_t from = previous != nullptr ? previous->NeedTime : 0;
    const std::int64_t span = task->NeedTime - from;
    const std::int64_t online = OnlineTime();
    if (span <= 0) {
        return online >= task->NeedTime ? 1.0f : 0.0f;
    }
    // With marks 60 and 300 and 120 seconds online, the second box gives (120 - 60) / 240 = 0.25.
    // The clamp covers times before the previous mark and after this one.
    return std::clamp(static_cast<float>(online - from) / static_cast<float>(span), 0.0f, 1.0f);
}

float UserOfferOnlineBonus::CurrentProgress() const
{
    const auto task = CurrentTask();
    return task != nullptr ? GetTaskProgress(task->Id) : 0.0f;
}

bool UserOfferOnlineBonus::AnyTaskActive() const
{
    return std::any_of(_tasks.begin(), _tasks.end(), [](const auto& task) { return task->IsActive(); });
}

std::shared_ptr<UserOfferOnlineBonusTask> UserOfferOnlineBonus::FirstClosedTask() const
{
    const auto closed = std::find_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return task->IsClosed(); });
    return closed != _tasks.end() ? *closed : nullptr;
}

// Counts the boxes before the first closed one, taken or not: if box 3 is the first closed, the
// result is 2. With none closed it is the number of boxes.
int UserOfferOnlineBonus::OpenIntegerProgress() const
{
    const auto closed = FirstClosedTask();
    return closed != nullptr ? closed->Id - 1 : MaxProgress();
}

// The whole part counts the boxes before the measured one and the fraction is the way towards it:
// box 3 closed and a quarter reached gives 0.25 + 2 = 2.25.
float UserOfferOnlineBonus::OpenProgress() const
{
    auto task = FirstClosedTask();
    if (task == nullptr && !_tasks.empty()) {
        task = _tasks.back();
    }
    return task != nullptr ? GetTaskProgress(task->Id) + static_cast<float>(task->Id - 1) : 0.0f;
}
