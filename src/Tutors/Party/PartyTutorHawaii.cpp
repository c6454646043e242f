/*
 * Leads the player through the Hawaii party in steps whose bits are stored in one saved number.
 * When the party map has loaded, RunMain chains seven steps in a fixed order, and CheckAndShow
 * skips the stored ones and stores a step when it ends, whether it succeeded or failed. The main
 * guest's step stands outside that chain and starts from a stage change. Steps lock the input
 * while the camera moves or a result plays. A map change raises a generation number that leaves
 * the old chains pending for good, unsaved, so ReleaseLocks has to undo their locks and
 * subscriptions.
 */
#include "Tutors/Party/PartyTutorHawaii.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapLoader.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/MapParty.h"
#include "Static/Areas/Area.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/MainGuestIcon.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/OffersController.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/Screens/Party/Guests/PartyMainGuestWindow.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartyLeaderboardWindow.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <stdexcept>
#include <utility>

namespace {

// Camera flights and waits are in seconds. The long flight introduces a guest, the short one
// returns to a guest the player has already been shown.
constexpr float GUEST_CAMERA_SECONDS = 1.0f;
constexpr float GUEST_CAMERA_SHORT_SECONDS = 0.3f;
constexpr float GUEST_1_AFTER_SECONDS = 4.0f;
constexpr float GUEST_2_BEFORE_SECONDS = 2.0f;
constexpr float GUEST_2_AFTER_SECONDS = 3.0f;
// How long the input stays locked around the opening of the second guest's cooking window.
constexpr float COOKING_UNLOCK_SECONDS = 1.0f;
constexpr float TOTEM_BEFORE_SECONDS = 2.0f;
constexpr float AFTER_GUESTS_HAND_SECONDS = 3.0f;
constexpr float LEADERS_AFTER_SECONDS = 1.0f;
constexpr float MAIN_GUEST_BEFORE_SECONDS = 3.0f;
constexpr const char* HUD_HIDE_REASON = "def";
// Offsets of the hand from the guest's map object: on the guest, on the open bubble, and on the
// task shown in it.
const engine::Vector2 HAND_ON_GUEST{0.0f, 0.8f};
const engine::Vector2 HAND_ON_BUBBLE{1.1f, 0.8f};
const engine::Vector2 HAND_ON_TASK{2.0f, 0.0f};

// A step that returns this rejection still counts as ended: CheckAndShow stores its bit and the
// chain goes on with the next step.
engine::Promise<void> Failed(const std::string& what)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[PartyTutorHawaii] " + what)));
}

MapObjectPartyGuestBubbleComponent* Bubble(MapObjectPartyGuest& guest) { return guest.BubbleComp(); }

void SmallBubble(MapObjectPartyGuest& guest)
{
    // A guest may have no bubble component, in which case the bubble helpers do nothing.
    if (auto* bubble = Bubble(guest)) {
        bubble->ToggleToSmall();
    }
}

void BigBubble(MapObjectPartyGuest& guest)
{
    if (auto* bubble = Bubble(guest)) {
        bubble->ToggleToBig();
    }
}

void CloseBubbles(MapObjectPartyGuest& guest)
{
    if (auto* bubble = Bubble(guest)) {
        bubble->RemoveSmallBubble(true);
        bubble->RemoveBigBubble();
    }
}

void Unmirror(MapObjectPartyGuest& guest)
{
    auto* character = guest.GetMapComponent<MapObjectPersComponent>();
    // A guest without a character component or move logic keeps the direction it has.
    if (PlayerMoveLogic* logic = character != nullptr ? character->MovableLogic() : nullptr) {
        logic->SetFlip(false);
    }
}

std::shared_ptr<GuestTask> ActiveTask(const MapObjectPartyGuest& guest)
{
    // Null covers both a map object without guest data and a guest with no task at the moment, so
    // callers need a single check.
    return guest.PartyGuest != nullptr ? guest.PartyGuest->ActiveTask() : nullptr;
}

// Resolved when the window closes; rejected when it could not open.
template <class Window>
engine::Promise<void> UntilClosed(Window* window, engine::Promise<void> (Window::*tutor)())
{
    if (window == nullptr) {
        return Failed("no window for the step");
    }
    (window->*tutor)().Done([](auto&&...) {}, [](const std::exception_ptr&) {});
    // The tutorial inside the window may fail or still be running; the step ends when the window
    // closes, not when that tutorial does.
    return window->ClosePromise();
}

PartyHUD* PartyPanel()
{
    // Each link of the way from the HUD to the panel can be missing, and a missing one gives null,
    // which callers take as no element to point at.
    HudContent* content = Game::HUD != nullptr ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* panel = content != nullptr ? content->partyHUD.Get() : nullptr;
    return panel != nullptr ? panel->GetComponent<PartyHUD>() : nullptr;
}

engine::Promise<void> WhenAllClosed()
{
    WindowsController* windows = Game::Windows();
    // Without a window controller nothing can be open, so the step goes on at once.
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

} // namespace

PartyTutorHawaii::PartyTutorHawaii() : PartyTutor(std::string(KEY)) { Start(); }

