/*
 * Decides in its constructor whether the end is due and, if so, plays it as one chain of promises.
 * Start waits for the windows and drives RunEnd, whose outcome leads to OnRunEnded or to Fail. The
 * aviary's state event and the end of the run meet in OnAviaryState, where _runEnded and _finished
 * decide which of them closes the tutorial. TutorPromise reports the outcome to whoever holds it.
 * Steps that use members after a wait check _alive first, as the tutorial may be gone by then.
 */
#include "Tutors/Events/Meta1EndZooTutor.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Tutors/Events/MetaEventTutor.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace {

void SetEndHudHidden(bool hidden)
{
    if (HUD* hud = Game::HUD.Get()) {
        if (hidden) {
            hud->Hide(Meta1EndZooTutor::HUD_KEY);
        } else {
            hud->Show(Meta1EndZooTutor::HUD_KEY);
        }
    }
}

// Takes the first object of the lemur model that really is an aviary; others of that model are
// passed over. Null when there is no map or no such aviary.
MapObjectAviary* LemurAviary()
{
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return nullptr;
    }
    for (MapObject* object : map->GetAllByEntityModelId(Meta1EndZooTutor::ZOO_LEMUR_MODELID)) {
        if (auto* aviary = dynamic_cast<MapObjectAviary*>(object)) {
            return aviary;
        }
    }
    return nullptr;
}

} // namespace

Meta1EndZooTutor::Meta1EndZooTutor() : AbstractTutor(TUTOR_KEY)
{
    const auto offer = Game::User != nullptr && Game::User->Offers != nullptr
        ? Game::User->Offers->GetByType<UserStoryOfferMeta1>()
        : nullptr;
    Offer = offer;
    if (IsAlreadyActive()) {
        GameLogger::error("Meta1EndZooTutor tutor already active, something wrong");
        return;
    }
    const MapBase* map = Game::Map();
    if (Game::User == nullptr || map == nullptr || !map->IsZoo()) {
        TutorPromise.Reject();
        return;
    }
    // Start runs inside the constructor here, so the call binds to this class's own Start even
    // though it is virtual.
    if (!WasTutor() && offer != nullptr) {
        Start();
        return;
    }
    Dispose(false);
    TutorPromise.Resolve();
}

Meta1EndZooTutor::~Meta1EndZooTutor() { _aviaryState.Dispose(); }

// Used both before the run and after it broke off, hence the pending test: a promise that is
// already settled is left alone.
void Meta1EndZooTutor::Fail()
{
    // Settled before it is disposed: the controller's list may hold the last reference.
    if (TutorPromise.IsPending()) {
        TutorPromise.Reject();
    }
    Dispose(false);
}

void Meta1EndZooTutor::Start()
{
    AbstractTutor::Start();
    const auto offer = Offer.lock();
    if (offer == nullptr || !offer->IsAllComplete()) {
        Fail();
        return;
    }
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> settled
        = windows != nullptr ? windows->WhenAllOpenedAndThenClosed() : engine::Promise<void>::Resolved();
    settled.Done(_alive.Wrap([this] {
        RunEnd().Done(_alive.Wrap([this] { OnRunEnded(); }),
            // A run that stopped midway gives the HUD back and ends; the next visit makes a new one.
            _alive.Wrap([this](const std::exception_ptr&) {
                // RunEnd hid the HUD as its first step, and a broken run never reaches Finish,
                // which would show it again.
                SetEndHudHidden(false);
                Fail();
            }));
    }), _alive.Wrap([this](const std::exception_ptr&) { Fail(); }));
}

engine::Promise<void> Meta1EndZooTutor::RunEnd()
{
    SetEndHudHidden(true);
    const std::weak_ptr<const bool> token = _alive.Token();
    // The wait can outlast the tutorial. The token is tested before any member is touched, and the
    // rejection stops the rest of the chain.
    return Utils::Wait(START_WAIT_SECONDS).Then([this, token] {
        if (token.expired()) {
            return engine::Promise<void>::Rejected();
        }
        // Must be set before the list below is built, because MoveCameraFar reads _aviary as soon
        // as it is called and skips the flight when it is empty.
        _aviary = LemurAviary();
        if (MapObjectAviary* aviary = _aviary.Get()) {
            _aviaryState.Dispose();
            _aviaryState = aviary->OnStateChange.Subscribe(_alive.Wrap([this](int state) { OnAviaryState(state); }));
        } else {
            GameLogger::error("Meta1EndZooTutor AviaryMapObject not found");
        }
        // Building the list already starts all three, in this order. The second phrase waits for
        // the query, the camera and the first phrase together; if one of them is rejected, the run
        // ends through the failure handler in Start.
        const std::vector<engine::Promise<void>> together{
            SendEnd(), MoveCameraFar(), RunPersDialogue("meta1_end_zoo_tutor1")};
        return engine::Promise<void>::All(together)
            .Then([] { return RunPersDialogue("meta1_end_zoo_tutor2"); })
            .Then([this, token] {
                const MapBase* map = Game::Map();
                // With the tutorial gone the member is not read at all; the null aviary just skips
                // the close-up and the chain still resolves.
                MapObjectAviary* aviary = token.expired() ? nullptr : _aviary.Get();
                return aviary != nullptr && map != nullptr && map->ViewPort
                    ? map->ViewPort->ZoomAndMoveTo(aviary, {}, NEAR_CAMERA_SECONDS)
                    : engine::Promise<void>::Resolved();
            });
    });
}

