/*
 * Runs the farmer pass tutorial on the farm and the one-time hints around it.
 * StartFarmerPassBoardTutor checks the saved flags and opens a cut scene; ContinueStart and
 * InnerStartTutor then either hand over to the entry window or play RunBoardTutor, a promise chain
 * over the orders board, its window and the car. EndCutScene is the shared promise that holds the
 * cut scene open, and EndBoardTutor resolves it after the board chain, whether that succeeded or
 * failed. Progress lives in bool flags that Update reads from the settings and Mark writes back.
 */
#include "Tutors/TutorFarmerPass.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/HUD/HUD.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor.h"
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor1.h"
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor2.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrderItemView.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float FP_START_WAIT = 0.5f;
constexpr float FP_BOARD_CAMERA_TIME = 1.0f;
constexpr float FP_BOARD_CAMERA_SIZE = 5.0f;
constexpr float FP_ORDERS_CAMERA_TIME = 0.5f;
constexpr float FP_ORDERS_CAMERA_SIZE = 2.5f;
constexpr float FP_TOKENS_WAIT = 3.5f;
constexpr float FP_FIRST_REWARD_WAIT = 0.4f;
constexpr int FP_TUTOR_ORDER_NEED = 3;
constexpr int FP_FIRST_REWARD_STEP = 3;
constexpr int FP_THRESHOLD_STEP = 4;
constexpr int FP_DOUBLE_TOKEN_STEP = 5;
constexpr int FP_ORDERS_STEP = 7;
constexpr int FP_MUSEUM_STEP = 8;
constexpr int FP_PREMIUM_STEP = 9;
constexpr const char* FP_HUD_KEY = "def";

// Pairs a settings key with the member flag it feeds, so that Update can fill all the named flags
// in one loop.
struct FarmerPassKey {
    const char* Key;
    bool TutorFarmerPass::* Flag;
};

// These strings have to match the keys given to Mark: a step saved under a key not listed here
// would not be read back by Update.
constexpr FarmerPassKey FARMER_PASS_KEYS[] = {
    {"fp_map", &TutorFarmerPass::fpMapInitTutor},
    {"fp_map_c", &TutorFarmerPass::fpMapCompleteTutor},
    {"fp_b", &TutorFarmerPass::fpBorderTutor},
    {"fp_token", &TutorFarmerPass::fpTokenTutor},
    {"fp_dtoken", &TutorFarmerPass::fpDoubleTokensTutor},
    {"fp_fr", &TutorFarmerPass::fpFirstRewardTutor},
    {"fp_rs", &TutorFarmerPass::fpRewardsTutor},
    {"fp_mb", &TutorFarmerPass::fpMuseumBuildTutor},
    {"fp_mc", &TutorFarmerPass::fpMuseumCollTutor},
    {"fp_prem", &TutorFarmerPass::fpPremiumTutor},
    {"fp_orders", &TutorFarmerPass::fpOrdersTutor},
};

// Both lists number their steps from 1 but use different prefixes: step 1 is "farmer_pass_tutor_1"
// in the old list and "fp_n_tut_1" in the new one.
std::string OldTutorKey(int n) { return "farmer_pass_tutor_" + std::to_string(n); }
std::string NewTutorKey(int n) { return "fp_n_tut_" + std::to_string(n); }

// Absent keys leave their flag as it is.
void ReadPassFlag(bool& flag, const std::string& key, const UserSettings::Data& settings, const UserSettings& store)
{
    if (settings.find(key) != settings.end()) {
        // A stored 0 turns the flag off, so what undoFpMapInitTutor saved still holds at the next
        // read.
        flag = store.Get<int>(key) > 0;
    }
}

template <std::size_t N>
bool TutorListEntry(const std::array<bool, N>& list, int n)
{
    // Steps count from 1 and slots from 0: n = 1 reads list[0] and n = N the last slot, while 0
    // and N + 1 give false instead of reading outside the array.
    return n >= 1 && n <= static_cast<int>(N) && list[static_cast<std::size_t>(n) - 1];
}

void FarmerPassLock(const char* key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
}