PartyTutorHawaii::~PartyTutorHawaii()
{
    // Listeners go first, so that no event can start a step while the locks are being released.
    // Locks left behind would keep the input blocked after the tutorial is gone.
    RemoveListeners();
    ReleaseLocks();
}

int PartyTutorHawaii::TutorsData()
{
    // Without a user or settings the number reads as 0, which makes every step look open;
    // SaveSteps then refuses to write.
    return Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->GetInt(KEY) : 0;
}

// All bits of the step must be stored: with 5 saved, step 4 gives 4 and counts as done, while the
// combined bits 6 also give 4 and do not.
bool PartyTutorHawaii::WasTutorStatic(int step) { return (TutorsData() & step) == step; }

// Needed while at least one bit of the step is missing: with 5 saved, step 2 leaves 2 and is due,
// step 4 leaves 0 and is not. The mask keeps the low 16 bits, so a step above them would never be
// due.
bool PartyTutorHawaii::NeedTutor(int tutorStep) const { return (tutorStep & ~TutorsData() & 0xFFFF) != 0; }

void PartyTutorHawaii::SaveTutor(int tutorStep) { SaveSteps(tutorStep); }

void PartyTutorHawaii::SaveSteps(int tutorStep)
{
    const int saved = TutorsData();
    // Nothing is written when the bits are already there, and new bits are added to the saved
    // ones, so a stored step is never taken back.
    if ((saved | tutorStep) == saved || Game::User == nullptr || Game::User->Settings == nullptr) {
        return;
    }
    Game::User->Settings->Set(KEY, saved | tutorStep, true);
}

engine::Promise<void> PartyTutorHawaii::CheckAndShow(int tutorStep, std::function<engine::Promise<void>()> tutorPromise)
{
    // A stored step resolves at once without touching the screen, which lets RunMain start from
    // the top on each map load and arrive at the first open step.
    if (!NeedTutor(tutorStep)) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> shown;
    // An exception thrown while the step is being started becomes a rejection, so it ends through
    // the same save as a failure that comes later.
    try {
        shown = tutorPromise ? tutorPromise() : engine::Promise<void>::Resolved();
    } catch (...) {
        shown = engine::Promise<void>::Rejected(std::current_exception());
    }
    engine::Promise<void> done;
    // The step may end after its tutorial is gone: the save needs only the step.
    auto save = [tutorStep, done]() mutable {
        // The bit is stored before the promise resolves, so the next step in the chain already
        // finds this one recorded.
        SaveSteps(tutorStep);
        done.Resolve();
    };
    // Success and failure both save: a step that cannot be shown must not hold up the ones behind
    // it. A promise that stays pending reaches neither handler and saves nothing.
    shown.Done(save, [save](const std::exception_ptr&) mutable { save(); });
    return done;
}

void PartyTutorHawaii::AddListeners()
{
    if (Game::MapLoader != nullptr) {
        _mapLoad = Game::MapLoader->MapAfterFullLoadEvent.Subscribe(_alive.Wrap([this](const UserMap& map) { OnMapLoaded(map); }));
        _mapChange = Game::MapLoader->MapChangeEvent.Subscribe(_alive.Wrap([this](const UserMap*) { OnMapChange(); }));
    }
    if (EventController::Instance() != nullptr) {
        // The listener is registered under this object's address, and RemoveListeners passes the
        // same address without a handler to find it again.
        EventController::AddListener(EventController::EventDelegate<PartyEvents::StageChanged>(
            this, [this](const PartyEvents::StageChanged& event) { OnStageChanged(event); }));
    }
}

void PartyTutorHawaii::RemoveListeners()
{
    _mapLoad.Dispose();
    _mapChange.Dispose();
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::StageChanged>(this, nullptr));
    }
}

// Null whenever the current map is of another kind, so callers use it as the test for being on the
// party map.
MapParty* PartyTutorHawaii::Map() { return dynamic_cast<MapParty*>(Game::Map()); }

void PartyTutorHawaii::OnMapLoaded(const UserMap& map)
{
    // Both are tested because the loaded map's data and the map object now on the screen are
    // separate things, and the steps need the second.
    if (map.Area().IsParty() && Map() != nullptr) {
        RunMain().Done();
    }
}

void PartyTutorHawaii::OnMapChange()
{
    // Raised before anything is released, so a continuation that still runs during the clean-up
    // already finds itself out of date and stops.
    ++_mapGeneration;
    ReleaseLocks();
    RemoveTutorHand();
    // The leaderboard hand has its own handle, which RemoveTutorHand does not reach.
    if (::TutorHand* hand = leadersHand.Get()) {
        hand->Close();
    }
}

// Undoes whatever an interrupted step may have left: item and screen subscriptions, the pass
// listener and both input locks. The flags make it harmless when nothing is held, so the map
// change and the destructor can both call it.
void PartyTutorHawaii::ReleaseLocks()
{
    _dropStart.Dispose();
    _allDropFinish.Dispose();
    _dropFinish.Dispose();
    _screenWatch.Dispose();
    // This listener is keyed by the flag's address instead of the tutorial's, so it can be removed
    // alone while the stage listener stays.
    if (_waitsPassReward && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(&_waitsPassReward, nullptr));
        _waitsPassReward = false;
    }
    if (_locked) {
        Unlock();
    }
    if (_dropLocked) {
        UnlockDrop();
    }
}

