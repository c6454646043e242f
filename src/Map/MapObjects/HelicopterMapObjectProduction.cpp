/*
 * Keeps the helicopter's animation in step with its production model. UpdateAfterContent picks the
 * starting state once, and from then on OnTimerProduction compares the model with _currentState
 * and starts Land or TakeOff when they differ. While a flight plays, _playingAnim holds back
 * further ticks, and the end of the flight clears it. The sleep bubble is requested asynchronously
 * and kept only if the pad is still idle when it arrives. A click collects finished goods first
 * and opens the production panel only when there was nothing to collect.
 */
#include "Map/MapObjects/HelicopterMapObjectProduction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Entities/Entity.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"

#include <string>

::UserMapObjectHelicopterProduction* HelicopterMapObjectProduction::HelicopterModel() const
{
    return dynamic_cast<::UserMapObjectHelicopterProduction*>(UserMapObject.get());
}

bool HelicopterMapObjectProduction::IsTutor() const
{
    // A tutorial pad until the estate postman tutorial's helicopter step is done.
    const UserData* user = Game::User.get();
    // FakeHelicopter keeps the pad in its tutorial form even after that step is done. Without a
    // user only the tutorial step counts.
    return !PostmanTutor::WasHelicopterTutor() || (user != nullptr && user->FakeHelicopter);
}

bool HelicopterMapObjectProduction::NeedSleepIcon() const
{
    return MapObjectProduction::NeedSleepIcon() && Game::Checks != nullptr && Game::Checks->IsEstate2HelicopterAvailable(false);
}

void HelicopterMapObjectProduction::UpdateContent()
{
    if (CanUpdateContent() && UserMapObject != nullptr) {
        CreateContent("Entities/" + std::string(MODEL_ID));
    }
}

void HelicopterMapObjectProduction::UpdateAfterContent()
{
    MapObjectProduction::UpdateAfterContent();
    // Only the first pass chooses a state. Later content updates stop here, so they cannot reset a
    // flight in progress.
    if (Disposed || UserMapObject == nullptr || _currentState != StateEnum::None) {
        return;
    }
    // A pad that is already producing when its content appears starts in Work directly, with no
    // take-off.
    if (IsModelWorking()) {
        DestroySleepIcon();
        PlayLooping(WORK_ANIMATION_NAME);
        _currentState = StateEnum::Work;
        return;
    }
    PlayLooping(IDLE_ANIMATION_NAME);
    // Must be set before the bubble is requested, because the arrival callback destroys a bubble
    // that finds any state other than Idle.
    _currentState = StateEnum::Idle;
    SpawnSleepIconIfNeeded();
}

void HelicopterMapObjectProduction::SetDefaultAnimation()
{
    AbstractAnimationController* controller = AnimationController.Get();
    // Limited to Idle so that the working loop and the two flights are not replaced by the idle
    // one.
    if (UserMapObject != nullptr && UserMapObject->Level != nullptr && _currentState == StateEnum::Idle
        && controller != nullptr && controller->HasAnimation(IDLE_ANIMATION_NAME)) {
        controller->Play(std::string(IDLE_ANIMATION_NAME), true);
    }
}

void HelicopterMapObjectProduction::OnTimerProduction()
{
    // None means no content has set a starting state yet. During a flight the tick is skipped, and
    // a change of the model in that time is picked up by the first tick after the flight.
    if (Disposed || _currentState == StateEnum::None || _playingAnim) {
        return;
    }
    const bool working = IsModelWorking();
    if (!working) {
        if (_currentState == StateEnum::Work) {
            Land();
        } else {
            // Tried again on each idle tick, since the conditions for the bubble may become true
            // later, for example after a landing.
            SpawnSleepIconIfNeeded();
        }
        return;
    }
    if (_currentState == StateEnum::Idle) {
        TakeOff();
    }
}

void HelicopterMapObjectProduction::Land()
{
    _playingAnim = true;
    _currentState = StateEnum::FlyIn;
    engine::Handle<HelicopterMapObjectProduction> self(this);
    auto landed = [self] {
        if (HelicopterMapObjectProduction* pad = self.Get()) {
            pad->_currentState = StateEnum::Idle;
            pad->PlayLooping(IDLE_ANIMATION_NAME);
            pad->_playingAnim = false;
        }
    };
    // The same handler serves success and failure. If a failed animation did not run it,
    // _playingAnim would stay true and block every later tick.
    PlayOnce(FLY_IN_ANIMATION_NAME).Then(landed, [landed](const std::exception_ptr&) { landed(); });
}