void FarmerPassUnlock(const char* key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

engine::Promise<void> FarmerPassRejected(const char* why)
{
    // A failed promise lets a chain step give up in the same way as a thrown error, so the Finally
    // and Catch further down still run.
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

IsoViewPort* FarmerPassCamera()
{
    MapBase* map = Game::Map();
    return map != nullptr && map->ViewPort ? map->ViewPort.Get() : nullptr;
}

HudContent* FarmerPassHud()
{
    HUD* hud = Game::HUD.Get();
    return hud != nullptr ? hud->Content.Get() : nullptr;
}

void SetPassButtonInteractable(bool interactable)
{
    HudContent* content = FarmerPassHud();
    engine::GameObject* node = content != nullptr ? content->farmerPassButton.Get() : nullptr;
    if (auto* button = node != nullptr ? node->GetComponentInChildren<engine::Button>(true) : nullptr) {
        button->SetInteractable(interactable);
    }
}

void SetHudInteractable(bool interactable)
{
    HudContent* content = FarmerPassHud();
    if (engine::CanvasGroup* everything = content != nullptr ? content->canvasGroupEverything.Get() : nullptr) {
        everything->SetInteractable(interactable);
    }
}

void LockBoardButton(BasicButton* button, bool locked)
{
    if (button != nullptr) {
        button->SetLock(locked, !locked, true);
    }
}

bool ServerQueueHolds(const std::string& name)
{
    const ServerWindowsController* server = Game::ServerWindowsController.get();
    if (server == nullptr) {
        return false;
    }
    const std::vector<std::string>& queue = server->QueueReadOnly();
    return std::find(queue.begin(), queue.end(), name) != queue.end();
}

bool CurrentWindowIs(const char* className)
{
    const WindowsController* windows = Game::Windows();
    const AbstractWindow* current = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    return current != nullptr && current->ClassName() == className;
}

void CloseAllFarmerPassScreens(const char* tag)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreens(tag);
    }
}

void ResolveEndCutScene()
{
    // Does nothing without a pending scene, so several ways out can call this without resolving
    // the promise twice.
    if (TutorFarmerPass::EndCutScene && TutorFarmerPass::EndCutScene->IsPending()) {
        TutorFarmerPass::EndCutScene->Resolve();
    }
}

engine::Promise<void> OpenPassHint(int step, const std::vector<std::string>& args = {})
{
    return FarmerPassWindowTutor::Of(step, "", args);
}

} // namespace

TutorFarmerPass::~TutorFarmerPass() { _click.Dispose(); }

void TutorFarmerPass::ForgetPlayersTutorial()
{
    isFPMapTutor = false;
    showFPIconAboveWindows = false;
    wasTriedToStart = false;
    EndCutScene.reset();
}

// --- Flags

void TutorFarmerPass::Update(const UserSettings::Data& settings, const UserSettings& store)
{
    for (int n = 1; n <= OLD_TUTORS; ++n) {
        ReadPassFlag(fpTutorsOld[static_cast<std::size_t>(n) - 1], OldTutorKey(n), settings, store);
    }
    for (int n = 1; n <= NEW_TUTORS; ++n) {
        ReadPassFlag(fpTutorsNew[static_cast<std::size_t>(n) - 1], NewTutorKey(n), settings, store);
    }
    for (const FarmerPassKey& entry : FARMER_PASS_KEYS) {
        ReadPassFlag(this->*entry.Flag, entry.Key, settings, store);
    }
}

bool TutorFarmerPass::isOldFarmerPassTutorComplete(int n) const { return TutorListEntry(fpTutorsOld, n); }

bool TutorFarmerPass::isNewFarmerPassTutorComplete(int n) const
{
    // Step 1 of the old list stands for the whole new list: once it is set, the answer is true for
    // any n, even one outside the range.
    return isOldFarmerPassTutorComplete(1) || TutorListEntry(fpTutorsNew, n);
}

void TutorFarmerPass::Mark(bool& flag, const std::string& key, int value)
{
    // The flag changes even when there are no user settings to save to, so the step still counts
    // as done in memory. A value of 0 clears it both here and in the settings.
    flag = value > 0;
    if (UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr) {
        settings->Save(key, value);
    }
}

