/*
 * Leads the player through the first free reward by a chain of callbacks hung on the lobby, its
 * station and its reward track. The constructor sets them up; control then passes from
 * AddHandToButton through the tap and OnRewardsShow to OnFocus, and AfterReward closes the chain.
 * The static Instance marks the one tutorial that runs, and Free clears it and lifts the limits
 * put on the track. Window, track and hand are held as handles and looked up again in each step,
 * because they can go between two callbacks.
 */
#include "Tutors/Events/SubmarineFirstRewardTutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/ControlElements/ButtonText.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <exception>

namespace {

// Gives null when the room has no threshold list, so a caller must test the result before it reads
// the threshold.
std::shared_ptr<MiniGameThreshold> FirstThreshold(const CurrentSubmarine& room)
{
    return room.Thresholds != nullptr ? room.Thresholds->GetById(SubmarineFirstRewardTutor::THRESHOLD_ID) : nullptr;
}

} // namespace

// Goes from the saved setting to the event, its room and the threshold, so that each pointer is
// tested before a later line reads through it.
bool SubmarineFirstRewardTutor::NeedTutor()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (settings == nullptr || !settings->WasSubmarineUpgradeTutor()) {
        return false;
    }
    const auto event = GlobalMiniGames::GlobalSubmarine();
    const auto room = event != nullptr ? event->CurrentSubmarine() : nullptr;
    // A missing event leaves the room null as well, so this first test also protects the two calls
    // on the event after it.
    if (room == nullptr || !(event->IsCanActivate() || event->IsActive())) {
        return false;
    }
    const auto threshold = FirstThreshold(*room);
    return threshold != nullptr && !threshold->EndFree && threshold->CanComplete()
        && SubmarineEventController::IsTutorLevelCompleted();
}

SubmarineFirstRewardTutor::SubmarineFirstRewardTutor(SubmarineMainWindow& window)
{
    // A second object stops here with its handles empty and no callback set. Its destructor then
    // finds another Instance and leaves the running tutorial alone.
    if (Instance != nullptr) {
        return;
    }
    Instance = this;
    GameLogger::info("[SubmarineFirstRewardTutor] Start");
    _win = &window;
    // The matching call with true is in Free, so every way out of a started tutorial has to go
    // through Free.
    window.TutorRewardPrepare(false);
    window.SetCallbackOnBookmarkShow(SubmarineMainWindow::BM_REWARDS, _alive.Wrap([this] { OnRewardsShow(); }));
    SubmarineMainWindowRewards* rewards = window.rewardContent.Get();
    _scrollController = rewards != nullptr ? rewards->scrollController.Get() : nullptr;
    if (MiniGameMainWindowRewardsScrollController* track = _scrollController.Get()) {
        track->SetOnFreeRewardCallback(_alive.Wrap([this] { AfterReward(); }));
    }
    SubmarineMainWindowStation* station = window.stationContent.Get();
    // Just one of the two branches hooks AddHandToButton, so the hand and the catcher are not set
    // up twice. With the progress update locked, the start waits for the station to finish it;
    // otherwise it waits for the window's scaling.
    if (SubmarineMainWindow::LockUpdateProgress && station != nullptr) {
        station->SetOnProgressUpdateComplete(_alive.Wrap([this] { AddHandToButton(); }));
    } else {
        window.ScaleComplete().Done(_alive.Wrap([this] { AddHandToButton(); }));
    }
    // The track must not stay limited to this reward once the lobby has gone.
    window.ClosePromise().Done(_alive.Wrap([this] {
        // After a taken reward Free has already run and Instance is null or belongs to another
        // tutorial, so closing the lobby must not free again.
        if (Instance == this) {
            Free();
        }
    }));
}

SubmarineFirstRewardTutor::~SubmarineFirstRewardTutor()
{
    // Holds for an inert or finished object too: neither is Instance, so neither touches the
    // lobby.
    if (Instance == this) {
        Free();
    }
}

void SubmarineFirstRewardTutor::AddHandToButton()
{
    SubmarineMainWindow* window = _win.Get();
    // The callback may come after the tutorial has ended, and a catcher added then would take a
    // tap for nothing.
    if (Instance != this || window == nullptr) {
        return;
    }
    SubmarineMainWindowStation* station = window->stationContent.Get();
    // Without a chest button there is no hand, but the catcher is still added and a tap still
    // leads on.
    if (station != nullptr && station->chestButton) {
        PointAt(&station->chestButton->GetTransform());
    }
    AddCatcher();
}