void PartyTutorHawaii::OnStageChanged(const PartyEvents::StageChanged& event)
{
    // This step waits for the party to reach the main guest's stage, so it is started by the event
    // and not placed in the RunMain chain, which it may run beside.
    if (event.Progress != nullptr && event.Progress->IsStageMainGuest()) {
        CheckAndShow(static_cast<int>(HawaiiTutorStep::MainGuest), Unlocking(&PartyTutorHawaii::TutorMainGuest)).Done();
    }
}

engine::Promise<void> PartyTutorHawaii::RunMain()
{
    MapParty* map = Map();
    if (map == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    bool isInit = false;
    // The order of this table is the order in which the steps are shown, and each one begins only
    // after the one before has been stored or skipped.
    const std::pair<HawaiiTutorStep, Step> steps[] = {
        {HawaiiTutorStep::Init, &PartyTutorHawaii::TutorInit},
        {HawaiiTutorStep::Guest1, &PartyTutorHawaii::TutorGuest1},
        {HawaiiTutorStep::Guest2, &PartyTutorHawaii::TutorGuest2},
        {HawaiiTutorStep::Guest2Complete, &PartyTutorHawaii::TutorGuest2Complete},
        {HawaiiTutorStep::BattlePass, &PartyTutorHawaii::TutorBattlePass},
        {HawaiiTutorStep::TutorAfterGuests, &PartyTutorHawaii::TutorAfterGuests},
        {HawaiiTutorStep::LeaderBoard, &PartyTutorHawaii::LeaderBoardTutor},
    };
    engine::Promise<void> chain = map->WaitPartyStart(isInit);
    for (const auto& [flag, step] : steps) {
        // The flag and the step are copied by name because a lambda cannot capture structured
        // bindings directly before C++20. All seven guards take today's generation, so one map
        // change stops every step not yet begun.
        chain = chain.Then(WhileOnMap([this, flag = static_cast<int>(flag), step = step] {
            return CheckAndShow(flag, Unlocking(step));
        }));
    }
    return chain;
}

// Wraps a step so that it cannot end with the input locked. The lock is released both after
// success and after failure, and the result is passed on unchanged to CheckAndShow. A step left
// pending by a map change passes through neither branch; ReleaseLocks covers that case.
std::function<engine::Promise<void>()> PartyTutorHawaii::Unlocking(Step step)
{
    return [this, step] {
        auto release = _alive.Wrap([this] {
            // Most steps have unlocked by themselves already, so the flag prevents a second
            // unlock.
            if (_locked) {
                Unlock();
            }
        });
        return (this->*step)().Then(
            [release]() mutable {
                release();
                return engine::Promise<void>::Resolved();
            },
            [release](const std::exception_ptr& error) mutable {
                release();
                return engine::Promise<void>::Rejected(error);
            });
    };
}

// Ties a continuation to the map on which it was made. The generation is copied when the wrapper
// is built, not when it runs: one built at generation 3 does nothing once the map change has made
// it 4.
std::function<engine::Promise<void>()> PartyTutorHawaii::WhileOnMap(std::function<engine::Promise<void>()> next) const
{
    return [token = _alive.Token(), generation = _mapGeneration, self = this, next = std::move(next)] {
        // The token is tested first because the generation is read through the tutorial, which may
        // no longer exist. The promise returned here never settles, so the rest of the chain, the
        // save included, does not run and the step is shown again on the next visit.
        if (token.expired() || generation != self->_mapGeneration) {
            return engine::Promise<void>();
        }
        return next();
    };
}

void PartyTutorHawaii::Lock()
{
    // The flag records that this tutorial holds the lock, which is how Unlocking and ReleaseLocks
    // know whether there is something to give back.
    _locked = true;
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(KEY);
    }
}

void PartyTutorHawaii::Unlock()
{
    _locked = false;
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(KEY);
    }
}

void PartyTutorHawaii::LockDrop()
{
    // The drop has its own key and flag, so waiting for ingredients to land and the lock of a
    // running step can overlap without one ending the other.
    _dropLocked = true;
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(TUTOR_2_LOCK_KEY);
    }
}

void PartyTutorHawaii::UnlockDrop()
{
    _dropLocked = false;
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(TUTOR_2_LOCK_KEY);
    }
}

// The usual party line: the host alone on the left with his neutral face.
engine::Promise<void> PartyTutorHawaii::Line(const std::string& key) { return ShowDialogue(key, false, EMO_NORMAL(), true); }

engine::Promise<PartyTutorHawaii::Guest> PartyTutorHawaii::WaitGuest(int id) const
{
    MapParty* map = Map();
    if (map == nullptr) {
        return engine::Promise<Guest>::Rejected(std::make_exception_ptr(std::runtime_error("[PartyTutorHawaii] not on the party map")));
    }
    // The raw pointer becomes a handle straight away, because the steps keep the guest across
    // waits and dialogue lines, during which the map object can disappear.
    return map->GetGuest(id).Then([](MapObjectPartyGuest* guest) { return Guest(guest); });
}