void TutorFarmerPass::saveNewFarmerPassTutor(int n)
{
    // Other step numbers are ignored. Without this check n = 0 would wrap to a huge index when 1
    // is subtracted from the unsigned value.
    if (n >= 1 && n <= NEW_TUTORS) {
        Mark(fpTutorsNew[static_cast<std::size_t>(n) - 1], NewTutorKey(n));
    }
}

void TutorFarmerPass::saveFpMapInitTutor() { Mark(fpMapInitTutor, "fp_map"); }
void TutorFarmerPass::undoFpMapInitTutor() { Mark(fpMapInitTutor, "fp_map", 0); }
void TutorFarmerPass::saveFpMapCompleteTutor() { Mark(fpMapCompleteTutor, "fp_map_c"); }
void TutorFarmerPass::saveFpTokenTutor() { Mark(fpTokenTutor, "fp_token"); }
void TutorFarmerPass::saveFpMuseumBuildTutor() { Mark(fpMuseumBuildTutor, "fp_mb"); }

// --- The start

void TutorFarmerPass::StartFarmerPassBoardTutor()
{
    const std::shared_ptr<UserOfferFarmerPass> offer = UserOfferFarmerPass::CUR_FARMER_PASS;
    // A missing offer stops the start only if season 1 is not new to play; otherwise ContinueStart
    // later asks for the entry window if the pass is available. The start also waits for another
    // call while the seasons window is still queued or the offer is not inited.
    if ((offer == nullptr && !UserOfferFarmerPass::isSeasonNewToPlay(1)) || ServerQueueHolds(FP_SEASONS_WINDOW)
        || (offer != nullptr && !offer->inited) || isNewFarmerPassTutorComplete(1) || fpBorderTutor) {
        return;
    }
    // With the first-reward step saved but not the rewards step, the board part is passed over and
    // the pass icon's click is run instead.
    if (fpFirstRewardTutor && !fpRewardsTutor) {
        UserOfferFarmerPass::onIconClick(true).Done([] {}, [](const std::exception_ptr&) {});
        return;
    }
    if (fpTokenTutor || wasTriedToStart) {
        return;
    }
    // Set before the asynchronous part, so a second call made while the chain is still waiting
    // returns just above. It is cleared when the map turns out not to be the farm, when the entry
    // window takes over, and in the board chain after the token wait.
    wasTriedToStart = true;
    ServerWindowsController* server = Game::ServerWindowsController.get();
    if (server != nullptr && server->QueueDeferred().IsPending()) {
        server->ClearQueue();
        if (!CurrentWindowIs(FarmerPassEnterWindow::CLASS_NAME)) {
            CloseAllFarmerPassScreens("FarmerPassTutorStart");
        }
    }
    // The order matters: the cut scene starts first, then the server queue is checked, and only
    // then are the screens closed, so a window opened by that check is closed too. The lock covers
    // the half-second wait, and Finally lifts it even if the wait fails.
    StartCutScene()
        .Then([] {
            ServerWindowsController* queue = Game::ServerWindowsController.get();
            return queue != nullptr ? queue->CheckQueue(true) : engine::Promise<void>::Resolved();
        })
        .Then([] {
            CloseAllFarmerPassScreens("FarmerPassTutor");
            FarmerPassLock(START_LOCK_KEY);
            return Utils::Wait(FP_START_WAIT).Finally([] { FarmerPassUnlock(START_LOCK_KEY); });
        })
        .Done(_alive.Wrap([this, offer] { ContinueStart(offer); }),
            [](const std::exception_ptr&) { GameLogger::warning("[TutorFarmerPass] The tutorial did not start"); });
}

void TutorFarmerPass::ContinueStart(const std::shared_ptr<UserOfferFarmerPass>& offer)
{
    // The map is looked up again because the player may have changed it while the chain was
    // waiting.
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsHome() || !map->IsFarm()) {
        // Lets a later call try again, for instance once the player is back on the farm.
        wasTriedToStart = false;
        // Nothing plays on this map: its cut scene must not wait for the board.
        ResolveEndCutScene();
        return;
    }
    const MapLoaderView* loading = Game::MapLoaderView();
    if (loading != nullptr && loading->IsShowing()) {
        ResolveEndCutScene();
        return;
    }
    // Chooses between the entry window (true) and the board (false). With the pass available and
    // fp_map unset it becomes true. With fp_map set and an offer present it stays false and the
    // board plays. With fp_map set but no offer it becomes true, and fp_map is saved back as 0 so
    // that the entry steps no longer count as seen.
    bool needInit = false;
    if (Game::Checks != nullptr && Game::Checks->IsFarmerPassAvailable()) {
        if (!isNewFarmerPassTutorComplete(1) && !fpMapInitTutor) {
            needInit = true;
        } else if (offer == nullptr) {
            needInit = true;
            undoFpMapInitTutor();
        }
    }
    InnerStartTutor(offer, needInit);
}