engine::Promise<void> Meta1EndZooTutor::SendEnd() const
{
    const auto offer = Offer.lock();
    if (offer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    return offer->SendEndQuery().Then([this, token](const std::shared_ptr<BaseApiResponse>&) {
        // Saved as soon as the query succeeds, not at the end of the run. This needs a living
        // tutorial, while the user setting below is written either way.
        if (!token.expired()) {
            SaveTutor();
        }
        if (Game::User != nullptr && Game::User->Settings != nullptr) {
            Game::User->Settings->Save(AVIARY_UNLOCK_KEY, 1);
        }
    });
}

engine::Promise<void> Meta1EndZooTutor::MoveCameraFar() const
{
    const MapBase* map = Game::Map();
    const MapObjectAviary* aviary = _aviary.Get();
    if (aviary == nullptr || map == nullptr || !map->ViewPort) {
        return engine::Promise<void>::Resolved();
    }
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // The zoom is relative to the map's default: a default of 2 gives a target of 3.5. The unlock
    // captures nothing from the tutorial, so the lock is released after a failed move or when the
    // tutorial has gone meanwhile.
    return map->ViewPort->MoveTo(aviary, FAR_CAMERA_SECONDS, map->DefaultZoom() + FAR_CAMERA_ZOOM_OUT, {})
        .Finally([] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
        });
}

void Meta1EndZooTutor::OnRunEnded()
{
    // Set before OnAviaryState is called below, which ignores states until the run has ended. In a
    // state that is neither unlocked nor unlockable nothing happens yet, and the subscription made
    // in RunEnd brings the end later.
    _runEnded = true;
    // An aviary already past the unlockable state, or none at all, would never
    // change to it: the end comes now, without the finger.
    const MapObjectAviary* aviary = _aviary.Get();
    if (aviary == nullptr || aviary->State == MapObjectAviary::STATE_UNLOCKED) {
        Finish();
    } else {
        OnAviaryState(aviary->State);
    }
}

void Meta1EndZooTutor::OnAviaryState(int state)
{
    // A change that comes during the dialogue is dropped here without loss, since OnRunEnded
    // passes in the aviary's current state afterwards. _finished keeps a later change from showing
    // a second finger.
    if (!_runEnded || _finished || state != MapObjectAviary::STATE_CAN_UNLOCK) {
        return;
    }
    if (MapObjectAviary* aviary = _aviary.Get()) {
        ShowFinger(*aviary);
    }
    Finish();
}

void Meta1EndZooTutor::ShowFinger(MapObjectAviary& aviary)
{
    if (TutorController* tutor = Game::Tutor()) {
        tutor->RemoveBubble();
    }
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (panels == nullptr) {
        return;
    }
    // The panel arrives later, when Finish has already disposed of the tutorial. The callbacks
    // therefore capture just this handle, not the tutorial, and look the aviary up again.
    const engine::Handle<MapObjectAviary> held(&aviary);
    panels->SpawnFingerPanel(aviary).Done(
        [held](const FloatingPanelsManager::Panel& panel) {
            UiPanelBase* finger = panel.Get();
            TutorController* tutor = Game::Tutor();
            if (finger == nullptr || tutor == nullptr) {
                return;
            }
            engine::Transform& transform = finger->GetGameObject().GetTransform();
            transform.SetLocalScale(transform.LocalScale() * FINGER_SCALE);
            transform.SetPosition(transform.Position() + engine::Vector3{0, FINGER_RAISE, 0});
            tutor->HoldBubble(*finger);
            const MapObjectAviary* shown = held.Get();
            engine::GameObject* alarm = shown != nullptr ? shown->AlarmIcon().Get() : nullptr;
            // Pressing the button under the aviary's alarm icon takes the finger away. Without an
            // icon or button the finger still shows, but gets no such handler.
            if (auto* button = alarm != nullptr ? alarm->GetComponentInChildren<ButtonText>(true) : nullptr) {
                button->onClick().Subscribe([](const engine::Unit&) {
                    if (TutorController* controller = Game::Tutor()) {
                        controller->RemoveBubble();
                    }
                });
            }
        },
        [](const std::exception_ptr&) {});
}

void Meta1EndZooTutor::Finish()
{
    // The flag goes first, so a state change raised by the steps below is ignored. Dispose goes
    // last because it may release the tutorial, and no member is touched after it.
    _finished = true;
    SetEndHudHidden(false);
    Utils::ResolveOnce(TutorPromise);
    _aviaryState.Dispose();
    Dispose(true);
}

engine::Promise<void> Meta1EndZooTutor::RunPersDialogue(const std::string& textKey)
{
    const std::string sex = MetaEventTutor::PlayerSex();
    return MetaEventTutor::ShowKeyedPhrase(textKey, {sex, sex}, {WORKSHOP_MASTER_ICON, WORKSHOP_MASTER_NAME}, true);
}