engine::Promise<void> PartyTutorHawaii::CameraTo(const Guest& guest, float seconds)
{
    MapParty* map = Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // A missing guest fails the step, while a missing viewport only skips the flight, since the
    // lines can be shown without it.
    if (!guest.IsAlive()) {
        return Failed("the guest has gone");
    }
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(guest.Get(), {}, seconds) : engine::Promise<void>::Resolved();
}

void PartyTutorHawaii::HoldGuest(const Guest& guest)
{
    if (MapObjectPartyGuest* held = guest.Get()) {
        // Stops the guest's script and keeps it from starting again while the host talks about
        // him. The hold outlives this call: CompleteTask lifts it for the first guest, and
        // TutorGuest2 before its window opens.
        held->SetScriptPlay(false);
        held->LockScripts(true);
        SmallBubble(*held);
        Unmirror(*held);
    }
}

// Keeps the input locked for some seconds after the chain has succeeded, so the result can play
// out. After a failure it unlocks immediately and turns the rejection into a success, so the
// caller goes on.
engine::Promise<void> PartyTutorHawaii::UnlockAfter(engine::Promise<void> chain, float seconds)
{
    auto unlock = WhileOnMap([this, seconds] {
        // The chain has unlocked for its dialogue line by now, so the lock is taken anew for the
        // wait.
        Lock();
        return Utils::Wait(seconds).Then([this] { Unlock(); });
    });
    return chain.Then(unlock, [this](const std::exception_ptr&) {
        Unlock();
        return engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> PartyTutorHawaii::TutorInit()
{
    Lock();
    // The black bars are decoration: the result of showing them is ignored, and the camera starts
    // without waiting for them.
    LetterboxScreen::TurnOn(nullptr, true).Done([] {}, [](const std::exception_ptr&) {});
    MapParty* map = Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    // Without a viewport the pan counts as finished, so the bars and the lock go away at once
    // instead of waiting for a camera that does not exist.
    engine::Promise<void> pan = viewPort != nullptr
        ? viewPort->ZoomAndMove(INIT_ZOOM, IsoCell{INIT_TILE_X, INIT_TILE_Y}, INIT_PAN_SECONDS)
        : engine::Promise<void>::Resolved();
    return pan.Then(WhileOnMap([this] {
        LetterboxScreen::TurnOff(true).Done([] {}, [](const std::exception_ptr&) {});
        Unlock();
        return engine::Promise<void>::Resolved();
    }));
}

engine::Promise<void> PartyTutorHawaii::TutorGuest1()
{
    return WaitGuest(GUEST_1).Then([this, generation = _mapGeneration](const Guest& guest) {
        // The same test as in WhileOnMap, written out because that wrapper takes a function
        // without arguments and this one receives the guest. The guest may arrive long after the
        // wait began, on a different map.
        if (generation != _mapGeneration) {
            return engine::Promise<void>();
        }
        const std::shared_ptr<GuestTask> task = guest.IsAlive() ? ActiveTask(*guest.Get()) : nullptr;
        // When the step was interrupted after the cooking, the task can already be completed, and
        // the introduction with its kitchen window is skipped.
        engine::Promise<void> intro = task != nullptr && task->CanComplete() ? engine::Promise<void>::Resolved() : Guest1Intro(guest);
        return intro.Then(WhileOnMap([this, guest] { return Guest1Complete(guest); }));
    });
}

// The common opening for both guests: camera flight under lock, a line with the hand on the guest,
// then a line with the hand on his bubble. It leaves the second hand on the screen and the guest
// held, so the continuation has to remove the one and release the other.
engine::Promise<void> PartyTutorHawaii::GuestIntro(Guest guest, const std::string& firstLine, const std::string& secondLine)
{
    Lock();
    HoldGuest(guest);
    // A time of 0 means no automatic closing: the hand stays through the flight and the first
    // line.
    CreateHand(guest.Get(), HAND_ON_GUEST, 0);
    return CameraTo(guest, GUEST_CAMERA_SECONDS)
        .Then(WhileOnMap([this, firstLine] {
            // Unlocked before the line, because the player has to tap to move past it.
            Unlock();
            return Line(firstLine);
        }))
        .Then(WhileOnMap([this, guest, secondLine] {
            // The first hand is removed before the bubble grows, and the next one points at the
            // bubble instead of the guest.
            RemoveTutorHand();
            if (MapObjectPartyGuest* shown = guest.Get()) {
                BigBubble(*shown);
            }
            CreateHand(guest.Get(), HAND_ON_BUBBLE, 0);
            return Line(secondLine);
        }));
}

engine::Promise<void> PartyTutorHawaii::Guest1Intro(Guest guest)
{
    return GuestIntro(guest, "party_main_tutor_1_1", "party_main_tutor_1_2")
        .Then(WhileOnMap([guest] {
            RemoveTutorHand();
            // The task is looked up only now, since it may have changed while the two lines were
            // being read.
            const std::shared_ptr<GuestTask> task = guest.IsAlive() ? ActiveTask(*guest.Get()) : nullptr;
            if (task == nullptr) {
                return Failed("the first guest has no task");
            }
            // The step goes on when the kitchen window closes, and Guest1Complete then deals with
            // the finished dish.
            return UntilClosed(PartyKitchenWindow::Of(task->TaskItem().get()), &PartyKitchenWindow::ShowTutor);
        }));
}

engine::Promise<void> PartyTutorHawaii::Guest1Complete(Guest guest)
{
    // The introduction left the bubble small or may have been skipped, so the big one, with the
    // task the hand points at, is asked for here in either case.
    if (MapObjectPartyGuest* shown = guest.Get()) {
        BigBubble(*shown);
    }
    CreateHand(guest.Get(), HAND_ON_TASK, 0);
    Lock();
    engine::Promise<void> completion = CameraTo(guest, GUEST_CAMERA_SHORT_SECONDS)
                                           .Then(WhileOnMap([this] {
                                               Unlock();
                                               return Line("party_main_tutor_1_3");
                                           }))
                                           .Then(WhileOnMap([guest] {
                                               RemoveTutorHand();
                                               // The lookup is repeated after the line; a guest who
                                               // has left or has no task makes CompleteTask fail,
                                               // which UnlockAfter turns into a normal end.
                                               return CompleteTask(guest, guest.IsAlive() ? ActiveTask(*guest.Get()) : nullptr);
                                           }));
    // After the task is completed the input stays locked for another 4 seconds, and only then is
    // the step stored.
    return UnlockAfter(completion, GUEST_1_AFTER_SECONDS);
}

engine::Promise<void> PartyTutorHawaii::CompleteTask(const Guest& guest, const std::shared_ptr<GuestTask>& task)
{
    MapObjectPartyGuest* shown = guest.Get();
    if (shown == nullptr || task == nullptr) {
        return Failed("no guest task to complete");
    }
    // Lifts the hold from HoldGuest before the task is completed, so the guest's scripts are free
    // to react to it.
    shown->LockScripts(false);
    CloseBubbles(*shown);
    // A task that is not ready is left alone, and the returned promise then waits until it is
    // completed in some other way.
    if (task->CanComplete()) {
        task->TryComplete();
    }
    return task->CompletePromise;
}

engine::Promise<void> PartyTutorHawaii::TutorGuest2()
{
    // The lock waits for the guest: a guest who never comes must not leave the input locked.
    return WaitGuest(GUEST_2).Then([this, generation = _mapGeneration](const Guest& guest) {
        if (generation != _mapGeneration) {
            return engine::Promise<void>();
        }
        return GuestIntro(guest, "party_main_tutor_2_1", "party_main_tutor_2_2")
            .Then(WhileOnMap([guest] {
                RemoveTutorHand();
                MapObjectPartyGuest* shown = guest.Get();
                const std::shared_ptr<GuestTask> task = shown != nullptr ? ActiveTask(*shown) : nullptr;
                if (task == nullptr) {
                    return Failed("the second guest has no task");
                }
                // The guest is released here and not in CompleteTask, because the player now goes
                // off to collect ingredients, which can take any length of time.
                shown->LockScripts(false);
                SmallBubble(*shown);
                PartyDrinkWindow* window = PartyDrinkWindow::Of(task->TaskItem().get());
                if (window == nullptr) {
                    return Failed("no drink window");
                }
                // The step does not wait for this window to close. It ends once the window is
                // open, and the next step, TutorGuest2Complete, does the waiting for ingredients.
                window->ShowTutor().Done([] {}, [](const std::exception_ptr&) {});
                return engine::Promise<void>::Resolved();
            }));
    });
}

engine::Promise<void> PartyTutorHawaii::TutorGuest2Complete()
{
    return WaitGuest(GUEST_2).Then([this, generation = _mapGeneration](const Guest& guest) {
        if (generation != _mapGeneration) {
            return engine::Promise<void>();
        }
        // The task is held for the whole step, so cooking and serving deal with the same one even
        // if the guest is given another meanwhile.
        std::shared_ptr<GuestTask> task = guest.IsAlive() ? ActiveTask(*guest.Get()) : nullptr;
        if (task == nullptr) {
            return Failed("the second guest has no task");
        }
        return Utils::Wait(GUEST_2_BEFORE_SECONDS)
            .Then(WhileOnMap([this, guest, task] {
                // A drink that is already made skips the cooking and goes straight to serving, as
                // after an interrupted step.
                return task->CanComplete() ? engine::Promise<void>::Resolved() : Guest2Cooking(guest, task);
            }))
            .Then(WhileOnMap([this, guest, task] { return Guest2Serving(guest, task); }));
    });
}

// Waits until the ingredients are there, clears the screen and opens the drink window a second
// time, now for making the drink.
engine::Promise<void> PartyTutorHawaii::Guest2Cooking(Guest guest, std::shared_ptr<GuestTask> task)
{
    return WaitIngredients(task)
        .Then(WhileOnMap([this] {
            // Locked before the screens close, so that the player cannot open another one between
            // the closing and the drink window.
            Lock();
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->CloseAllScreensPromise() : engine::Promise<void>::Resolved();
        }))
        .Then(WhileOnMap([this, guest, task] {
            RemoveTutorHand();
            if (MapObjectPartyGuest* shown = guest.Get()) {
                shown->LockScripts(false);
                SmallBubble(*shown);
            }
            // The unlock runs on its own timer beside the window. It cannot be tied to the end of
            // the step, which comes when the player closes the window and so needs the input free.
            Utils::Wait(COOKING_UNLOCK_SECONDS).Done(_alive.Wrap([this] { Unlock(); }));
            return UntilClosed(PartyDrinkWindow::Of(task->TaskItem().get()), &PartyDrinkWindow::ShowTutor2);
        }));
}

// Resolves once the task's ingredients are in the player's items. Suppose three are needed, one is
// held and two are flying in: the start of that drop locks the input, and the end of all drops
// unlocks it and resolves the promise.
engine::Promise<void> PartyTutorHawaii::WaitIngredients(std::shared_ptr<GuestTask> task)
{
    if (task->EnoughIngredients()) {
        // Clears a drop lock that may still be held when there is nothing left to wait for.
        UnlockDrop();
        return engine::Promise<void>::Resolved();
    }
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr) {
        return Failed("no items");
    }
    engine::Promise<void> enough;
    // The last ingredients in flight lock the input until they land.
    _dropStart = items->OnDropStartEvent.Subscribe([this, task](const ItemCount&) {
        if (task->EnoughIngredientsWithDrop()) {
            LockDrop();
            // One lock is enough, so this subscription ends as soon as the drops in flight cover
            // the need; later drops do not lock again.
            _dropStart.Dispose();
        }
    });
    _allDropFinish = items->OnAllDropFinishEvent.Subscribe([this, task, enough] {
        // Drops that end without completing the set change nothing, and both the wait and its
        // subscription go on.
        if (!task->EnoughIngredients()) {
            return;
        }
        // Also ends the start subscription, which is still active if no drop ever took the lock.
        _dropStart.Dispose();
        _allDropFinish.Dispose();
        UnlockDrop();
        Utils::ResolveOnce(enough);
    });
    return enough;
}

engine::Promise<void> PartyTutorHawaii::Guest2Serving(Guest guest, std::shared_ptr<GuestTask> task)
{
    // Prepares the guest for serving, with the big bubble and unflipped, whether or not cooking
    // came before.
    if (MapObjectPartyGuest* shown = guest.Get()) {
        BigBubble(*shown);
        Unmirror(*shown);
    }
    Lock();
    engine::Promise<void> serving = CameraTo(guest, GUEST_CAMERA_SHORT_SECONDS)
                                        .Then(WhileOnMap([this, guest] {
                                            Unlock();
                                            CreateHand(guest.Get(), HAND_ON_TASK, 0);
                                            return Line("party_main_tutor_2_4");
                                        }))
                                        .Then(WhileOnMap([this, guest, task] {
                                            // Locked again once the line has been read, and held
                                            // through the completion and the 3 seconds after it,
                                            // until the final handler unlocks.
                                            Lock();
                                            RemoveTutorHand();
                                            return CompleteTask(guest, task);
                                        }))
                                        .Then(WhileOnMap([] { return Utils::Wait(GUEST_2_AFTER_SECONDS); }));
    // Both endings unlock and resolve, so a guest who leaves in the middle of serving does not
    // fail the step.
    return serving.Then(WhileOnMap([this] {
        Unlock();
        return engine::Promise<void>::Resolved();
    }),
        [this](const std::exception_ptr&) {
            Unlock();
            return engine::Promise<void>::Resolved();
        });
}

engine::Promise<void> PartyTutorHawaii::TutorBattlePass()
{
    // The reward usually arrives while the player is busy in some window, so the step waits for
    // all windows to close before it takes the camera.
    return WaitPassReward()
        .Then(WhileOnMap([] { return WhenAllClosed(); }))
        .Then(WhileOnMap([this] {
            MapParty* map = Map();
            // Kept as a handle because the totem is used again after a wait and a camera flight.
            engine::Handle<MapObject> totem(map != nullptr ? map->GetObjectByEntityType(TOTEM_TYPE) : nullptr);
            if (!totem.IsAlive()) {
                return Failed("no totem on the party map");
            }
            // Taken only after the totem has been found, so a map without one fails the step
            // before it locks anything.
            Lock();
            return Utils::Wait(TOTEM_BEFORE_SECONDS)
                .Then(WhileOnMap([totem] {
                    MapParty* shown = Map();
                    IsoViewPort* viewPort = shown != nullptr ? shown->ViewPort.Get() : nullptr;
                    // A totem that has gone by now skips the flight, and the line about the pass
                    // is still shown.
                    return viewPort != nullptr && totem.IsAlive() ? viewPort->ZoomAndMoveTo(totem.Get(), {}, GUEST_CAMERA_SECONDS)
                                                                  : engine::Promise<void>::Resolved();
                }))
                .Then(WhileOnMap([this, totem] {
                    CreateHand(totem.Get(), {}, 0);
                    Unlock();
                    return Line("party_main_tutor_bp_1");
                }))
                .Then(WhileOnMap([] {
                    RemoveTutorHand();
                    return UntilClosed(PartyPremiumPassWindow::Of(false), &PartyPremiumPassWindow::ShowTutor);
                }));
        }));
}

engine::Promise<void> PartyTutorHawaii::WaitPassReward()
{
    const std::shared_ptr<UserStoryOfferParty> party = OffersController::GetStoryOfferParty();
    if (party == nullptr || party->BattlePass == nullptr) {
        return Failed("no party pass");
    }
    // A reward that is already waiting needs no listener, as when the player returns to an
    // interrupted step.
    if (party->BattlePass->HasReward()) {
        return engine::Promise<void>::Resolved();
    }
    if (EventController::Instance() == nullptr) {
        return Failed("no event bus");
    }
    engine::Promise<void> reward;
    // Set together with the listener, so that ReleaseLocks can tell whether there is one to remove
    // after a map change.
    _waitsPassReward = true;
    EventController::AddListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(
        &_waitsPassReward, [this, party, reward](const PartyEvents::TaskCompleted&) {
            // Not every completed task brings a pass reward, so the listener stays until one does.
            if (!party->BattlePass->HasReward()) {
                return;
            }
            EventController::RemoveListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(&_waitsPassReward, nullptr));
            _waitsPassReward = false;
            Utils::ResolveOnce(reward);
        }));
    return reward;
}