void TutorFarmerPass::StartFarmerPassBoardTutorAfterEnterWindow()
{
    // needInit is false because the entry window has already played; true would open it once more.
    // The offer is read inside the callback, so the one current when the scene starts is used, not
    // the one at the time of the call.
    StartCutScene().Done(_alive.Wrap([this] { InnerStartTutor(UserOfferFarmerPass::CUR_FARMER_PASS, false); }),
        [](const std::exception_ptr&) { GameLogger::warning("[TutorFarmerPass] The board tutorial did not start"); });
}

engine::Promise<void> TutorFarmerPass::StartCutScene()
{
    // A pending end is this tutorial's own running scene (the entry window's
    // hand-over after the start check): it is joined, not refused.
    const bool ownSceneRuns = EndCutScene && EndCutScene->IsPending();
    if (!ownSceneRuns) {
        // Each new scene needs a fresh promise, since one that is already resolved could not hold
        // it open.
        EndCutScene = engine::Promise<void>();
    }
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return FarmerPassRejected("[TutorFarmerPass] No map for the cut scene");
    }
    // The pass button is off while the scene waits for its turn, and the Finally below turns it on
    // again whether the scene started or was refused. The exit for a missing map comes earlier, so
    // it leaves the button alone.
    SetPassButtonInteractable(false);
    const engine::Promise<void> started
        = map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(CUT_SCENE_NAME, *EndCutScene, ownSceneRuns);
    if (!ownSceneRuns) {
        // A refused scene holds nothing: its end must not pass for a running scene later.
        started.Catch([end = *EndCutScene](const std::exception_ptr&) mutable {
            // This is the copy taken at capture, the refused scene's own end; EndCutScene itself
            // may by now belong to a later scene.
            if (end.IsPending()) {
                end.Resolve();
            }
        });
    }
    return started.Finally([] { SetPassButtonInteractable(true); });
}

void TutorFarmerPass::InnerStartTutor(const std::shared_ptr<UserOfferFarmerPass>& offer, bool needInit)
{
    isFPMapTutor = true;
    if (needInit) {
        // The entry window plays its own steps and hands over; the cut scene keeps running.
        UserOfferFarmerPass::onIconClick(false).Done([] {}, [](const std::exception_ptr&) {});
        wasTriedToStart = false;
        return;
    }
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    // A map that is not the home map gives a null board. RunBoardTutor turns that into a failed
    // promise, so EndBoardTutor still runs and ends the cut scene.
    RunBoardTutor(home != nullptr ? home->OrdersBoard.Get() : nullptr, offer)
        .Finally(_alive.Wrap([this] { EndBoardTutor(); }))
        .Catch([](const std::exception_ptr&) { GameLogger::warning("[TutorFarmerPass] The board tutorial stopped"); });
}

// --- The board tutorial