void HelicopterMapObjectProduction::TakeOff()
{
    _playingAnim = true;
    _currentState = StateEnum::FlyOut;
    engine::Handle<HelicopterMapObjectProduction> self(this);
    auto away = [self] {
        if (HelicopterMapObjectProduction* pad = self.Get()) {
            pad->_playingAnim = false;
            pad->PlayLooping(WORK_ANIMATION_NAME);
            pad->_currentState = StateEnum::Work;
        }
    };
    PlayOnce(FLY_OUT_ANIMATION_NAME).Then(away, [away](const std::exception_ptr&) { away(); });
    // Removes a bubble already shown. One still being created finds the state FlyOut on arrival
    // and is destroyed there.
    DestroySleepIcon();
}

engine::Promise<void> HelicopterMapObjectProduction::PlayOnce(std::string_view animation)
{
    AbstractAnimationController* controller = AnimationController.Get();
    // Without a controller the promise is already resolved, so Land and TakeOff still reach their
    // final state.
    return controller != nullptr ? controller->Play(std::string(animation), false) : engine::Promise<void>::Resolved();
}

void HelicopterMapObjectProduction::PlayLooping(std::string_view animation)
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Play(std::string(animation), true);
    }
}

void HelicopterMapObjectProduction::OpenProductionPanel()
{
    MapObjectPanels::Instance().OpenVariablePanel(*this, "HelicopterProduction");
}

void HelicopterMapObjectProduction::OpenProductionPanel(int needPage)
{
    MapObjectPanels::Instance().OpenVariablePanel(*this, "HelicopterProduction", needPage);
}

void HelicopterMapObjectProduction::OnClick(int needPage)
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this) || Game::Checks == nullptr || !Game::Checks->IsEstate2HelicopterAvailable(true)) {
        return;
    }
    // Names the base directly, so the click handling of the classes in between is not run.
    MapObject::OnClick();
    if (MapObjectProductionAbstract::CollectContract(nullptr)) {
        if (WindowsController* windows = Game::Windows()) {
            // The key joins the pad's id and model id: id 7 adds "7:object_helicopter_estate" to
            // the prefix for an entity with that model id. Without an entity it ends at the colon.
            const std::string modelId = UserMapObject->Entity != nullptr ? UserMapObject->Entity->ModelId : "";
            windows->CloseAllScreensPromise(std::string(CLOSE_SCREEN_KEY) + std::to_string(Id()) + ":" + modelId, false);
        }
        return;
    }
    // Zero or a negative page means no particular page was asked for.
    if (needPage > 0) {
        OpenProductionPanel(needPage);
    } else {
        OpenProductionPanel();
    }
}

engine::Promise<void> HelicopterMapObjectProduction::GetFocused(float timer)
{
    MapBase* map = Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // Resolves at once when there is no map or view port, so a caller waiting for the camera is
    // not held up.
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(this, {}, timer) : engine::Promise<void>::Resolved();
}

bool HelicopterMapObjectProduction::IsModelWorking() const
{
    const UserMapObjectProduction* model = ProductionModel();
    // A missing model counts as not working, which keeps the pad idle or makes it land.
    return model != nullptr && model->IsWorking();
}

void HelicopterMapObjectProduction::SpawnSleepIconIfNeeded()
{
    if (!NeedSleepIcon() || zzzIcon.IsAlive() || zzzIconCreating) {
        return;
    }
    // Covers the time between the request and the arrival, when zzzIcon is still empty. Without it
    // the next tick would ask for a second bubble.
    zzzIconCreating = true;
    engine::Handle<HelicopterMapObjectProduction> self(this);
    MapObjectPanels::Instance().SpawnZzz(*this).Then([self](const MapObjectPanels::Panel& panel) {
        HelicopterMapObjectProduction* pad = self.Get();
        if (pad == nullptr || pad->Disposed) {
            // No pad is left to own the bubble, so it is destroyed here or it would stay on the
            // screen.
            if (engine::GameObject* orphan = panel.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        // Cleared before the state check, so that a bubble thrown away as late does not prevent a
        // new one at the next landing.
        pad->zzzIconCreating = false;
        // The helicopter may have left while the bubble was on its way.
        if (pad->_currentState != StateEnum::Idle) {
            if (engine::GameObject* late = panel.Get()) {
                engine::Object::Destroy(late);
            }
            return;
        }
        pad->zzzIcon = panel;
    });
}
