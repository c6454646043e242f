/*
 * Presents a mini-game event in the HUD and runs what a tap on it starts, reading the event state
 * through a weak pointer. OnClick picks a branch by the event's status: collect prizes, offer
 * entry, or open the main window. Entry goes on through OnEnter and SendInit, which apply the
 * server's answer before the main window is shown. The event's steps go to the controller that
 * Steps returns, so a concrete event has to override Steps. Progress and channel events refresh
 * the icon's alarm until Free drops the listeners.
 */
#include "User/Offers/UserOfferMiniGame.h"

#include "Core/ButtonPrefab.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameInitOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Tutors/TutorController.h"
#include "UI/HUD/Offers/MiniGameIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/EventEnterWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameEventSteps.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Racing/EventMiniGameSchedule.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include <stdexcept>

namespace {

// Resolves `result` once `step` has.
void ResolveAfter(engine::Promise<void> step, engine::Promise<void> result)
{
    // The captured copy settles the same promise the caller holds. Resolve sits in the success
    // handler, so a step that fails leaves the result pending.
    step.Then([result]() mutable { result.Resolve(); }).Done();
}

} // namespace

UserOfferMiniGame::UserOfferMiniGame(const std::shared_ptr<GlobalMiniGame>& globalMiniGame)
    : _globalMiniGame(globalMiniGame)
{
    AddListeners();
}

UserOfferMiniGame::~UserOfferMiniGame() = default;

void UserOfferMiniGame::AddListeners()
{
    // Both handlers capture a raw this, so the subscriptions must not outlive the object; OnRemove
    // ends them through Free.
    _listeners.Add(OffersController::OfferProgressEvent.Subscribe([this](const IOfferIconTimerData*) { OnProgressOffer(); }));
    _listeners.Add(GlobalMiniGames::MiniGameNewChannelEvent.Subscribe(
        [this](const UserOfferMiniGame* miniGame) { OnNewChannel(miniGame); }));
}

void UserOfferMiniGame::Free() { _listeners.Clear(); }

std::shared_ptr<::CurrentMiniGame> UserOfferMiniGame::CurrentMiniGame() const
{
    const auto state = _globalMiniGame.lock();
    return state != nullptr ? state->CurrentMiniGame : nullptr;
}

std::shared_ptr<EventMiniGameSchedule> UserOfferMiniGame::FirstSchedule() const
{
    const auto state = _globalMiniGame.lock();
    return state != nullptr ? state->Schedules.GetFirstActiveSchedule() : nullptr;
}

std::shared_ptr<EventMiniGameSchedule> UserOfferMiniGame::NextSchedule() const
{
    const auto state = _globalMiniGame.lock();
    return state != nullptr ? state->Schedules.GetNearestSchedule() : nullptr;
}

std::string UserOfferMiniGame::GameType() const
{
    if (const auto room = CurrentMiniGame()) {
        return room->GameType;
    }
    if (const auto schedule = FirstSchedule()) {
        return schedule->GameType;
    }
    if (const auto schedule = NextSchedule()) {
        return schedule->GameType;
    }
    return "submarine";
}

bool UserOfferMiniGame::IsLockedByLevel() const
{
    // Without a running schedule the event does not count as locked, even if a later one is
    // planned.
    const auto schedule = FirstSchedule();
    return schedule != nullptr && !schedule->HaveLevel();
}

std::string UserOfferMiniGame::TimeLeftString() const
{
    const std::int64_t left = TimeLeft();
    // Anything below one second reads as completed, which includes the 0 that TimeLeft gives for a
    // missing state or a collected prize.
    return left < 1 ? Game::Localize("completed") : TextFormatting::GetCharNumericTime(left, true, 2);
}

std::int64_t UserOfferMiniGame::TimeLeft() const
{
    const auto state = _globalMiniGame.lock();
    if (state == nullptr || state->IsGotPrize()) {
        return 0;
    }
    // An entered room sets the clock unless the event can be activated; then the room is passed
    // over and the schedules below decide. Within a room, play time counts while playing is
    // possible, and the room's own time afterwards.
    if (const auto room = state->CurrentMiniGame; room != nullptr && !state->IsCanActivate()) {
        return state->IsCanPlay() ? room->PlayTimeLeft() : room->TimeLeft();
    }
    if (const auto schedule = FirstSchedule()) {
        return schedule->TimeLeft();
    }
    if (const auto schedule = NextSchedule()) {
        // With nothing running, the countdown goes to the start of the next schedule instead of to
        // an end.
        return schedule->TimeLeftToStart();
    }
    return 0;
}

bool UserOfferMiniGame::IsAvailable() const
{
    const auto state = _globalMiniGame.lock();
    return state != nullptr && state->IsActive();
}

