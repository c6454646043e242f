/*
 * Runs the two scenes as promise chains whose steps reach the postman again through a handle, so a
 * chain that outlives him goes on without effect. The sell scene focuses, plays the pigeon and
 * drops the items, then either releases the postman or, when the order record has IsEnd set,
 * passes straight into the reward scene. BlockClick goes up at the start of both scenes and comes
 * down in ReleasePostman or FinishRewardScene, which the failure handlers call too.
 * _cutSceneStarted and _rewardTaken carry what the steps reached over to FinishRewardScene.
 */
#include "Map/MapObjects/EstatePostmanOrderReward.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/EstatePostmanAlarmPanel.h"
#include "Map/MapObjects/EstatePostmanMovableLogic.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "UI/DropController.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Estate/EstatePostmanRewardWindow.h"
#include "UI/Screens/LetterboxScreen.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <exception>

namespace {

// The pointer leads into the order held by the current model, so callers ask for it anew after a
// wait instead of keeping it. Null when there is no model or the model has no order.
ServerEstate2Order* RewardRecord()
{
    UserEstate2PostmanOrder* model = EstatePostmanModel::Current();
    return model != nullptr && model->Order ? &*model->Order : nullptr;
}

// The postman's reward scenes, while the postman is still on the map.
EstatePostmanOrderReward* RewardScenesOf(const engine::Handle<MapObjectEstatePostman>& postman)
{
    MapObjectEstatePostman* alive = postman.Get();
    return alive != nullptr && !alive->Disposed ? &alive->OrderReward() : nullptr;
}

void StopPostmanWalk(MapObjectEstatePostman& postman)
{
    if (EstatePostmanMovableLogic* walk = postman.PostmanMovableLogic()) {
        walk->StopMove();
    }
}

} // namespace

void EstatePostmanOrderReward::OnOrderSuccessfullySell(const std::vector<ItemCount>& rewards)
{
    // The walk does not resume by itself after this; ReleasePostman calls GoToPoint to set it
    // going again.
    StopPostmanWalk(_postman);
    BlockClick = true;
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    _postman.GetFocused(SELL_FOCUS_SECONDS)
        .Then([postman] {
            // With the postman gone, a resolved promise lets the chain run on to Done, where the
            // same check makes the drop do nothing.
            EstatePostmanOrderReward* scenes = RewardScenesOf(postman);
            return scenes != nullptr ? scenes->PlayPigeonAnim() : engine::Promise<void>::Resolved();
        })
        .Done(
            [postman, rewards] {
                if (EstatePostmanOrderReward* scenes = RewardScenesOf(postman)) {
                    scenes->DropReward(rewards);
                }
            },
            [postman](const std::exception_ptr&) {
                GameLogger::warning("[EstatePostmanOrderReward] The pigeon scene stopped");
                // A failed focus or pigeon skips DropReward, so the release has to happen here or
                // BlockClick would stay true.
                if (EstatePostmanOrderReward* scenes = RewardScenesOf(postman)) {
                    scenes->ReleasePostman();
                }
            });
}

engine::Promise<void> EstatePostmanOrderReward::PlayPigeonAnim()
{
    if (Game::Sound != nullptr) {
        Game::Sound->PlaySoundPostmansPigeon();
    }
    _postman.SetIsRotated(true);
    AbstractAnimationController* controller = _postman.AnimationController.Get();
    // Without a controller the promise is already resolved, and the drop follows at once.
    return controller != nullptr ? controller->Play(SEND_BIRD_ANIMATION) : engine::Promise<void>::Resolved();
}

void EstatePostmanOrderReward::DropReward(const std::vector<ItemCount>& rewards)
{
    PlaySoundSell();
    if (HUD* hud = Game::HUD.Get()) {
        hud->DropController().DropItems(rewards, _postman.GetTransform().Position() + engine::Vector3{0, 1, 0}, true);
    }
    // Read after the drop: IsEnd decides whether the order goes on. The early return leaves
    // BlockClick true through the change of scene, and FinishRewardScene clears it later.
    const ServerEstate2Order* record = RewardRecord();
    if (record != nullptr && record->IsEnd) {
        GiveRewardToUser();
        return;
    }
    ReleasePostman();
}

void EstatePostmanOrderReward::PlaySoundSell()
{
    if (Game::Sound != nullptr) {
        Game::Sound->PlaySoundMoneyCollectedFromCar();
    }
}

void EstatePostmanOrderReward::ReleasePostman()
{
    if (EstatePostmanMovableLogic* walk = _postman.PostmanMovableLogic()) {
        walk->GoToPoint();
    }
    // The old panel is hidden first, then the wanted items are asked for with a delay of
    // RESTART_QUEUE_DELAY, which is 1.
    _postman.AlarmPanel().HidePanel();
    _postman.ShowOrderItemsAlarmPanelWithDelay(RESTART_QUEUE_DELAY);
    BlockClick = false;
}