// Two lines from the host, then a look at the second guest with a hand over him. Lines come before
// the lock, so they can be tapped away, and any failure on the way ends in an unlock and a normal
// end.
engine::Promise<void> PartyTutorHawaii::TutorAfterGuests()
{
    engine::Promise<void> pointer = Line("party_main_tutor_after_1")
                                        .Then(WhileOnMap([this] { return Line("party_main_tutor_after_2"); }))
                                        .Then([this] { return WaitGuest(GUEST_2); })
                                        .Then([this, generation = _mapGeneration](const Guest& guest) {
                                            if (generation != _mapGeneration) {
                                                return engine::Promise<void>();
                                            }
                                            // Locked once the guest is there: one who never comes holds no lock.
                                            Lock();
                                            if (MapObjectPartyGuest* shown = guest.Get()) {
                                                shown->SetScriptPlay(false);
                                            }
                                            // This hand closes itself after 3 seconds, so the step
                                            // can end with the camera flight and leave it on the
                                            // screen.
                                            CreateHand(guest.Get(), HAND_ON_GUEST, AFTER_GUESTS_HAND_SECONDS);
                                            return CameraTo(guest, GUEST_CAMERA_SECONDS);
                                        });
    return pointer.Then(WhileOnMap([this] {
        Unlock();
        return engine::Promise<void>::Resolved();
    }),
        [this](const std::exception_ptr&) {
            Unlock();
            return engine::Promise<void>::Resolved();
        });
}

