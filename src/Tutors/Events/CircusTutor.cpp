/*
 * Leads the player through the circus offer in chains of promises, each phrase starting once the
 * one before it is hidden. The first chain begins when the circus is found or created, waits for
 * open windows to close and ends with a hand on the circus. Control then comes back through the
 * window-open event: the circus window starts the second chain, and the poster window saves and
 * ends the tutorial. The phrase helpers are static, so a chain checks a token of _alive before it
 * touches the tutor again. A refused phrase or a vanished tutor ends the chain in its rejection
 * handler.
 */
#include "Tutors/Events/CircusTutor.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferCircus.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/OffersController.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <stdexcept>

namespace {

// Subtracted from the circus's position to place the player: a circus at 20, 10 puts the character
// at 15, 8.
constexpr IsoCell CIRCUS_PLAYER_SHIFT{5, 2};
constexpr engine::Vector3 CIRCUS_CAMERA_SHIFT{-0.1f, 0.2f, 0.0f};

using CircusPers = DialogueWindow::Pers;

// Looked up afresh at each use, because the map can change between two steps. Null away from home,
// so callers stop there instead of keeping a stale pointer.
MapObjectStoryOffer* CircusObject()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsHome() ? home->GetStoryOfferMapObject() : nullptr;
}

// The sex serves as both fields of the speaker; both are empty strings while the user or the
// character is not there.
CircusPers CircusPlayer()
{
    const std::string sex =
        Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
    return {sex, sex};
}

// The returned promise is the one the window's hide callback resolves, which is what makes the
// next phrase of a chain wait. The player takes the left place and the director the right in
// either case; directorSpeaks only decides which side is active.
engine::Promise<void> CircusClip(const std::string& key, const CircusPers& left, bool directorSpeaks)
{
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfNoneLocalized(key, left, {CircusTutor::HEAD_DIRECTOR, CircusTutor::DIRECTOR},
        !directorSpeaks, false, [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        // An open dialogue that cannot close yet refuses the phrase: nothing would settle it.
        GameLogger::warning("[CircusTutor] No dialogue window for " + key);
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[CircusTutor] No dialogue window for " + key)));
    }
    window->SetSkipBtn(false);
    return hidden;
}

// Throws instead of returning a flag, so that the calling step rejects its chain and the code
// after it never runs on a freed tutor.
void CircusAlive(const std::weak_ptr<const bool>& token)
{
    if (token.expired()) {
        throw std::runtime_error("[CircusTutor] The tutor has gone");
    }
}

void CircusLock(bool locked)
{
    if (Game::Locker == nullptr) {
        return;
    }
    if (locked) {
        Game::Locker->Lock(CircusTutor::LOCK_KEY);
    } else {
        Game::Locker->Unlock(CircusTutor::LOCK_KEY);
    }
}

} // namespace

// Start and Dispose run this class's own versions here, since a virtual call in a constructor does
// not reach a further derived class. The first return leaves the tutor neither started nor
// disposed.
CircusTutor::CircusTutor() : AbstractTutor(std::string(KEY))
{
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm()) {
        return;
    }
    const std::shared_ptr<UserStoryOfferCircus> circus = OffersController::GetStoryOfferCircus();
    offer = circus;
    if (WasTutor() || circus == nullptr) {
        Dispose(false);
        return;
    }
    Start();
}

CircusTutor::~CircusTutor() { RemoveListeners(); }

void CircusTutor::Start()
{
    AbstractTutor::Start();
    const std::shared_ptr<UserStoryOfferCircus> circus = OffersController::GetStoryOfferCircus();
    if (circus == nullptr) {
        return;
    }
    circus->PromiseAdd.Then([] { return Utils::NextFrame(); })
        .Done(_alive.Wrap([this] {
            // The creation listener hears only later events, so a circus that already stands is
            // looked up here and passed to the same handler. The cast keeps out another offer's
            // object.
            if (MapObjectStoryOffer* object = CircusObject(); dynamic_cast<MapObjectStoryOfferCircus*>(object) != nullptr) {
                OnCircusCreated(MapEvents::StoryOfferObjectCreated(object));
            }
        }));
}

void CircusTutor::Dispose(bool needSave)
{
    // The base may free this tutor: nothing of it is touched afterwards.
    AbstractTutor::Dispose(needSave);
    TutorPersHold::LetGo();
}

void CircusTutor::AddListeners()
{
    if (WindowsController* windows = Game::Windows()) {
        _windowOpen = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<MapEvents::StoryOfferObjectCreated>(this, &CircusTutor::OnCircusCreated));
        _listensCircus = true;
    }
}

// The destructor calls this too, so the flag must tell whether the map listener is still
// registered; clearing it at the end makes a repeated call skip the removal.
void CircusTutor::RemoveListeners()
{
    _windowOpen.Dispose();
    if (_listensCircus && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::StoryOfferObjectCreated>(this, &CircusTutor::OnCircusCreated));
    }
    _listensCircus = false;
}

void CircusTutor::OnCircusCreated(const MapEvents::StoryOfferObjectCreated&)
{
    const engine::Promise<void> queue = Game::ServerWindowsController != nullptr
        ? Game::ServerWindowsController->QueueDeferred()
        : engine::Promise<void>::Resolved();
    queue
        .Then([] {
            // The controller is fetched inside the step, not before the wait, because it may be
            // another one by the time the server queue has drained.
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
        })
        .Done(_alive.Wrap([this] { CameraJump(); }));
}