void EstatePostmanOrderReward::GiveRewardToUser()
{
    BlockClick = true;
    // Cleared for this run, so that a reward taken in an earlier scene can't make this one look
    // successful.
    _rewardTaken = false;
    ServerEstate2Order* record = RewardRecord();
    // Remembers whether this call is the one that marks the record, and must be read before
    // SetDirty. If Dirty was already true, setDirty is false and a scene that ends without the
    // reward leaves the mark alone.
    const bool setDirty = record != nullptr && !record->Dirty;
    if (record != nullptr) {
        record->IsEnd = true;
        record->SetDirty();
    }
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    // Each step runs only while the postman is still there.
    const auto step = [postman](engine::Promise<void> (EstatePostmanOrderReward::*run)()) {
        // The returned lambda copies the handle and the member pointer, because the chain runs
        // after this method and its local variables are gone.
        return [postman, run] {
            EstatePostmanOrderReward* scenes = RewardScenesOf(postman);
            return scenes != nullptr ? (scenes->*run)() : engine::Promise<void>::Resolved();
        };
    };
    // A rejected step skips those after it and lands in the failure handler. Both handlers end in
    // FinishRewardScene, which tells the outcomes apart by _rewardTaken rather than by which
    // handler ran.
    StartCutsceneAndMoveCamera()
        .Then(step(&EstatePostmanOrderReward::PlayPostmanTakeGift))
        .Then(step(&EstatePostmanOrderReward::EndCutScene))
        .Then(step(&EstatePostmanOrderReward::ShowGiftWindow))
        .Then(step(&EstatePostmanOrderReward::ShowYouGotItemsWindow))
        .Done(
            [postman, setDirty] {
                if (EstatePostmanOrderReward* scenes = RewardScenesOf(postman)) {
                    scenes->FinishRewardScene(setDirty);
                }
            },
            [postman, setDirty](const std::exception_ptr&) {
                GameLogger::warning("[EstatePostmanOrderReward] The reward scene stopped");
                if (EstatePostmanOrderReward* scenes = RewardScenesOf(postman)) {
                    scenes->FinishRewardScene(setDirty);
                }
            });
}

engine::Promise<void> EstatePostmanOrderReward::StartCutsceneAndMoveCamera()
{
    // Letterbox and camera start together, and the gift animation waits for both.
    return engine::Promise<void>::All({StartCutScene(), _postman.GetFocused(REWARD_FOCUS_SECONDS)});
}

engine::Promise<void> EstatePostmanOrderReward::StartCutScene()
{
    if (MapBase* map = _postman.Container()) {
        map->AddMapComponent<MapDeferredsComponent>().startCutSceneByKey(CUT_SCENE_KEY);
    }
    // Set before the letterbox promise settles, and even without a map, so that a failure from
    // here on still makes FinishRewardScene turn the letterbox off.
    _cutSceneStarted = true;
    return LetterboxScreen::TurnOn(nullptr, true);
}

engine::Promise<void> EstatePostmanOrderReward::PlayPostmanTakeGift()
{
    // Coming from the sell scene he stands already; when GiveRewardToUser is called directly he
    // may still be on a leg, which would go on under the animation.
    StopPostmanWalk(_postman);
    AbstractAnimationController* controller = _postman.AnimationController.Get();
    if (controller == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto* skeletal = dynamic_cast<SpineAnimationController*>(controller);
    if (skeletal != nullptr) {
        skeletal->SetTimeScale(GIVE_REWARD_TIME_SCALE);
    }
    // Stays empty when the controller is not a Spine one, and then no time scale is restored.
    const engine::Handle<SpineAnimationController> scaled(skeletal);
    // Finally runs on success and on failure, so the scale of 0.5 does not linger on his later
    // animations.
    return controller->Play(GIVE_REWARD_ANIMATION).Finally([scaled] {
        if (SpineAnimationController* restored = scaled.Get()) {
            restored->SetTimeScale(1);
        }
    });
}

engine::Promise<void> EstatePostmanOrderReward::EndCutScene()
{
    if (MapBase* map = _postman.Container()) {
        map->AddMapComponent<MapDeferredsComponent>().endCutSceneByKey(CUT_SCENE_KEY);
    }
    // Cleared before the letterbox has gone, so FinishRewardScene does not end the cut scene a
    // second time, even if TurnOff fails.
    _cutSceneStarted = false;
    return LetterboxScreen::TurnOff(true);
}

engine::Promise<void> EstatePostmanOrderReward::ShowGiftWindow()
{
    EstatePostmanRewardWindow* window = EstatePostmanRewardWindow::Of();
    // The chain waits here until the window is closed; with no window it moves on at once.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

engine::Promise<void> EstatePostmanOrderReward::ShowYouGotItemsWindow()
{
    UserEstate2PostmanOrder* model = EstatePostmanModel::Current();
    // Without a model _rewardTaken stays false, and the scene finishes as one whose reward still
    // waits. A rejected TakeReward ends the same way.
    if (model == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    return model->TakeReward().Then([postman](bool taken) {
        if (EstatePostmanOrderReward* scenes = RewardScenesOf(postman)) {
            scenes->_rewardTaken = taken;
        }
    });
}

void EstatePostmanOrderReward::FinishRewardScene(bool setDirty)
{
    if (_cutSceneStarted) {
        // Reached when a step failed between StartCutScene and EndCutScene; nothing below waits
        // for the letterbox.
        EndCutScene().Done();
    }
    BlockClick = false;
    ServerEstate2Order* record = RewardRecord();
    // Taken: IsEnd is cleared before the state update so the finished order is not seen as still
    // ending. Not taken: IsEnd stays true, and Dirty is reset if this scene had set it.
    if (_rewardTaken) {
        if (record != nullptr) {
            record->IsEnd = false;
        }
        _postman.UpdatePostmanState();
        return;
    }
    // No reward command went out: the reward still waits, for the next tap.
    if (record != nullptr && setDirty) {
        record->Dirty = false;
    }
    _postman.UpdatePostmanByState(_postman.State());
    _postman.UpdatePostmanState();
}
