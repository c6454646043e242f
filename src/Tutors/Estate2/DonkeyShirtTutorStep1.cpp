/*
 * Runs the whole scene as one promise chain in which each stage starts after the one before has
 * resolved: rest the upgrader, hide the player, move the camera, open the window, speak, restore
 * the player. The tutorial object supplies the upgrader and the player switch. A missing upgrader
 * or window only skips its stage, while a missing home map rejects the chain before anything is
 * hidden.
 */
#include "Tutors/Estate2/DonkeyShirtTutorStep1.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Tutors/Estate2/DonkeyShirtTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/ShowFingerTutorAction.h"
#include "Tutors/TutorAnimalUpgrader.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr float UPGRADER_CAMERA_ZOOM = 1.0f;
constexpr float UPGRADER_CAMERA_TIME = 1.0f;

// A missing user or settings reads as not done, so PreRun then rests the upgrader and
// ShowUpgraderWindow closes its tutorial.
bool WasAnimalUpgraderTutor2()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->WasAnimalUpgraderTutor2();
}

} // namespace

DonkeyShirtTutorStep1::DonkeyShirtTutorStep1(DonkeyShirtTutor& tutor) : ComplexTutorStep(tutor) {}

// The cast holds because the constructor accepts nothing but a DonkeyShirtTutor.
DonkeyShirtTutor& DonkeyShirtTutorStep1::Shirt() const { return static_cast<DonkeyShirtTutor&>(Tutor); }

engine::Promise<void> DonkeyShirtTutorStep1::Run()
{
    // The continuations go through WhileAlive because several of them capture this and run after
    // waits during which the step may be destroyed.
    return PreRun()
        .Then(WhileAlive(_alive, [this] {
            // The player is hidden only once PreRun has resolved, so its rejection leaves the
            // character as it was.
            SetupPerses();
            return StartCutscene();
        }))
        .Then(WhileAlive(_alive, [this] { return MoveCameraToAnimalUpgrader(); }))
        .Then(WhileAlive(_alive, [] { return ShowUpgraderWindow(); }))
        .Then(WhileAlive(_alive, [] { return ShowShirtLine(); }))
        .Then(WhileAlive(_alive, [this] { return EndCutscene(); }))
        .Then(WhileAlive(_alive, [this] {
            ShowRealPerses();
            ShowFingerOnAnimalUpgrader();
            return engine::Promise<void>::Resolved();
        }));
}

// While the upgrader's own second tutorial is due, a tap on it would start
// that tutorial's window too early: it rests from taps for a moment.
engine::Promise<void> DonkeyShirtTutorStep1::PreRun()
{
    if (dynamic_cast<MapHome*>(Game::Map()) == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no home map")));
    }
    MapObject* upgrader = Shirt().AnimapUpgrader();
    if (WasAnimalUpgraderTutor2() || upgrader == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    upgrader->SetIsTouchAvailable(false);
    // The timer callback captures a handle, not the step or a raw pointer. Taps are therefore
    // switched back on even if the step ends during the rest, and nothing is touched if the
    // upgrader itself has gone.
    const engine::Handle<MapObject> resting(upgrader);
    return Utils::Wait(UPGRADER_REST_SECONDS).Then([resting] {
        if (MapObject* rested = resting.Get()) {
            rested->SetIsTouchAvailable(true);
        }
    });
}

void DonkeyShirtTutorStep1::SetPlayerShown(bool shown) { DonkeyShirtTutor::SetPlayerShown(shown); }

engine::Promise<void> DonkeyShirtTutorStep1::MoveCameraToAnimalUpgrader()
{
    const MapObject* upgrader = Shirt().AnimapUpgrader();
    // With no upgrader there is nowhere to go, and the chain moves on to the window at once.
    return upgrader != nullptr ? CameraTutorAction(upgrader->Position(), UPGRADER_CAMERA_ZOOM, UPGRADER_CAMERA_TIME).Run()
                               : engine::Promise<void>::Resolved();
}

// The upgrader's own second tutorial ends here, since its window is open now.
engine::Promise<void> DonkeyShirtTutorStep1::ShowUpgraderWindow()
{
    // Read before the window is requested, so the decision below rests on the state at entry.
    const bool upgraderTutor2Due = !WasAnimalUpgraderTutor2();
    TrainingBaseWindow* window = TrainingBaseWindow::OfWindow();
    if (upgraderTutor2Due) {
        TutorController* tutors = Game::Tutor();
        if (TutorAnimalUpgrader* upgraderTutor = tutors != nullptr ? tutors->GetTutor<TutorAnimalUpgrader>() : nullptr) {
            upgraderTutor->CloseTutor2();
        }
    }
    // The chain waits here for the window's own tutorial parts. With no window it resolves at once
    // and the spoken line follows directly.
    return window != nullptr ? window->TutorPromise : engine::Promise<void>::Resolved();
}

engine::Promise<void> DonkeyShirtTutorStep1::ShowShirtLine()
{
    auto line = std::make_shared<DialogueBuilder>();
    line->SetRightPers("girl", "girl").SetLeftActive(false).SetMinimizeTopScreen(false).SetDialogue("es2_shirt_1");
    // Capturing the builder keeps it alive until the dialogue settles, since the local pointer
    // ends with this function.
    return line->Build().Finally([line] {});
}

void DonkeyShirtTutorStep1::ShowFingerOnAnimalUpgrader()
{
    if (MapObject* upgrader = Shirt().AnimapUpgrader()) {
        // Nobody waits for the hand: the step resolves while it may still be showing for its 4
        // seconds, and the empty error handler keeps a failure from reaching the chain.
        ShowFingerTutorAction(upgrader, FINGER_SECONDS).Run().Done([] {}, [](const std::exception_ptr&) {});
    }
}