engine::Promise<void> TutorFarmerPass::RunBoardTutor(
    MapObjectOrdersBoard* board, const std::shared_ptr<UserOfferFarmerPass>& offer)
{
    if (board == nullptr) {
        return FarmerPassRejected("[TutorFarmerPass] No orders board on the farm");
    }
    const engine::Handle<MapObjectOrdersBoard> held(board);
    const std::weak_ptr<const bool> token = _alive.Token();
    // The steps are seconds apart, and the board or this object may have gone in between. live
    // checks both at the moment the board is asked for and throws if either is missing, which
    // fails the chain and skips its remaining steps.
    const auto live = [held, token]() -> MapObjectOrdersBoard& {
        if (token.expired() || held.Get() == nullptr) {
            throw std::runtime_error("[TutorFarmerPass] The board went during the tutorial");
        }
        return *held.Get();
    };
    ShowBoard(*board);
    // The chain is the tutorial's script: the board hint, the orders window, the car's trip, the
    // hint at the car, a locked wait of 3.5 seconds, the second board hint and finally the pass.
    // Each step waits for the promise returned by the one before, and a failure skips everything
    // after it.
    return FarmerPassBoardTutor::Of(board)
        .Then([this, live] { return PlayOrdersWindow(live()); })
        .Then([this] { return sendCar(); })
        .Then([] {
            auto* home = dynamic_cast<MapHome*>(Game::Map());
            return FarmerPassBoardTutor1::Of(home != nullptr ? home->OrdersCar.Get() : nullptr);
        })
        .Then([] {
            // This lock has no Finally of its own: the next step lifts it, and after a failure
            // EndBoardTutor does so through ReleaseBoardTutor.
            FarmerPassLock(TOKENS_LOCK_KEY);
            return Utils::Wait(FP_TOKENS_WAIT);
        })
        .Then([this, live, offer] {
            if (offer != nullptr) {
                offer->tutorStep();
            }
            isFPMapTutor = false;
            wasTriedToStart = false;
            live().CheckAlarm();
            FarmerPassUnlock(TOKENS_LOCK_KEY);
            // Saved only after the car's trip and the token wait, so a run that breaks off earlier
            // does not count as a finished board tutorial.
            Mark(fpBorderTutor, "fp_b");
            return FarmerPassBoardTutor2::Of();
        })
        .Then([] {
            // The HUD and the map's children are still locked from the car's trip and have to be
            // free before the pass opens. EndBoardTutor repeats the release afterwards, which only
            // sets the same values again.
            ReleaseBoardTutor();
            return UserOfferFarmerPass::onIconClick(true);
        });
}

void TutorFarmerPass::ShowBoard(MapObjectOrdersBoard& board)
{
    MapBase* map = Game::Map();
    // The mask stays on the board until PlayOrdersWindow clears it, or EndBoardTutor if the chain
    // fails before that.
    TutorController::SetMaskOnMapObject(map != nullptr ? &map->GetGameObject() : nullptr, &board, true, {0.0f, 2.0f, 0.0f});
    if (IsoViewPort* camera = FarmerPassCamera()) {
        camera->MoveTo(cameraTargetPos, FP_BOARD_CAMERA_TIME, FP_BOARD_CAMERA_SIZE).Done();
        // Stays off until ReleaseBoardTutor, so the player cannot drag the view away from the
        // places the tutorial points at.
        camera->SetDragAndZoomAvailable(false);
    }
    showFPIconAboveWindows = true;
    board.CheckAlarm();
}

engine::Promise<void> TutorFarmerPass::PlayOrdersWindow(MapObjectOrdersBoard& board)
{
    TutorController::ClearMaskOnMapObject();
    showFPIconAboveWindows = false;
    board.UpdateAlarmCanvas();
    board.UpdateAlarmIconButton();
    // This promise is what the method returns in the end, so the chain goes on to sendCar when it
    // resolves. The window is fetched separately, because the steps below need the object itself.
    const std::optional<engine::Promise<void>> closed = OrdersBoardWindow::Of(std::nullopt, false);
    WindowsController* windows = Game::Windows();
    OrdersBoardWindow* window = windows != nullptr ? windows->GetOpenWindow<OrdersBoardWindow>() : nullptr;
    if (!closed || window == nullptr) {
        return FarmerPassRejected("[TutorFarmerPass] The orders window did not open");
    }
    if (IsoViewPort* camera = FarmerPassCamera()) {
        camera->MoveTo(board.Position(), FP_ORDERS_CAMERA_TIME, FP_ORDERS_CAMERA_SIZE).Done();
    }
    window->SelectElementMainTutor();
    LockBoardButton(window->deleteOrderButton.Get(), true);
    LockBoardButton(window->sendOrderButton.Get(), true);
    // The player is now held to the guided clicks. Every later way out has to set this back before
    // calling Close, as the missing-card branch below and OnSendClick do.
    window->CanClose.SetValue(false);
    BoardOrderView* card = window->GetBoardOrderView(0);
    if (card == nullptr || !card->selectButton) {
        window->CanClose.SetValue(true);
        window->Close();
        return FarmerPassRejected("[TutorFarmerPass] The orders window has no tutorial order");
    }
    card->selectButton->StartGrowAnimation();
    const engine::Handle<OrdersBoardWindow> held(window);
    // The click is subscribed only once the hand is in place. The window is kept by handle and its
    // first card looked up again, because either may have gone while the hand was being created.
    CreateTutorHand(&card->selectButton->GetTransform()).Done(_alive.Wrap([this, held] {
        OrdersBoardWindow* shown = held.Get();
        BoardOrderView* first = shown != nullptr ? shown->GetBoardOrderView(0) : nullptr;
        if (first == nullptr || !first->selectButton) {
            return;
        }
        _click.Dispose();
        _click = first->selectButton->onClick().Subscribe(_alive.Wrap([this, held](engine::Unit) {
            if (OrdersBoardWindow* clicked = held.Get()) {
                OnBoardItemClick(*clicked);
            }
        }));
    }));
    return *closed;
}