// A schedule that has yet to start does not bring up the icon, although TimeLeft and GameType can
// already draw on it.
bool UserOfferMiniGame::NeedShowIcon() const { return CurrentMiniGame() != nullptr || FirstSchedule() != nullptr; }

void UserOfferMiniGame::OnAdd() { PreloadData(nullptr); }

void UserOfferMiniGame::OnRemove() { Free(); }

// A tap on the icon runs the event's step for its status.
void UserOfferMiniGame::TryOpenWindow(const std::optional<ServerLogsParams::Map>&) { OnClick().Done(); }

bool UserOfferMiniGame::HideFromPanel() const
{
    // A level-locked event ignores its group's settings: it is not hidden by them here, and
    // IsGroup reports it as ungrouped.
    if (IsLockedByLevel()) {
        return false;
    }
    const auto group = Group();
    return group && group->HideFromPanel;
}

bool UserOfferMiniGame::IsGroup() const
{
    if (IsLockedByLevel()) {
        return false;
    }
    const auto group = Group();
    return group && group->IsGrouping;
}

std::string UserOfferMiniGame::ToString() const { return "UserOfferMiniGame " + GameType(); }

std::string UserOfferMiniGame::GetOfferIconPath() const { return "img/mini_games/" + GameType() + "/offer_icon"; }

std::optional<GroupOfferData> UserOfferMiniGame::Group() const
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->GroupsOffers != nullptr ? user->GroupsOffers->GetGameOfferGroup(GameType())
                                                            : std::nullopt;
}

engine::Promise<::OfferIcon*> UserOfferMiniGame::GetIcon()
{
    // The icon may be ready after this object is gone, so the continuation holds it weakly and
    // still passes the icon on. Both this and shared_from_this need the object to be owned by a
    // shared_ptr.
    const std::weak_ptr<UserOfferMiniGame> weak = weak_from_this();
    return OfferIconTemplate::Create<MiniGameIcon>(PrefabName(), shared_from_this()).Then([weak](::OfferIcon* icon) {
        if (const auto self = weak.lock()) {
            // An icon of another type is returned as it is but not remembered, so alarms do not
            // reach it.
            if (auto* miniGameIcon = dynamic_cast<MiniGameIcon*>(icon)) {
                self->OfferIcon = miniGameIcon;
            }
        }
        return icon;
    });
}

// Null already means "nothing to do" to Route, so a missing override shows up as an exception
// instead of a silent skip.
MiniGameEventSteps* UserOfferMiniGame::Steps() const { throw std::logic_error("need override"); }

// Taking the step as a member pointer lets the four reward and end steps share one null check.
// ShowMainWindow repeats that check itself because its step takes arguments.
engine::Promise<void> UserOfferMiniGame::Route(engine::Promise<void> (MiniGameEventSteps::*step)()) const
{
    MiniGameEventSteps* controller = Steps();
    return controller != nullptr ? (controller->*step)() : engine::Promise<void>::Resolved();
}

engine::Promise<void> UserOfferMiniGame::ShowMainWindow(bool wasInit)
{
    MiniGameEventSteps* controller = Steps();
    return controller != nullptr ? controller->ShowMainWindow(MAIN_TAB, wasInit) : engine::Promise<void>::Resolved();
}

engine::Promise<void> UserOfferMiniGame::TryGetRoomReward() { return Route(&MiniGameEventSteps::TryGetRoomReward); }

engine::Promise<void> UserOfferMiniGame::TryGetThresholds() { return Route(&MiniGameEventSteps::TryGetThresholds); }

engine::Promise<void> UserOfferMiniGame::TryGetRatingReward() { return Route(&MiniGameEventSteps::TryGetRatingReward); }

engine::Promise<void> UserOfferMiniGame::TryEndEvent() { return Route(&MiniGameEventSteps::TryEndEvent); }

void UserOfferMiniGame::ShowHideAlarm(bool value)
{
    if (MiniGameIcon* icon = OfferIcon.Get()) {
        icon->SetAlarm(value);
    }
}

void UserOfferMiniGame::OnProgressOffer()
{
    if (OfferIcon.Get() == nullptr) {
        return;
    }
    const auto room = CurrentMiniGame();
    // Before a room is entered the alarm is on; afterwards the room decides.
    ShowHideAlarm(room == nullptr || room->NeedAlarm());
}

void UserOfferMiniGame::OnNewChannel(const UserOfferMiniGame* miniGame)
{
    // The channel event carries the entry it concerns, and entries of other mini-games are ignored
    // by comparing addresses.
    if (miniGame == this) {
        OnProgressOffer();
    }
}