engine::Promise<void> PartyTutorHawaii::LeaderBoardTutor()
{
    engine::Promise<void> shown = WaitLeaderBoardRow()
                                      .Then(WhileOnMap([this] {
                                          // A hand left from an earlier run is closed before the
                                          // handle is given to a new one.
                                          if (::TutorHand* hand = leadersHand.Get()) {
                                              hand->Close();
                                          }
                                          PartyHUD* panel = PartyPanel();
                                          BasicButtonWithAlarm* leaders = panel != nullptr ? panel->leadersBtn.Get() : nullptr;
                                          if (leaders != nullptr) {
                                              ::TutorHand::CreateHandUI(&leaders->GetTransform(), 0).Done(
                                                  _alive.Wrap([this](const engine::Handle<::TutorHand>& hand) { leadersHand = hand; }),
                                                  [](const std::exception_ptr&) {});
                                          }
                                          // The hand is only a hint: without a panel or button it
                                          // is left out, and the step still waits for the player
                                          // to open the leaderboard.
                                          return WaitLeaderBoardWindow();
                                      }))
                                      .Then(WhileOnMap([this] {
                                          // The window is open, so the hand has done its work; the
                                          // short lock covers the second before the host speaks.
                                          Lock();
                                          if (::TutorHand* hand = leadersHand.Get()) {
                                              hand->Close();
                                          }
                                          return Utils::Wait(LEADERS_AFTER_SECONDS);
                                      }));
    // Made once and used for both outcomes. Its guard belongs to the map on which the step began,
    // so the lines do not appear after a map change.
    auto lines = WhileOnMap([this] {
        Unlock();
        return Line("party_tutor_leader_1").Then(WhileOnMap([this] { return Line("party_tutor_leader_2"); }));
    });
    // When the row or the window cannot be waited for, the player still gets the two lines about
    // the leaderboard.
    return shown.Then(lines, [lines](const std::exception_ptr&) { return lines(); });
}

