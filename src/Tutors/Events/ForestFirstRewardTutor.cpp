/*
 * Leads the player from the forest lobby to the free reward of one threshold. Once the lobby has
 * finished scaling, progress updates are watched until the threshold can be completed; a hand then
 * points at the chest button, and after the rewards bookmark opens, at the take button. Taking the
 * reward disposes the tutorial with a save and may open the premium help. The lobby and its reward
 * track are kept as handles between these callbacks, and Dispose undoes the changes made to both.
 */
#include "Tutors/Events/ForestFirstRewardTutor.h"

#include "Core/Controllers/ForestEventController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <exception>
#include <memory>

namespace {

constexpr float FOREST_HELP_DELAY = 0.5f;

// Null when there is no room, when it has no thresholds or when the id is not found.
std::shared_ptr<MiniGameThreshold> ForestFirstThreshold(const std::shared_ptr<CurrentForest>& room)
{
    return room != nullptr && room->Thresholds != nullptr ? room->Thresholds->GetById(ForestFirstRewardTutor::THRESHOLD_ID)
                                                         : nullptr;
}

} // namespace

ForestFirstRewardTutor::ForestFirstRewardTutor() : ForestEventTutor(KEY) { Begin(); }

bool ForestFirstRewardTutor::NeedTutor()
{
    if (!ForestEventTutor::NeedTutor(KEY)) {
        return false;
    }
    // The event is used without a null test because the base check above has just confirmed both
    // it and its room.
    const auto event = GlobalMiniGames::GlobalForest();
    const auto threshold = ForestFirstThreshold(event->CurrentForest());
    // Once the free reward is marked as ended there is nothing left to lead to, even if the key
    // was not stored.
    return threshold != nullptr && !threshold->EndFree;
}

void ForestFirstRewardTutor::OnForestMainWindowOpen(ForestMainWindow& win)
{
    // The lobby can close while it is still scaling, so the callback looks it up again through the
    // handle.
    const engine::Handle<ForestMainWindow> lobby(&win);
    win.ScaleComplete().Done(Guard([this, lobby] {
        if (ForestMainWindow* window = lobby.Get()) {
            OnForestMainWindowShow(*window);
        }
    }));
}

void ForestFirstRewardTutor::OnForestMainWindowShow(ForestMainWindow& win)
{
    CloseHand();
    if (!win.IsCanPlay()) {
        // Ends without a save, so this opening does not use up the tutorial.
        Dispose(false);
        return;
    }
    // Set before the callbacks and CheckHand, which find the lobby through this handle.
    _win = &win;
    ForestMainWindowRewards* rewards = win.rewardContent.Get();
    _scrollController = rewards != nullptr ? rewards->scrollController.Get() : nullptr;
    if (MiniGameMainWindowRewardsScrollController* track = _scrollController.Get()) {
        track->SetOnFreeRewardCallback(Guard([this] { AfterReward(); }));
    }
    if (ForestMainWindowGame* game = win.gameContent.Get()) {
        game->OnProgressUpdateComplete(Guard([this] { CheckHand(); }));
    }
    // The threshold may be completable already, with no further progress update to trigger the
    // check.
    CheckHand();
}

// Runs after every update of the game tab's bar: a hand already shown stays the only one.
void ForestFirstRewardTutor::CheckHand()
{
    ForestMainWindow* window = _win.Get();
    // The need is tested again on each update, as the reward may have been taken since the lobby
    // opened.
    if (window == nullptr || HasLiveHand() || !NeedTutor()) {
        return;
    }
    const auto threshold = ForestFirstThreshold(window->CurrentForest);
    // Too little progress is not an end: the callback stays and the next update checks again.
    if (threshold == nullptr || !threshold->CanComplete()) {
        return;
    }
    // Prepares the lobby for the guided reward. Dispose makes the opposite call with true.
    window->TutorRewardPrepare(false);
    AddHandToButton();
    window->SetCallbackOnBookmarkShow(ForestMainWindow::BM_REWARDS, Guard([this] { OnRewardsShow(); }));
}

