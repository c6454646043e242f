/*
 * Runs the opening of a flower-week event as a chain of promises. Begin decides whether it runs,
 * Start waits for the offer and for the windows to clear, TutorStart hides the character and sets
 * up the cut scene, and PlayCutScene moves the camera, plays the phrases and ends in TutorWindow.
 * The tutor and the character can vanish between steps, so steps that use them check a token or a
 * handle first, and the lock key is copied into the callbacks. Input is not locked while the
 * phrases play.
 */
#include "Tutors/Events/FlowerWeekTutor.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <exception>
#include <stdexcept>

namespace {

void FlowerWeekLock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
}

void FlowerWeekUnlock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

// A step whose tutor has gone stops the chain.
void FlowerWeekAlive(const std::weak_ptr<const bool>& token)
{
    // The token is weak, so holding it does not keep the tutor alive. The throw comes before the
    // step touches the tutor, and the Then steps after it are skipped.
    if (token.expired()) {
        throw std::runtime_error("[FlowerWeekTutor] The tutor has gone");
    }
}

engine::Promise<void> FlowerWeekServerQueue()
{
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

engine::Promise<void> FlowerWeekWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

} // namespace

void FlowerWeekTutor::Begin()
{
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm() || !map->IsHome()) {
        return;
    }
    offer = FindOffer();
    Preload();
    if (WasTutor() || offer == nullptr) {
        Dispose(false);
        return;
    }
    Start();
}

void FlowerWeekTutor::Start()
{
    AbstractTutor::Start();
    if (offer == nullptr || !offer->IsNeedTutor()) {
        return;
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    // The waiting steps capture nothing of the tutor; only the last one does, and it checks the
    // token. The window test comes after the server queue and one more frame, so a window that
    // opens in between is waited for too.
    offer->PromiseAdd.Then([] { return Utils::NextFrame(); })
        .Then([] { return FlowerWeekServerQueue(); })
        .Then([] { return Utils::NextFrame(); })
        .Then([] { return FlowerWeekWindowsClosed(); })
        .Then([this, token] {
            FlowerWeekAlive(token);
            return TutorStart();
        })
        .Done();
}

void FlowerWeekTutor::Dispose(bool needSave)
{
    // Comes first because it is a virtual call on this tutor; ResetPlayer can come last because it
    // is static.
    CloseDialogue();
    // The base may free this tutor: nothing of it is touched afterwards.
    AbstractTutor::Dispose(needSave);
    FlowerWeekTutorHelpers::ResetPlayer();
}

engine::Promise<void> FlowerWeekTutor::TutorStart()
{
    FlowerPers* pers = FindPers();
    MapBase* map = Game::Map();
    if (pers == nullptr || map == nullptr) {
        OnNoPers();
        return FlowerWeekTutorHelpers::Rejected("No flower pers");
    }
    // Hidden while the camera travels; PlayCutScene shows it again just before its animation.
    pers->GetGameObject().SetActive(false);
    const engine::Promise<void> cutScene;
    const std::string key = KeyToSave;
    // The cut scene's promise is created here and not in PlayCutScene, so this Finally can resolve
    // it whichever step ended the chain.
    return PlayCutScene(*pers, cutScene).Finally([cutScene, key]() mutable {
        // Whatever failed on the way, the input and the map's cut scene are free again.
        FlowerWeekUnlock(key);
        Utils::ResolveOnce(cutScene);
    });
}

engine::Promise<void> FlowerWeekTutor::PlayCutScene(FlowerPers& pers, engine::Promise<void> cutScene)
{
    const std::string key = KeyToSave;
    // A handle instead of the reference, since the character may be destroyed during the waits;
    // each step that needs it asks again.
    const engine::Handle<FlowerPers> held(&pers);
    const std::weak_ptr<const bool> token = _alive.Token();
    return Game::Map()
        ->AddMapComponent<MapDeferredsComponent>()
        .WaitCutSceneEndAndRun(key, cutScene, true)
        .Then([key] {
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->CloseAllScreensPromise(key, false) : engine::Promise<void>::Resolved();
        })
        .Then([key, held] {
            FlowerWeekLock(key);
            FlowerPers* shown = held.Get();
            return shown != nullptr ? shown->LoadContentPromise : engine::Promise<void>::Resolved();
        })
        .Then([] { return Utils::NextFrame(CONTENT_FRAMES); })
        .Then([key, held] {
            FlowerPers* shown = held.Get();
            if (shown == nullptr) {
                FlowerWeekUnlock(key);
                return FlowerWeekTutorHelpers::Rejected(PERS_DESTROYED);
            }
            MapBase* map = Game::Map();
            IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
            return camera != nullptr ? camera->ZoomAndMoveTo(shown, {0.0f, 0.0f, 0.0f}, CAMERA_TIME)
                                     : engine::Promise<void>::Resolved();
        })
        .Then([this, token, held] {
            // Checked before PlacePlayer, a call on the tutor. The player is parked while the
            // character is still hidden, so it is already in place when the character appears.
            FlowerWeekAlive(token);
            FlowerPers* shown = held.Get();
            if (shown == nullptr) {
                return FlowerWeekTutorHelpers::Rejected(PERS_DESTROYED);
            }
            PlacePlayer();
            shown->GetGameObject().SetActive(true);
            return shown->StartTutorAnim(nullptr);
        })
        .Then([key] { FlowerWeekUnlock(key); })
        .Then([this, token] {
            FlowerWeekAlive(token);
            // The lock was released one step earlier: a phrase resolves only when the player
            // dismisses it, so input must be free by now.
            return FirstTutor();
        })
        .Then([this, token] {
            FlowerWeekAlive(token);
            return TutorWindow();
        });
}

engine::Promise<void> FlowerWeekTutor::TutorWindow()
{
    const std::string key = KeyToSave;
    // Locked again from the last phrase until the window's own tutorial releases it, which covers
    // the 0.5 s wait and the opening.
    FlowerWeekLock(key);
    const std::weak_ptr<const bool> token = _alive.Token();
    return Utils::Wait(WINDOW_WAIT)
        .Then([this, token] {
            FlowerWeekAlive(token);
            return OpenWindow();
        })
        .Then([key](OfferWindowFW2* window) {
            // This rejection passes through the Finally, which unlocks, and the Catch, which
            // swallows it, so the cut scene's chain still ends resolved.
            if (window == nullptr) {
                return FlowerWeekTutorHelpers::Rejected("[FlowerWeekTutor] The event window did not open");
            }
            // Taken before the window's tutorial starts; the chain ends only when that tutorial is
            // done and the window is closed.
            const engine::Promise<void> closed = window->ClosePromise();
            return window->WindowTutor([key] { FlowerWeekUnlock(key); }).Then([closed] { return closed; });
        })
        .Finally([key] { FlowerWeekUnlock(key); })
        .Catch([](const std::exception_ptr&) {});
}

int FlowerWeekTutor::GetTutorStep() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr ? settings->GetInt(KeyToSave) : 0;
}

void FlowerWeekTutor::SaveTutorStep(int step) const
{
    if (UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr) {
        settings->Set(KeyToSave, step, true);
    }
}
