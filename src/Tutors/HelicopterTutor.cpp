/*
 * Plays a short scripted scene on the farm and then guides the player to a HUD button, as a chain
 * of promises. Start readies the camera and helicopter and picks a step from the saved stage.
 * Step1 runs Arrive, which flies the helicopter in and shows the dialogue, and goes on to Step2,
 * which puts a hand on the button and waits for its click. The input lock and the hidden character
 * belong to Step1, whose Finally undoes both on success and on failure. DisposeSelf comes last on
 * each path that calls it, because the tutorial may not outlive that call.
 */
#include "Tutors/HelicopterTutor.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectHelicopter.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr float HELICOPTER_START_ZOOM = 3.0f;
constexpr float HELICOPTER_LANDED_ZOOM = 2.0f;
constexpr float HELICOPTER_CAMERA_TIME = 0.5f;

UserSettings* HelicopterSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// A missing user or missing settings reads as stage 0, the same as a player who has yet to see the
// arrival.
int HelicopterStage()
{
    const UserSettings* settings = HelicopterSettings();
    return settings != nullptr ? settings->EstateHelicopterTutor() : 0;
}

// Null both away from the home map and when the base object is gone, so callers need one test for
// the two cases.
MapObjectHelicopterBase* HelicopterBaseOnMap()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->HelicopterBase.Get() : nullptr;
}

// Resolves at once when the map, its view port or the base is missing, so the camera move is
// skipped without breaking the chain that waits on it.
engine::Promise<void> HelicopterCameraTo(float zoom, float time)
{
    MapBase* map = Game::Map();
    MapObjectHelicopterBase* base = HelicopterBaseOnMap();
    if (map == nullptr || !map->ViewPort || base == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return map->ViewPort->ZoomAndMove(zoom, base->WorldPosition(), time);
}

// Throws where HelicopterBaseOnMap returns null: Arrive needs a real helicopter to go on, and its
// absence has to end in Step1's failure handler.
MapObjectHelicopter& LandingHelicopter()
{
    MapObjectHelicopterBase* base = HelicopterBaseOnMap();
    if (base == nullptr || !base->Helicopter) {
        throw std::runtime_error("[HelicopterTutor] No helicopter on the farm");
    }
    return *base->Helicopter.Get();
}

// Settles as the flight does, or rejects once the helicopter is gone: a flight
// whose helicopter went with its map never lands.
void WatchHelicopterFlight(engine::Handle<MapObjectHelicopter> helicopter, engine::Promise<void> watched)
{
    if (!watched.IsPending()) {
        return;
    }
    if (!helicopter) {
        watched.Reject(std::make_exception_ptr(std::runtime_error("[HelicopterTutor] The helicopter went during its flight")));
        return;
    }
    // Looks again each frame and stops by itself once the promise has settled, from here or from
    // the flight. The handle can tell that the helicopter is gone, which a raw pointer could not.
    Utils::NextFrame().Done([helicopter, watched] { WatchHelicopterFlight(helicopter, watched); });
}

// Joins two sources into one promise: the change to STATE_ARRIVED and the frame-by-frame watch.
// Whichever comes first settles it, and the IsPending tests turn the later one into a no-op.
engine::Promise<void> HelicopterFlight(MapObjectHelicopter& helicopter)
{
    engine::Promise<void> watched;
    helicopter.SetState(MapObjectHelicopter::STATE_ARRIVED, false).Done(
        [watched]() mutable {
            if (watched.IsPending()) {
                watched.Resolve();
            }
        },
        [watched](const std::exception_ptr& error) mutable {
            if (watched.IsPending()) {
                watched.Reject(error);
            }
        });
    WatchHelicopterFlight(engine::Handle<MapObjectHelicopter>(&helicopter), watched);
    return watched;
}

// Does nothing without a map or a player object, so Step1's Finally can call it even after the map
// has gone.
void ShowHelicopterPlayer(bool shown)
{
    MapBase* map = Game::Map();
    if (MapObject* player = map != nullptr ? map->Player.Get() : nullptr) {
        player->GetGameObject().SetActive(shown);
    }
}

BasicButton* HudHelicopterButton()
{
    HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    return content != nullptr && content->btnHelicopter ? content->btnHelicopter->GetComponent<BasicButton>() : nullptr;
}

} // namespace

HelicopterTutor::~HelicopterTutor() { _buttonClick.Dispose(); }

bool HelicopterTutor::IsAtHome()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsHome() && map->IsFarm();
}

void HelicopterTutor::Start()
{
    if (!IsAtHome()) {
        return;
    }
    MapObjectHelicopterBase* base = HelicopterBaseOnMap();
    if (base == nullptr) {
        return;
    }
    HelicopterCameraTo(HELICOPTER_START_ZOOM, 0.0f).Done();
    // The base may leave with its map before CheckHelicopter settles, so the callback looks it up
    // again through a handle.
    engine::Handle<MapObjectHelicopterBase> held(base);
    base->CheckHelicopter().Done(_alive.Wrap([this, held](const engine::Handle<engine::GameObject>&) {
        MapObjectHelicopterBase* checked = held.Get();
        if (checked == nullptr || !checked->Helicopter) {
            return;
        }
        const int stage = HelicopterStage();
        // At stage 0 the arrival is still to be played, so the helicopter is put in the departed
        // state before Step1 flies it in.
        if (stage == 0) {
            checked->Helicopter->SetState(MapObjectHelicopter::STATE_DEPARTED, true).Done();
        }
        // Stage 0 runs step 1 and stage 1 runs step 2; a stage of 2 would ask for step 3, which
        // RunStep ignores.
        RunStep(stage + 1);
    }));
}