void ForestFirstRewardTutor::AddHandToButton()
{
    ForestMainWindow* window = _win.Get();
    ForestMainWindowGame* game = window != nullptr ? window->gameContent.Get() : nullptr;
    if (game != nullptr && game->chestButton) {
        CreateHand(&window->GetTransform(), &game->chestButton->GetTransform(), false);
    }
}

void ForestFirstRewardTutor::OnRewardsShow()
{
    ForestMainWindow* window = _win.Get();
    if (ForestMainWindowGame* game = window != nullptr ? window->gameContent.Get() : nullptr) {
        // Must come before CloseHand. With the hand gone, HasLiveHand no longer holds CheckHand
        // back, and the next progress update would point at the chest button again.
        game->RemoveOnProgressUpdateCompleteCallback();
    }
    CloseHand();
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    if (track == nullptr) {
        return;
    }
    // While locked the track lets only threshold 1's free reward be taken.
    track->centerDeferred.Then(Guard([this] {
        if (MiniGameMainWindowRewardsScrollController* locked = _scrollController.Get()) {
            locked->SetLockUnlockScrolling(false, false);
        }
        FocusThreshold().Done(Guard([this] { OnFocus(); }), [](const std::exception_ptr&) {});
    }))
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> ForestFirstRewardTutor::FocusThreshold()
{
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    MiniGameMainPassThresholdItem* item = track != nullptr ? track->GetThresholdItemById(THRESHOLD_ID) : nullptr;
    // A missing item counts as already focused. OnFocus then finds no item either and shows no
    // hand.
    return item != nullptr ? track->ScrollToThreshold(*item) : engine::Promise<void>::Resolved();
}

void ForestFirstRewardTutor::OnFocus()
{
    // Everything is looked up again because the window or the track may have gone during the
    // scroll.
    ForestMainWindow* window = _win.Get();
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    MiniGameMainPassThresholdItem* item = track != nullptr ? track->GetThresholdItemById(THRESHOLD_ID) : nullptr;
    MiniGamePassChest* chest = item != nullptr ? item->freeChest.Get() : nullptr;
    if (window != nullptr && chest != nullptr && chest->takeButton) {
        CreateHand(&window->GetTransform(), &chest->takeButton->GetTransform(), false);
    }
}

void ForestFirstRewardTutor::AfterReward()
{
    Dispose(true);
    // The tutorial may be gone now: only the room is used.
    const auto room = ForestEventController::Current();
    if (room == nullptr || (room->Thresholds != nullptr && room->Thresholds->IsPremiumBought)) {
        return;
    }
    // The callback holds the room by shared pointer, which keeps it alive through the delay
    // without the tutorial. A room with premium already bought has returned above.
    Utils::Wait(FOREST_HELP_DELAY).Done([room] { MiniGamePremiumHelpWindow::Of(room); }, [](const std::exception_ptr&) {});
}

// The base's end may free the tutorial: what it gives back is taken first.
void ForestFirstRewardTutor::Dispose(bool needSave)
{
    // Local copies survive the base call even if it frees this object, and the code after it uses
    // nothing else.
    const engine::Handle<::TutorHand> hand = TutorHand;
    const engine::Handle<ForestMainWindow> window = _win;
    const engine::Handle<MiniGameMainWindowRewardsScrollController> track = _scrollController;
    // Emptied before the base runs; the hand itself is closed below through the local copy.
    TutorHand = {};
    ForestEventTutor::Dispose(needSave);
    if (::TutorHand* shown = hand.Get()) {
        shown->Close();
    }
    if (ForestMainWindow* lobby = window.Get()) {
        // Done on every end, including one before CheckHand prepared anything, so the lobby is not
        // left in its tutorial state.
        lobby->TutorRewardPrepare(true);
    }
    if (MiniGameMainWindowRewardsScrollController* scroll = track.Get()) {
        // Reverses the lock from OnRewardsShow, so the track scrolls freely again whether or not
        // the reward was taken.
        scroll->SetLockUnlockScrolling(true, true);
    }
}