void UserOfferMiniGame::PreloadData(std::function<void()> callback)
{
    // The callback runs before the alarm is refreshed, so the alarm reflects what the callback
    // changed. The weak pointer lets the callback run even when this object is gone by then.
    auto finish = [weak = weak_from_this(), callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        if (const auto self = weak.lock()) {
            self->OnProgressOffer();
        }
    };
    // Without a room there is no static data to wait for, so the callback runs before this method
    // returns.
    if (CurrentMiniGame() == nullptr) {
        finish();
        return;
    }
    GetStatic().Then(std::move(finish)).Done();
}

engine::Promise<void> UserOfferMiniGame::RunEndSteps()
{
    // The captured pointer keeps the object alive until the chain ends. Each step starts when the
    // one before has resolved: thresholds, then the rating reward, then the end of the event.
    const auto self = shared_from_this();
    return TryGetThresholds()
        .Then([self] { return self->TryGetRatingReward(); })
        .Then([self] { return self->TryEndEvent(); });
}

engine::Promise<void> UserOfferMiniGame::OnClick()
{
    engine::Promise<void> result;
    // Reset on each tap; a flag left from an earlier entry would keep the window's closing below
    // from resolving this tap's result.
    _entered = false;
    const auto state = _globalMiniGame.lock();
    if (state == nullptr) {
        result.Resolve();
        return result;
    }
    const auto self = shared_from_this();
    // The branches are tested in order and the first match wins. A prize still to be collected
    // comes before the end steps; once it has been collected, a tap goes straight to those steps.
    if (state->IsCanGetPrize()) {
        ResolveAfter(TryGetRoomReward().Then([self] { return self->RunEndSteps(); }), result);
    } else if (state->IsGotPrize()) {
        ResolveAfter(RunEndSteps(), result);
    } else if (state->IsCanActivate()) {
        const auto schedule = FirstSchedule();
        // The enter window needs a running schedule and a sufficient level; otherwise the pointer
        // is null and the tap ends at once.
        EventEnterWindow* window = schedule != nullptr && schedule->HaveLevel()
            ? EventEnterWindow::OfMiniGame(schedule, [self, result] { self->OnEnter(result); })
            : nullptr;
        if (window == nullptr) {
            result.Resolve();
        } else {
            // Closing the window settles the result when the player did not enter. After entering,
            // _entered is true and the result belongs to OnEnter, which may still be waiting for
            // the server.
            window->ClosePromise().Done([self, result]() mutable {
                if (!self->_entered) {
                    result.Resolve();
                }
            });
        }
    } else if (state->CanOpenWindow()) {
        ResolveAfter(ShowMainWindow(false), result);
    } else {
        result.Resolve();
    }
    return result;
}

void UserOfferMiniGame::OnEnter(engine::Promise<void> result)
{
    // Set before any other work, so that the window's closing handler leaves the result alone.
    _entered = true;
    const auto state = _globalMiniGame.lock();
    // Read again, because the schedule may have ended while the window was open.
    const auto schedule = FirstSchedule();
    if (state == nullptr || schedule == nullptr) {
        result.Resolve();
        return;
    }
    if (!schedule->Available) {
        InfoScreen* info
            = InfoScreen::Of("mini_game_not_available_title", "mini_game_not_available_desc", true, false, true);
        if (info == nullptr) {
            result.Resolve();
            return;
        }
        info->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
        // The tap counts as finished when the player closes the notice, and no request is sent.
        ResolveAfter(info->ClosePromise(), result);
        return;
    }
    SendInit(*state, schedule->Id, result);
}

void UserOfferMiniGame::SendInit(const GlobalMiniGame& state, int timeId, engine::Promise<void> result)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        GameLogger::warning("No server to enter the mini-game " + state.MainGameType);
        return;
    }
    // The request keeps this object alive but holds the event state weakly, so the state can
    // disappear before the answer arrives.
    const auto self = shared_from_this();
    const std::weak_ptr<GlobalMiniGame> weakState = _globalMiniGame;
    queries->RequestPromise(std::make_shared<MiniGameInitOperation>(state.MainGameType, timeId), true)
        .Then([self, weakState, result](const std::shared_ptr<BaseApiResponse>& answer) mutable {
            const auto entered = weakState.lock();
            if (entered != nullptr) {
                // Clears the old round before the answer is applied; in the reverse order, Clear
                // could wipe the data just received.
                entered->Clear();
            }
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            // The room is the sign that entry worked. If the state is gone or the answer brought
            // no room, the flow ends without a main window.
            if (entered == nullptr || entered->CurrentMiniGame == nullptr) {
                result.Resolve();
                return;
            }
            // Runs after the new data is in place and before the main window is requested, so the
            // tutorial check sees the entered event.
            if (TutorController* tutor = Game::Tutor()) {
                tutor->Check();
            }
            // Passes true to mark a fresh entry, where a tap on an event already entered passes
            // false.
            ResolveAfter(self->ShowMainWindow(true), result);
        })
        .Done();
}