void TutorFarmerPass::OnBoardItemClick(OrdersBoardWindow& window)
{
    // Dropped first, so a second tap on the card cannot run these steps again and ask for another
    // hand.
    _click.Dispose();
    if (BoardOrderView* card = window.GetBoardOrderView(0); card != nullptr && card->selectButton) {
        card->selectButton->StopAmin();
    }
    RemoveTutorHand();
    // Only sending is opened up; deletion stays locked because the tutorial has no path for a
    // deleted order.
    LockBoardButton(window.sendOrderButton.Get(), false);
    LockBoardButton(window.deleteOrderButton.Get(), true);
    // The first item shows the tutorial's amount of 3 in place of its own, and its click listeners
    // are removed so that a tap on it does not lead out of the guided steps.
    if (OrderItemView* item = !window.orderItemsViews.empty() ? window.orderItemsViews.front().Get() : nullptr) {
        item->RemoveDynamic();
        item->TextUpdate(FP_TUTOR_ORDER_NEED);
        if (auto* button = item->GetGameObject().GetComponent<BasicButton>()) {
            button->RemoveAllClickListeners();
        }
    }
    ButtonText* send = window.sendOrderButton.Get();
    if (send == nullptr) {
        return;
    }
    send->StartGrowAnimation();
    const engine::Handle<OrdersBoardWindow> held(&window);
    CreateTutorHand(&send->GetTransform()).Done(_alive.Wrap([this, held] {
        OrdersBoardWindow* shown = held.Get();
        if (shown == nullptr || !shown->sendOrderButton) {
            return;
        }
        _click.Dispose();
        _click = shown->sendOrderButton->onClick().Subscribe(_alive.Wrap([this, held](engine::Unit) {
            if (OrdersBoardWindow* sent = held.Get()) {
                OnSendClick(*sent);
            }
        }));
    }));
}

void TutorFarmerPass::OnSendClick(OrdersBoardWindow& window)
{
    _click.Dispose();
    RemoveTutorHand();
    // PlayOrdersWindow switched closing off, so it has to be allowed again before Close. No order
    // is sent here: the chain moves on to sendCar, which sends the tutorial's own order.
    window.CanClose.SetValue(true);
    window.Close();
    if (HUD* hud = Game::HUD.Get()) {
        hud->Show(FP_HUD_KEY);
    }
}