// An invisible button over the whole lobby, so that a tap anywhere opens the rewards.
void SubmarineFirstRewardTutor::AddCatcher()
{
    SubmarineMainWindow* window = _win.Get();
    engine::GameObject& catcher = engine::GameObject::Create(CATCHER_NAME, &window->GetGameObject());
    // Last among its siblings, so that it lies over the lobby's other children and gets the tap
    // before them.
    catcher.SetAsLastSibling();
    auto& rect = engine::RectTransform::Ensure(catcher);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    rect.SetAnchoredPosition({0, 0});
    auto& image = catcher.AddComponent<engine::Image>();
    engine::Color clear = image.GetColor();
    // Only the alpha changes: the image cannot be seen, yet stays on the object beside the button.
    clear.a = 0;
    image.SetColor(clear);
    auto& button = catcher.AddComponent<engine::Button>();
    const engine::Handle<engine::GameObject> self(&catcher);
    const engine::Handle<SubmarineMainWindow> main(window);
    // Captures handles and not this, so the tap works whether or not the tutorial is still there.
    // The catcher destroys itself on the first tap and then passes it on as a click on the
    // station's chest.
    button.OnClick().Subscribe([self, main](const engine::Unit&) {
        if (engine::GameObject* tapped = self.Get()) {
            engine::Object::Destroy(tapped);
        }
        SubmarineMainWindow* lobby = main.Get();
        if (lobby != nullptr && lobby->stationContent) {
            lobby->stationContent->OnChestClick();
        }
    });
}

// The scroll to the threshold starts only when the track's centerDeferred has resolved. A failure
// on the way is swallowed: no hand appears, and the track stays limited until Free.
void SubmarineFirstRewardTutor::OnRewardsShow()
{
    CloseHand();
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    if (track == nullptr) {
        return;
    }
    track->centerDeferred.Then(_alive.Wrap([this] {
        // This inner promise is not returned to the outer chain, so it needs its own error
        // handler.
        FocusThreshold().Done(_alive.Wrap([this] { OnFocus(); }), [](const std::exception_ptr&) {});
    }))
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> SubmarineFirstRewardTutor::FocusThreshold()
{
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    MiniGameMainPassThresholdItem* item = track != nullptr ? track->GetThresholdItemById(THRESHOLD_ID) : nullptr;
    // A missing item gives a resolved promise, so OnFocus runs all the same, looks the item up
    // again and stops there.
    return item != nullptr ? track->ScrollToThreshold(*item) : engine::Promise<void>::Resolved();
}

void SubmarineFirstRewardTutor::OnFocus()
{
    MiniGameMainWindowRewardsScrollController* track = _scrollController.Get();
    MiniGameMainPassThresholdItem* item = track != nullptr ? track->GetThresholdItemById(THRESHOLD_ID) : nullptr;
    // Tested again because the tutorial can end while the track scrolls; locking the track after
    // Free would leave it locked.
    if (Instance != this || item == nullptr) {
        return;
    }
    track->SetLockUnlockScrolling(false, false);
    MiniGamePassChest* chest = item->freeChest.Get();
    if (chest != nullptr && chest->takeButton) {
        PointAt(&chest->takeButton->GetTransform());
    }
}

// Frees first, so the track is released even when no help follows. A room without thresholds
// counts as premium not bought and still gets the help.
void SubmarineFirstRewardTutor::AfterReward()
{
    Free();
    const auto room = SubmarineEventController::Current();
    SubmarineMainWindow* window = _win.Get();
    if (room == nullptr || window == nullptr || (room->Thresholds != nullptr && room->Thresholds->IsPremiumBought)) {
        return;
    }
    // The lobby may be rebuilt by then: nothing of this tutorial is used.
    window->SetWaitForRedraw()
        .Then([] { return Utils::NextFrame(); })
        .Done([room] { MiniGamePremiumHelpWindow::Of(room); }, [](const std::exception_ptr&) {});
}

// Undoes both limits, the constructor's TutorRewardPrepare(false) and the scroll lock from
// OnFocus. A window or track that has gone is skipped.
void SubmarineFirstRewardTutor::Free()
{
    Instance = nullptr;
    CloseHand();
    if (SubmarineMainWindow* window = _win.Get()) {
        window->TutorRewardPrepare(true);
    }
    if (MiniGameMainWindowRewardsScrollController* track = _scrollController.Get()) {
        track->SetLockUnlockScrolling(true, true);
    }
}

// The hand arrives later through a promise, so the target is kept as a handle and tested again
// before its position is read.
void SubmarineFirstRewardTutor::PointAt(engine::Transform* target)
{
    CloseHand();
    SubmarineMainWindow* window = _win.Get();
    if (window == nullptr || target == nullptr) {
        return;
    }
    const engine::Handle<engine::GameObject> aim(&target->GetGameObject());
    ::TutorHand::CreateHandUI(&window->GetTransform(), 0)
        .Done(_alive.Wrap([this, aim](const engine::Handle<::TutorHand>& created) {
            // Stored before the target is tested, so that CloseHand can reach the hand even when
            // its target has gone.
            TutorHand = created;
            ::TutorHand* hand = created.Get();
            if (hand != nullptr && aim.Get() != nullptr) {
                hand->GetTransform().SetPosition(aim->GetTransform().Position());
            }
        }),
            [](const std::exception_ptr&) {});
}

void SubmarineFirstRewardTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    // With the handle emptied, a repeated call finds no hand and does nothing.
    TutorHand = {};
}