engine::Promise<void> PartyTutorHawaii::WaitLeaderBoardRow()
{
    MapParty* map = Map();
    std::shared_ptr<UserStoryOfferParty> party = map != nullptr ? map->party : nullptr;
    if (party == nullptr || party->BattlePass == nullptr) {
        return Failed("no party on the party map");
    }
    auto rowTaken = [party] {
        const BattlePass::Rows& rows = party->BattlePass->Rewards;
        // The size is checked before the index is used, and a pass with too few rows or an empty
        // row counts as not taken.
        return rows.size() > LEADER_BOARD_ROW && rows[LEADER_BOARD_ROW] != nullptr && rows[LEADER_BOARD_ROW]->IsTaken;
    };
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // A taken row resolves even without items, because the items are needed only to learn about
    // later changes. An untaken row without them fails, since nothing would ever report it.
    if (rowTaken() || items == nullptr) {
        return rowTaken() ? engine::Promise<void>::Resolved() : Failed("no items");
    }
    engine::Promise<void> taken;
    // The end of an item drop serves as the moment to look at the row again. Drops from elsewhere
    // also arrive here and are ignored until the row has been taken.
    _dropFinish = items->OnDropFinishEvent.Subscribe([this, rowTaken, taken](const ItemCount&) {
        if (rowTaken()) {
            _dropFinish.Dispose();
            Utils::ResolveOnce(taken);
        }
    });
    return taken;
}

