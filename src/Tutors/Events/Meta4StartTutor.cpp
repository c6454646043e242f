/*
 * Runs the sport camp introduction as one promise chain: wait for the windows, lock input and fly
 * the camera, lock the map's objects, play three phrases, then leave a hand over the camp. A chain
 * that resolves has only put the hand up; the tutorial ends in OnSportCampClick, which saves the
 * step and resolves TutorPromise, while a chain that rejects goes to Restore. Map and camp are
 * checked again before later steps use them, since either can go during a wait.
 */
#include "Tutors/Events/Meta4StartTutor.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Tutors/Events/MetaEventTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/OffersController.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <stdexcept>

namespace {

using SportCampCreated = EventController::EventDelegate<MapEvents::StoryOfferObjectCreated>;

engine::Promise<void> Meta4Failed(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[Meta4StartTutor] " + why)));
}

// Null both on a map of another type and on a MapHome that is not the farm, so callers need a
// single test.
MapHome* FarmMap()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsFarm() ? home : nullptr;
}

MapObjectStoryOfferSportCamp* SportCamp()
{
    const MapHome* home = FarmMap();
    return home != nullptr ? dynamic_cast<MapObjectStoryOfferSportCamp*>(home->GetStoryOfferMapObject()) : nullptr;
}

void SetHudHidden(bool hidden)
{
    if (HUD* hud = Game::HUD.Get()) {
        if (hidden) {
            hud->Hide(Meta4StartTutor::HUD_KEY);
        } else {
            hud->Show(Meta4StartTutor::HUD_KEY);
        }
    }
}

void UnlockInput()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(Meta4StartTutor::LOCK_KEY);
    }
}

} // namespace

Meta4StartTutor::Meta4StartTutor() : AbstractTutor(TUTOR_KEY)
{
    if (IsAlreadyActive()) {
        GameLogger::error(ToString() + " tutor already active, something wrong");
        return;
    }
    const MapBase* map = Game::Map();
    if (Game::User == nullptr || map == nullptr || !map->IsFarm()) {
        TutorPromise.Reject();
        return;
    }
    const auto offer = OffersController::GetStoryOfferTortoise();
    userStoryOfferTortoise = offer;
    // At Intro with an offer the run begins here. Past Intro, or without an offer, there is
    // nothing to play, so the tutorial is disposed and the promise resolves.
    if (!wasStartTutor() && offer != nullptr) {
        Start();
        return;
    }
    Dispose(false);
    TutorPromise.Resolve();
}

Meta4StartTutor::~Meta4StartTutor() { _click.Dispose(); }

bool Meta4StartTutor::wasStartTutor() const { return UserStoryOfferTortoise::GetState() > Meta4State::Intro; }

void Meta4StartTutor::SaveTutorStep() { UserStoryOfferTortoise::SaveState(Meta4State::Task1Intro); }

void Meta4StartTutor::Start()
{
    AbstractTutor::Start();
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    if (home == nullptr) {
        Abort();
        return;
    }
    MapObjectStoryOffer* building = home->GetStoryOfferMapObject();
    if (dynamic_cast<MapObjectStoryOfferSportCamp*>(building) != nullptr) {
        // The camp may already stand on the map, so there is no need to wait for its creation
        // event. The handler ignores its argument, which lets a hand-made event serve.
        OnMapObjectStoryOfferSportCampCreated(MapEvents::StoryOfferObjectCreated(building));
    }
}

void Meta4StartTutor::AddListeners()
{
    // The flag keeps a repeated call from registering the handler twice.
    if (!_listening && EventController::Instance() != nullptr) {
        _listening = true;
        EventController::AddListener(SportCampCreated(this, &Meta4StartTutor::OnMapObjectStoryOfferSportCampCreated));
    }
}

void Meta4StartTutor::RemoveListeners()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(SportCampCreated(this, &Meta4StartTutor::OnMapObjectStoryOfferSportCampCreated));
    }
    // Cleared even when the controller is already gone, so a later AddListeners can register
    // again.
    _listening = false;
}

void Meta4StartTutor::Abort()
{
    Dispose(false);
    // The promise may have been settled earlier, so only a pending one is rejected.
    if (TutorPromise.IsPending()) {
        TutorPromise.Reject();
    }
}

void Meta4StartTutor::OnMapObjectStoryOfferSportCampCreated(const MapEvents::StoryOfferObjectCreated&)
{
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> windowsDone
        = windows != nullptr ? windows->WhenAllOpenedAndThenClosed() : engine::Promise<void>::Resolved();
    // The two failures differ: if the wait for windows fails, nothing has been locked yet and
    // Abort is enough; if RunTutor fails midway, Restore has to undo its locks. Success needs no
    // action, because it only means the hand is waiting for a tap.
    windowsDone.Done(_alive.Wrap([this] {
        RunTutor().Done([] {}, _alive.Wrap([this](const std::exception_ptr&) { Restore(); }));
    }), _alive.Wrap([this](const std::exception_ptr&) { Abort(); }));
}