engine::Promise<void> TutorFarmerPass::sendCar()
{
    MapBase* map = Game::Map();
    auto* home = dynamic_cast<MapHome*>(map);
    MapObjectOrdersBoardCar* car = home != nullptr ? home->OrdersCar.Get() : nullptr;
    if (car == nullptr) {
        return FarmerPassRejected("[TutorFarmerPass] No orders car on the farm");
    }
    // Locks are taken only after the car has been found, so the early exit above leaves nothing to
    // undo. ReleaseBoardTutor unlocks the children and the HUD.
    map->LockAllChildren();
    SetHudInteractable(false);
    const std::shared_ptr<UserCarOrder> order = UserCarOrder::getFakeFPUserOrder();
    const engine::Handle<MapObjectOrdersBoardCar> held(car);
    // The car gets a different destination for this one trip. The usual one is remembered here so
    // that restore can put it back, both after a refused send and after the return.
    const IsoCell usual = car->TO_POSITION;
    car->TO_POSITION = TUTOR_CAR_POSITION;
    car->SetIsTouchAvailable(true);
    FarmerPassLock(CAR_LOCK_KEY);
    // The lock is lifted even if the car has gone in the meantime; only the destination needs the
    // car to exist.
    const auto restore = [held, usual] {
        FarmerPassUnlock(CAR_LOCK_KEY);
        if (MapObjectOrdersBoardCar* parked = held.Get()) {
            parked->TO_POSITION = usual;
        }
    };
    engine::Promise<void> back;
    const bool sent = car->Send(
        order,
        [back]() mutable {
            if (back.IsPending()) {
                back.Resolve();
            }
        },
        nullptr);
    if (!sent) {
        // A car still on its way refuses the send and never calls back.
        restore();
        return FarmerPassRejected("[TutorFarmerPass] The car refused the tutorial order");
    }
    return back.Then([restore] {
        restore();
        // The HUD is kept off beyond the trip, through the car hint and the token wait, until
        // ReleaseBoardTutor.
        SetHudInteractable(false);
    });
}

// Whatever the outcome, nothing of the tutorial keeps the player's hands tied.
void TutorFarmerPass::ReleaseBoardTutor()
{
    // Each part is released on its own, so a missing map or camera does not keep the locks and
    // flags below from being cleared.
    if (MapBase* map = Game::Map()) {
        map->UnlockAllChildren();
    }
    if (IsoViewPort* camera = FarmerPassCamera()) {
        camera->SetDragAndZoomAvailable(true);
    }
    SetHudInteractable(true);
    FarmerPassUnlock(CAR_LOCK_KEY);
    FarmerPassUnlock(TOKENS_LOCK_KEY);
    isFPMapTutor = false;
    showFPIconAboveWindows = false;
}

void TutorFarmerPass::EndBoardTutor()
{
    _click.Dispose();
    RemoveTutorHand();
    // The mask is removed only while it sits on the orders board, so one placed on another object
    // is left alone.
    if (auto* home = dynamic_cast<MapHome*>(Game::Map());
        home != nullptr && TutorController::TuturMapObject() == home->OrdersBoard.Get()) {
        TutorController::ClearMaskOnMapObject();
    }
    ReleaseBoardTutor();
    // Comes after the release, so whatever waits for the cut scene to end finds the camera, the
    // HUD and the locks already free.
    ResolveEndCutScene();
}

// --- Hints and hooks

void TutorFarmerPass::CheckFirstRewardTutorCompleted(AbstractWindow& wind)
{
    const std::shared_ptr<UserOfferFarmerPass> offer = UserOfferFarmerPass::CUR_FARMER_PASS;
    if (offer == nullptr || !offer->IsAvailable()) {
        return;
    }
    const bool allDone = isNewFarmerPassTutorComplete(1);
    // Until the first-reward step is saved, a visit leads to RunFirstRewardTutor. After that the
    // only thing left here is the premium hint, shown once when a premium threshold has been
    // passed and the tutorial as a whole is not complete.
    if (allDone || fpFirstRewardTutor) {
        if (!allDone && !fpPremiumTutor && offer->getPassedPremiumThreshold() != nullptr) {
            OpenPassHint(FP_PREMIUM_STEP).Done();
            Mark(fpPremiumTutor, "fp_prem");
        }
        return;
    }
    RunFirstRewardTutor(engine::Handle<AbstractWindow>(&wind));
}