engine::Promise<void> PartyTutorHawaii::WaitLeaderBoardWindow()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return Failed("no windows");
    }
    engine::Promise<void> opened;
    // A watch from an earlier run is ended first, so that two do not run side by side.
    _screenWatch.Dispose();
    _screenWatch = windows->CurrentScreen.Subscribe([this, opened](const engine::Handle<AbstractWindow>& screen) {
        // Other screens are passed over, and so is an empty handle, because casting a null pointer
        // gives null.
        if (dynamic_cast<PartyLeaderboardWindow*>(screen.Get()) == nullptr) {
            return;
        }
        // The watch is ended a little later, so the window may be reported again before that, and
        // the promise must resolve only once.
        Utils::ResolveOnce(opened);
        // Dropped after the subscription has returned its handle.
        Game::ExecuteOnMainThread(_alive.Wrap([this] { _screenWatch.Dispose(); }));
    });
    return opened;
}

// Introduces the main guest: he is kept invisible until windows have closed and the player has
// seen his icon and window, then he fades in as the camera reaches him. His scripts stay locked
// from the moment his content has loaded until the last line has been read.
engine::Promise<void> PartyTutorHawaii::TutorMainGuest()
{
    return WaitGuest(MAIN_GUEST).Then([this, generation = _mapGeneration](const Guest& guest) {
        if (generation != _mapGeneration) {
            return engine::Promise<void>();
        }
        MapObjectPartyGuest* shown = guest.Get();
        if (shown == nullptr) {
            return Failed("the main guest has gone");
        }
        return shown->LoadContentPromise.Then(WhileOnMap([guest] {
                                            if (MapObjectPartyGuest* arrived = guest.Get()) {
                                                // Replaces his arrival's fade-in, which would show him at once.
                                                arrived->DoAlpha(0.0f, 0.0f).Done();
                                                arrived->SetAlpha(0.0f);
                                                // Placed and stopped while transparent, so the jump
                                                // to the starting position is not seen.
                                                arrived->SetStartPosition();
                                                arrived->SetScriptPlay(false);
                                                arrived->LockScripts(true);
                                            }
                                            // He is hidden before this wait, not after it, because
                                            // the player may keep a window open for a long time.
                                            return WhenAllClosed();
                                        }))
            .Then(WhileOnMap([] { return Utils::Wait(MAIN_GUEST_BEFORE_SECONDS); }))
            .Then(WhileOnMap([this] { return Line("party_main_tutor_mg_1"); }))
            .Then(WhileOnMap([this] {
                // The HUD is brought back first, since the icon that the hand points at is part of
                // it.
                if (Game::HUD != nullptr) {
                    Game::HUD->Show(HUD_HIDE_REASON);
                }
                PartyHUD* panel = PartyPanel();
                ::MainGuestIcon* icon = panel != nullptr ? panel->MainGuestIcon.Get() : nullptr;
                if (icon != nullptr) {
                    // Left is 270 degrees, so this hand is also mirrored. If the icon is missing,
                    // the line is shown without a hand.
                    CreateTurorHand(&icon->GetTransform(), HandDirection::Left, {});
                }
                return Line("party_main_tutor_mg_2");
            }))
            .Then(WhileOnMap([] {
                RemoveTutorHand();
                PartyMainGuestWindow* window = PartyMainGuestWindow::Of();
                // The step goes on when the player closes the guest's window; if it cannot be
                // opened, the step fails here and the later part is not shown.
                return window != nullptr ? window->ClosePromise() : Failed("no main guest window");
            }))
            .Then(WhileOnMap([this, guest] {
                // Locked for the flight only; the next part unlocks before the line that the
                // player has to tap.
                Lock();
                // Shown as the camera reaches it: a guest left transparent would stay unseen.
                if (MapObjectPartyGuest* arrived = guest.Get()) {
                    arrived->DoAlpha(1.0f, MapObjectPartyGuest::FADE_SECONDS).Done();
                }
                return CameraTo(guest, GUEST_CAMERA_SECONDS);
            }))
            .Then(WhileOnMap([this] {
                Unlock();
                return Line("party_main_tutor_mg_3");
            }))
            .Then(WhileOnMap([guest] {
                if (MapObjectPartyGuest* arrived = guest.Get()) {
                    // The lock is lifted before the script is started, in the reverse order of how
                    // he was stopped.
                    arrived->LockScripts(false);
                    arrived->SetScriptPlay(true);
                    SmallBubble(*arrived);
                }
                return engine::Promise<void>::Resolved();
            }));
    });
}