// The lock covers only the placing of the character and the camera call, and is released before
// the first phrase so that the dialogue can be clicked through.
void CircusTutor::CameraJump()
{
    GameLogger::debug("run story object focus");
    MapObjectStoryOffer* circus = CircusObject();
    if (circus == nullptr) {
        return;
    }
    CircusLock(true);
    TutorPersHold::HoldAt({circus->Position().x - CIRCUS_PLAYER_SHIFT.x, circus->Position().y - CIRCUS_PLAYER_SHIFT.y});
    // The map needs no null check: CircusObject returned an object, which it takes from this same
    // map. A failed camera move is swallowed and the dialogue goes on without it.
    if (IsoViewPort* camera = Game::Map()->ViewPort.Get()) {
        camera->ZoomAndMove(CAMERA_ZOOM, circus->WorldPosition() + CIRCUS_CAMERA_SHIFT, 0.0f).Done([] {}, [](const std::exception_ptr&) {});
    }
    CircusLock(false);
    const std::weak_ptr<const bool> token = _alive.Token();
    RunDirectorTutorClip("offer_circus_dialog_1", {}, false)
        .Then([] { return RunPersTutorClip("offer_circus_dialog_2"); })
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_3", {}, false); })
        .Then([this, token] {
            // The phrases take as long as the player does, and the tutor may be destroyed
            // meanwhile, so the token is checked before this is used.
            CircusAlive(token);
            OnLastText();
        })
        .Done([] {}, [](const std::exception_ptr&) { GameLogger::warning("[CircusTutor] The farm dialogue stopped"); });
}

void CircusTutor::OnLastText()
{
    MapObjectStoryOffer* circus = CircusObject();
    if (circus == nullptr) {
        return;
    }
    // The old hand goes first, so that two are never held. The leading :: picks the class, because
    // plain TutorHand names the member here.
    CloseHand();
    ::TutorHand::CreateHand(circus).Done(_alive.Wrap([this](const engine::Handle<::TutorHand>& hand) { TutorHand = hand; }),
        [](const std::exception_ptr&) {});
}

void CircusTutor::OnWindowOpen(AbstractWindow* window)
{
    if (auto* circus = dynamic_cast<StoryOfferCircusWindow*>(window)) {
        onCircusWindowShow(*circus);
    } else if (auto* poster = dynamic_cast<StoryOfferCircusPosterWindow*>(window)) {
        onPosterWindowShow(*poster);
    }
}

void CircusTutor::onCircusWindowShow(StoryOfferCircusWindow& window)
{
    window.CanClose.SetValue(false);
    window.SetTutor();
    window.TutorLock();
    CloseHand();
    // The window is held weakly through six phrases. The failure handler uses this handle and not
    // the tutor, so it can unlock the window even after the tutor has gone.
    const engine::Handle<StoryOfferCircusWindow> held(&window);
    const std::weak_ptr<const bool> token = _alive.Token();
    RunPersTutorClip("offer_circus_dialog_4")
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_5", {}, false); })
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_6", {}, false); })
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_7", {}, false); })
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_8", {}, false); })
        .Then([] { return RunDirectorTutorClip("offer_circus_dialog_9", {}, false); })
        .Then([this, held, token] {
            CircusAlive(token);
            PointAtPoster(held);
        })
        .Done([] {}, [held](const std::exception_ptr&) {
            GameLogger::warning("[CircusTutor] The circus window's dialogue stopped");
            // Unsaved: the lesson plays again next time, but this window must not stay locked.
            if (StoryOfferCircusWindow* shown = held.Get()) {
                shown->TutorUnlock();
            }
        });
}

void CircusTutor::PointAtPoster(const engine::Handle<StoryOfferCircusWindow>& held)
{
    StoryOfferCircusWindow* shown = held.Get();
    if (shown == nullptr) {
        return;
    }
    // On this branch the window stays locked and the tutorial stays active: the way on is the
    // poster, whose window then reaches AfterAll through OnWindowOpen.
    if (shown->PosterLeadsOn(TUTOR_POSTER)) {
        shown->MakeHandAtPoster(TUTOR_POSTER);
        return;
    }
    // The first task's island is already done, so its poster opens nothing: a
    // hand there would hold the player in a locked window. The lesson ends here.
    shown->TutorUnlock();
    AfterAll();
}

void CircusTutor::onPosterWindowShow(StoryOfferCircusPosterWindow& window)
{
    window.AddTutorHand();
    AfterAll();
}

// The hand is closed before Dispose, which may free the tutor and its handle with it. For the same
// reason callers do nothing with the tutor after this call.
void CircusTutor::AfterAll()
{
    CloseHand();
    Dispose(true);
}

void CircusTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    TutorHand = {};
}

engine::Promise<void> CircusTutor::RunDirectorTutorClip(const std::string& key, const std::vector<ItemCount>& /*items*/, bool solo)
{
    return CircusClip(key, solo ? CircusPers{} : CircusPlayer(), true);
}

engine::Promise<void> CircusTutor::RunPersTutorClip(const std::string& key) { return CircusClip(key, CircusPlayer(), false); }