void TutorFarmerPass::RunFirstRewardTutor(engine::Handle<AbstractWindow> wind)
{
    FarmerPassLock(FIRST_REWARD_LOCK_KEY);
    const std::weak_ptr<const bool> token = _alive.Token();
    Utils::Wait(FP_FIRST_REWARD_WAIT)
        .Finally([] { FarmerPassUnlock(FIRST_REWARD_LOCK_KEY); })
        .Then([this, token] {
            if (token.expired()) {
                // A rejection skips the hints and ends in the empty Catch, so nothing is saved or
                // shown for an object that has gone.
                return engine::Promise<void>::Rejected();
            }
            // Both steps are saved before their hints open, so leaving halfway does not bring them
            // back on the next visit.
            Mark(fpFirstRewardTutor, "fp_fr");
            Mark(fpRewardsTutor, "fp_rs");
            return OpenPassHint(FP_FIRST_REWARD_STEP);
        })
        .Then([wind] {
            const std::vector<FarmerPassItemView*> thresholds = FarmerPassWindow::ScrollItems();
            // The player may have closed the pass window while the hint was up, or it may have no
            // thresholds. The chain then ends quietly in the Catch.
            if (!wind || thresholds.empty() || thresholds.front() == nullptr) {
                return FarmerPassRejected("[TutorFarmerPass] The pass window went before its first threshold");
            }
            return thresholds.front()->Open();
        })
        .Then([] { return OpenPassHint(FP_THRESHOLD_STEP); })
        .Catch([](const std::exception_ptr&) {});
}

bool TutorFarmerPass::OnFPTokenObtain(bool checkOnly)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const bool freeCarOrders = items != nullptr && items->FPFreeCarCount() != 0;
    // The hint needs a free car count of 0, and missing user items count as 0 too. checkOnly holds
    // back both the hint and the save, and the result is false in every case.
    if (!isNewFarmerPassTutorComplete(1) && !fpOrdersTutor && !freeCarOrders && !checkOnly) {
        Mark(fpOrdersTutor, "fp_orders");
        OpenPassHint(FP_ORDERS_STEP).Done();
    }
    return false;
}

engine::Promise<void> TutorFarmerPass::OnFPDoubleTokenObtain()
{
    if (isNewFarmerPassTutorComplete(1) || fpDoubleTokensTutor) {
        return engine::Promise<void>::Resolved();
    }
    Mark(fpDoubleTokensTutor, "fp_dtoken");
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> doubleToken = catalogue != nullptr ? catalogue->FPDoubleToken() : nullptr;
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Falls back to 0 when the catalogue, the item or the user's items are missing, so the hint
    // still opens, with "0" as its argument.
    const int count = doubleToken != nullptr && items != nullptr ? items->GetCountWithDroped(doubleToken->Id, 1) : 0;
    return OpenPassHint(FP_DOUBLE_TOKEN_STEP, {std::to_string(count)});
}

bool TutorFarmerPass::OnFPPrizeObtain(bool checkOnly)
{
    if (isNewFarmerPassTutorComplete(1)) {
        return false;
    }
    const bool pending = !fpRewardsTutor;
    // With the rewards step saved and fp_mc unset, checkOnly returns true and changes nothing,
    // while a real call goes on to save fp_mc, open the hint and return true. With fp_mc set, or
    // the rewards step still pending, both kinds of call return false.
    if (fpMuseumCollTutor || pending || checkOnly) {
        return !fpMuseumCollTutor && !pending;
    }
    Mark(fpMuseumCollTutor, "fp_mc");
    OpenPassHint(FP_MUSEUM_STEP).Done();
    return true;
}

// --- The hand

engine::Promise<void> TutorFarmerPass::CreateTutorHand(engine::Transform* target)
{
    engine::Promise<void> placed;
    TutorHand::CreateHandUI(target, 0.0f)
        .Done(
            [this, token = _alive.Token(), placed](const engine::Handle<TutorHand>& hand) mutable {
                if (token.expired()) {
                    return;
                }
                // The field keeps a single hand, so an earlier one is closed before it is
                // replaced; otherwise nothing here could reach it any more.
                if (TutorHand* kept = tutorHand.Get()) {
                    kept->Close();
                }
                tutorHand = hand;
                // Resolved only after tutorHand is set, so the callers' next steps can rely on
                // RemoveTutorHand finding this hand.
                placed.Resolve();
            },
            [placed](const std::exception_ptr& error) mutable { placed.Reject(error); });
    return placed;
}

void TutorFarmerPass::RemoveTutorHand()
{
    if (TutorHand* kept = tutorHand.Get()) {
        kept->Close();
    }
    // Emptied whether or not a hand was there, so a second call, such as EndBoardTutor's after
    // OnSendClick, finds nothing left to close.
    tutorHand = {};
}