void HelicopterTutor::RunStep(int step)
{
    if (step == 1) {
        Step1();
    } else if (step == 2) {
        Step2();
    }
}

void HelicopterTutor::Step1()
{
    if (UserSettings* settings = HelicopterSettings()) {
        settings->SetEstateHelicopterTutor(ARRIVED);
    }
    if (dynamic_cast<MapHome*>(Game::Map()) == nullptr) {
        DisposeSelf();
        return;
    }
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> closed
        = windows != nullptr ? windows->CloseAllScreensPromise(CLOSE_TAG, false) : engine::Promise<void>::Resolved();
    // Lets the first Then notice that the tutorial went away while the screens were closing. Its
    // rejection skips Arrive but not Finally, which is why Finally captures nothing of this
    // object.
    const std::weak_ptr<const bool> token = _alive.Token();
    closed
        .Then([this, token] {
            if (token.expired()) {
                return engine::Promise<void>::Rejected();
            }
            if (Game::Locker != nullptr) {
                Game::Locker->Lock(LOCK_KEY);
            }
            ShowHelicopterPlayer(false);
            return Arrive();
        })
        // A missing helicopter or a failed flight must not leave input blocked or the character hidden.
        .Finally([] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
            ShowHelicopterPlayer(true);
        })
        .Done(_alive.Wrap([this] { Step2(); }), _alive.Wrap([this](const std::exception_ptr&) {
            GameLogger::warning("[HelicopterTutor] The helicopter's arrival failed");
            DisposeSelf();
        }));
}

// Runs the flight, the camera move and the dialogue strictly in turn. LandingHelicopter is called
// only after CheckHelicopter has settled, and the token is tested again before the dialogue
// because the flight and the camera move take time.
engine::Promise<void> HelicopterTutor::Arrive()
{
    MapObjectHelicopterBase* base = HelicopterBaseOnMap();
    if (base == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[HelicopterTutor] No base")));
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    return base->CheckHelicopter()
        .Then([](const engine::Handle<engine::GameObject>&) { return HelicopterFlight(LandingHelicopter()); })
        .Then([] { return HelicopterCameraTo(HELICOPTER_LANDED_ZOOM, HELICOPTER_CAMERA_TIME); })
        .Then([this, token] { return !token.expired() ? ShowDialogues() : engine::Promise<void>::Rejected(); });
}

engine::Promise<void> HelicopterTutor::ShowDialogues()
{
    // The player has to tap through the dialogue, so the lock ends here; the unlock in Step1's
    // Finally covers the paths that never get this far.
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
    engine::Promise<void> result;
    ShowDialogue(1, result)
        .Then([this, result] { return ShowDialogue(2, result); })
        .Finally([result]() mutable {
            if (result.IsPending()) {
                result.Resolve();
            }
        })
        .Catch([](const std::exception_ptr&) {});
    return result;
}

engine::Promise<void> HelicopterTutor::ShowDialogue(int num, engine::Promise<void> result)
{
    if (!result.IsPending()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> line;
    auto next = [line]() mutable {
        if (line.IsPending()) {
            line.Resolve();
        }
    };
    // The conversation is settled before the line, because settling the line is what leads to
    // ShowDialogue(2) and its test of result.
    auto skip = [result, next]() mutable {
        if (result.IsPending()) {
            result.Resolve();
        }
        next();
    };
    if (DialogueWindow::OfNoneLocalized(
            "helicopter_tutor_" + std::to_string(num), {"pilot", "pers_pilot"}, {"guy", "guy"}, num < 2, true, next, skip)
        == nullptr) {
        next();
    }
    return line;
}

void HelicopterTutor::Step2()
{
    HUD* hud = Game::HUD.Get();
    if (hud != nullptr) {
        hud->UpdateButtonsVisibility();
    }
    BasicButton* button = HudHelicopterButton();
    if (button == nullptr) {
        GameLogger::warning("[HelicopterTutor] No helicopter button on the HUD");
        return;
    }
    // The hand is created asynchronously and the button may be gone by then, so it is checked
    // again before the click is subscribed.
    engine::Handle<BasicButton> held(button);
    TutorHand::CreateHandUI(&button->GetTransform(), 0.0f)
        .Done(_alive.Wrap([this, held](const engine::Handle<TutorHand>& hand) {
            _hand = hand;
            if (BasicButton* shown = held.Get()) {
                _buttonClick.Dispose();
                _buttonClick = shown->onClick().Subscribe(_alive.Wrap([this](engine::Unit) { OnHelicopterButtonClick(); }));
            }
        }),
            [](const std::exception_ptr&) { GameLogger::warning("[HelicopterTutor] No hand over the helicopter button"); });
}

void HelicopterTutor::OnHelicopterButtonClick()
{
    // Subscription and hand are released while this object surely exists; nothing may touch a
    // member after DisposeSelf.
    _buttonClick.Dispose();
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
    DisposeSelf();
}

void HelicopterTutor::DisposeSelf()
{
    // The controller may drop its last hold of this tutorial here.
    if (TutorController* controller = Game::Tutor()) {
        controller->DisposeTutor(this);
    }
}
