/*
 * Runs the online bonus tutorial one step at a time. Evaluate is the single gate: the start, the
 * tutors' check and offer updates all lead to it, and it begins a step when the offer's current
 * box is ahead of the steps done. RunStep holds the character, shows the bubble and tries to put a
 * hand on the offer's icon; the opening of the bonus window ends the step and stores the new
 * count. The tutorial stays registered between steps and disposes itself once enough are done or
 * the offer has no box left.
 */
#include "Tutors/TutorOfferOnline.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <exception>

namespace {

using OnlineBonusUpdated = UserEvents::UserOfferUpdated<UserOfferOnlineBonus>;

UserSettings* OnlineTutorSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

int TutorOfferOnline::StepsNeed()
{
    const ::Settings* settings = Game::Settings();
    // Before the settings record is loaded, the record's default value is used.
    return settings != nullptr ? settings->STEPS_NEED_TIME_IN_GAME_TUTOR : ::Settings{}.STEPS_NEED_TIME_IN_GAME_TUTOR;
}

int TutorOfferOnline::StepsDone()
{
    const UserSettings* settings = OnlineTutorSettings();
    return settings != nullptr ? settings->PlayTimeTutorStep() : 0;
}

void TutorOfferOnline::Start()
{
    const auto offers = Game::User != nullptr ? Game::User->Offers : nullptr;
    _offer = offers != nullptr ? offers->GetByType<UserOfferOnlineBonus>() : nullptr;
    if (StepsDone() >= StepsNeed() || _offer == nullptr || TutorPersHold::HomeMap() == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<OnlineBonusUpdated>(
            this, _alive.Wrap([this](const OnlineBonusUpdated& event) { OnOfferUpdated(event.Offer); })));
        // Remembered so that Dispose removes this listener only if it was added.
        _listensOffer = true;
    }
    if (TutorController* tutors = Game::Tutor()) {
        _onTutorsCheck = tutors->OnTutorsCheck.Subscribe(_alive.Wrap([this] { OnTutorsCheck(); }));
    }
    Evaluate();
}

void TutorOfferOnline::OnTutorsCheck() { Evaluate(); }

void TutorOfferOnline::OnOfferUpdated(const UserOfferOnlineBonus* offer)
{
    // A running step keeps the offer it began with; updates are ignored until it ends.
    if (_isStepActive) {
        return;
    }
    if (offer != nullptr && offer != _offer.get()) {
        // The event carries a plain pointer, so shared ownership is taken from the object itself;
        // if that fails, the offer held before stays.
        if (auto shared = std::dynamic_pointer_cast<const UserOfferOnlineBonus>(offer->weak_from_this().lock())) {
            _offer = std::move(shared);
        }
    }
    Evaluate();
}

void TutorOfferOnline::Evaluate()
{
    if (_isStepActive) {
        return;
    }
    // With every box taken the offer's current box is its last one, which has nothing left to show.
    const auto task = _offer != nullptr && !_offer->IsAllComplete() ? _offer->LastActiveTask() : nullptr;
    if (!task) {
        TutorThought::DisposeTutor(this);
        return;
    }
    const int step = StepsDone();
    // With 1 step done, an active box with Id 2 starts a step (1 < 2), while a box with Id 1 does
    // not, as its step is already counted.
    if (task->IsActive() && step < task->Id && step < StepsNeed()) {
        RunStep(step);
    }
}

void TutorOfferOnline::RunStep(int step)
{
    MapObject* player = TutorPersHold::PlayerObject();
    if (TutorPersHold::HomeMap() == nullptr || player == nullptr) {
        return;
    }
    // Set before anything else, so that an update or check arriving during the step returns early
    // instead of starting it twice.
    _isStepActive = true;
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    TutorPersHold::CameraToPers(CAMERA_SHIFT);
    // A hand left from before would make TryHandOnIcon return at once, so it is closed first.
    _thought.CloseHand();
    TryHandOnIcon();
    // Bubble keys count from 1 while steps count from 0: step 0 shows "tutor_online_text_1".
    _thought.Think(*player, BUBBLE_KEY + std::to_string(step + 1), _alive.Wrap([this] { _thought.Release(); }));
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { OnOpenWindow(); }));
    }
    if (EventController::Instance() != nullptr) {
        // The offer's icon may not exist yet when the step starts, so each added offer tries the
        // hand again.
        EventController::AddListener(EventController::EventDelegate<GameEvents::SomeOfferAddedEvent>(
            this, _alive.Wrap([this](const GameEvents::SomeOfferAddedEvent&) { TryHandOnIcon(); })));
    }
}

// A hand that exists or is on its way is never doubled.
void TutorOfferOnline::TryHandOnIcon()
{
    if (_thought.HasHand() || _isHandLoading || _offer == nullptr) {
        return;
    }
    OfferIcon* icon = OffersController::GetOfferIcon(_offer.get());
    if (icon == nullptr) {
        return;
    }
    // Both outcomes below clear this flag; left set after a failure, it would block every later
    // try.
    _isHandLoading = true;
    TutorHand::CreateHandUI(&icon->GetGameObject().GetTransform(), 0.0f)
        .Done(_alive.Wrap([this](const engine::Handle<TutorHand>& hand) {
            _isHandLoading = false;
            _thought.KeepHand(hand);
            if (TutorHand* shown = hand.Get()) {
                shown->GetTransform().SetLocalRotation(HAND_ROTATION);
            }
        }),
            _alive.Wrap([this](const std::exception_ptr&) { _isHandLoading = false; }));
}

void TutorOfferOnline::OnOpenWindow()
{
    const WindowsController* windows = Game::Windows();
    // The window passed by the event is not used; what counts is whether the current screen is the
    // bonus window.
    const AbstractWindow* top = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    if (dynamic_cast<const OnlineBonusWindow*>(top) == nullptr) {
        return;
    }
    // Releases the hold whichever map is shown, whereas EndStep does so only when there is a home
    // map.
    TutorPersHold::Release();
    EndStep();
    const int done = StepsDone() + 1;
    if (UserSettings* settings = OnlineTutorSettings()) {
        settings->SetPlayTimeTutorStep(done);
    }
    // If 3 steps are needed, the third opening makes done 3 and ends the tutorial; after the
    // second it stays and waits for the next box.
    if (done >= StepsNeed()) {
        TutorThought::DisposeTutor(this);
    }
}

void TutorOfferOnline::EndStep()
{
    if (TutorPersHold::HomeMap() != nullptr) {
        _thought.CloseThought();
        TutorPersHold::Release();
    }
    _onOpenWindow.Dispose();
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<GameEvents::SomeOfferAddedEvent>(this, nullptr));
    }
    _thought.CloseHand();
    _isStepActive = false;
}

void TutorOfferOnline::Dispose(bool)
{
    // Called even when no step is running, so the step's hand, bubble and listeners are cleared
    // whenever the tutorial goes.
    EndStep();
    if (_listensOffer && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<OnlineBonusUpdated>(this, nullptr));
    }
    _listensOffer = false;
    _onTutorsCheck.Dispose();
}