engine::Promise<void> Meta4StartTutor::RunTutor()
{
    MapHome* home = FarmMap();
    MapObjectStoryOfferSportCamp* sportCamp = SportCamp();
    if (home == nullptr) {
        Abort();
        return engine::Promise<void>::Resolved();
    }
    if (sportCamp == nullptr) {
        return Meta4Failed("The sport camp is gone");
    }
    // Input stays locked from here until the bars are off again, so the player cannot act during
    // the flight.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // The camera does not wait for the bars, and a failure to show them is swallowed so that it
    // cannot stop the tutorial.
    LetterboxScreen::TurnOn(nullptr, true).Catch([](const std::exception_ptr&) {});
    const engine::Handle<MapObject> camp(sportCamp);
    const engine::Promise<void> moved = home->ViewPort ? home->ViewPort->MoveTo(sportCamp->Position(), CAMERA_SECONDS, 0.0f)
                                                       : engine::Promise<void>::Resolved();
    // Later steps test this token before they touch the tutorial, which may be destroyed while the
    // camera moves or a phrase is open.
    const std::weak_ptr<const bool> token = _alive.Token();
    return moved
        .Then([token] {
            MapHome* shown = FarmMap();
            if (token.expired() || shown == nullptr) {
                return Meta4Failed("The farm map has gone");
            }
            // Locks the camp too; PointAtSportCamp opens it again. The lock outlives this chain
            // and is lifted by the tap or by Restore.
            shown->LockAllChildren();
            return LetterboxScreen::TurnOff(true);
        })
        .Then([] {
            // Must come before the phrases, which the player has to dismiss.
            UnlockInput();
            return RunDialogues();
        })
        .Then([this, token, camp] {
            auto* shownCamp = dynamic_cast<MapObjectStoryOfferSportCamp*>(camp.Get());
            if (token.expired() || shownCamp == nullptr) {
                return Meta4Failed("The sport camp is gone");
            }
            return PointAtSportCamp(*shownCamp);
        });
}

engine::Promise<void> Meta4StartTutor::PointAtSportCamp(MapObjectStoryOfferSportCamp& sportCamp)
{
    // The wish to hide is recorded now but carried out a frame later. If a tap or Restore clears
    // the flag in between, the callback does nothing and the HUD is not hidden after the tutorial
    // has let go of it.
    _hudHidden = true;
    Utils::NextFrame().Done(_alive.Wrap([this] {
        if (_hudHidden) {
            SetHudHidden(true);
        }
    }));
    // Undoes the general lock for this one building; without it the tap awaited below would be
    // blocked as well.
    sportCamp.SetIsTouchAvailable(true);
    const engine::Handle<MapObject> camp(&sportCamp);
    const std::weak_ptr<const bool> token = _alive.Token();
    return TutorHand::CreateHand(&sportCamp).Then([this, token, camp](const engine::Handle<::TutorHand>& hand) {
        auto* shownCamp = dynamic_cast<MapObjectStoryOfferSportCamp*>(camp.Get());
        if (token.expired() || !hand || shownCamp == nullptr) {
            return Meta4Failed("No hand over the sport camp");
        }
        TutorHand = hand;
        // Drops an earlier subscription first, so one tap leads to one call of OnSportCampClick.
        _click.Dispose();
        _click = shownCamp->OnClickEvent.Subscribe(_alive.Wrap([this] { OnSportCampClick(); }));
        return engine::Promise<void>::Resolved();
    });
}

void Meta4StartTutor::OnSportCampClick()
{
    // Unsubscribed before anything else, so a second tap cannot repeat the ending.
    _click.Dispose();
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    if (MapBase* map = Game::Map()) {
        map->UnlockAllChildren();
    }
    _hudHidden = false;
    SetHudHidden(false);
    Dispose(false);
    // Progress lives in the offer's state, not in a tutorial step: wasStartTutor reads that state,
    // so the next construction does not start the tutorial again. TutorPromise resolves last, when
    // whoever waits on it finds the map unlocked and the step saved.
    SaveTutorStep();
    Utils::ResolveOnce(TutorPromise);
}

void Meta4StartTutor::Restore()
{
    // The chain can stop at any step, so what it may have changed is put back here: input and map
    // are unlocked without a test, HUD and bars only if they are still changed.
    UnlockInput();
    if (MapBase* map = Game::Map()) {
        map->UnlockAllChildren();
    }
    if (_hudHidden) {
        _hudHidden = false;
        SetHudHidden(false);
    }
    if (LetterboxScreen::IsOn()) {
        LetterboxScreen::TurnOff(true).Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> Meta4StartTutor::RunDialogues()
{
    // The coach speaks the first and third phrases and the player the second; each waits until the
    // one before is dismissed.
    return ShowDialogue("meta4_start_tutor_1", true)
        .Then([] { return ShowDialogue("meta4_start_tutor_2", false); })
        .Then([] { return ShowDialogue("meta4_start_tutor_3", true); });
}

engine::Promise<void> Meta4StartTutor::ShowDialogue(const std::string& textKey, bool leftSays)
{
    // The sex string serves as both the player's icon and name key. The coach stands on the left
    // here, unlike in MetaEventTutor::ShowDialogue, where the player does.
    const std::string sex = MetaEventTutor::PlayerSex();
    return MetaEventTutor::ShowKeyedPhrase(textKey, {WORKSHOP_MASTER_ICON, WORKSHOP_MASTER_NAME}, {sex, sex}, leftSays);
}
