/*
 * Ends the tutorial scene at the estate with a cheering couple, a hand and a wait for the player's
 * tap. Run starts two independent lines of work. One waits for all windows to close and then adds
 * the hand and moves the camera; the other is the returned click promise, which alone decides when
 * the step is done.
 */
#include "Tutors/Estate2/PostmanStep3EstateTutorHand.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/StepsTutor/TutorActions/PersAnimTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersTpTutorAction.h"
#include "Tutors/TutorHand.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <exception>

namespace {

constexpr float ESTATE_HAND_OFFSET_Y = -0.5f;
constexpr int LOOP_FOREVER = -1;

// For actions that run beside the step: nobody waits for them, and the empty error handler keeps a
// failed one from affecting the result.
void StartEstateStepAction(const engine::Promise<void>& action) { action.Done([] {}, [](const std::exception_ptr&) {}); }

} // namespace

engine::Promise<void> PostmanStep3EstateTutorHand::Run()
{
    if (PostmanTutor::Home() == nullptr) {
        return Refuse("no home map");
    }
    PostmanTutor& tutor = Tutor();
    tutor.ShowStaged(true, true, false);
    tutor.HideStaged(false, false, true);
    if (MapHome* home = PostmanTutor::Home(); home->Player) {
        home->Player->SetIsShowed(false);
    }
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> closed = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    closed.Done(_alive.Wrap([this] {
        CreateHand();
        MakePersHappy();
        MoveToEstate();
    }),
        [](const std::exception_ptr&) {});
    // Called at once so that the couple is in place even while a window is still open; the
    // callback above sets the same cells and animations again later.
    MakePersHappy();
    return WaitClickOnEstate();
}

// The hand stays on the estate after the tutorial.
void PostmanStep3EstateTutorHand::CreateHand()
{
    TutorHand::CreateHand(Tutor().Estate())
        .Done(
            [](const engine::Handle<TutorHand>& hand) {
                if (hand) {
                    // The hand is ready some time after the request, so its offset and fixed scale
                    // are set here and not after the call.
                    hand->SetOffset(0.0f, ESTATE_HAND_OFFSET_Y);
                    hand->CanScale(false);
                }
            },
            [](const std::exception_ptr&) {});
}

void PostmanStep3EstateTutorHand::MakePersHappy()
{
    PostmanTutor& tutor = Tutor();
    StartEstateStepAction(PersTpTutorAction(tutor.Girl, GirlPos, 0.0f).Run());
    StartEstateStepAction(PersTpTutorAction(tutor.Guy, GuyPos, 0.0f).Run());
    // Both animations loop without end, so they are started and left alone; chaining them would
    // keep the step from finishing.
    StartEstateStepAction(PersAnimTutorAction(tutor.Girl, "joy", LOOP_FOREVER).Run());
    StartEstateStepAction(PersAnimTutorAction(tutor.Guy, "happy", LOOP_FOREVER).Run());
}

void PostmanStep3EstateTutorHand::MoveToEstate()
{
    MapHome* home = PostmanTutor::Home();
    IsoViewPort* camera = home != nullptr ? home->ViewPort.Get() : nullptr;
    if (camera != nullptr) {
        StartEstateStepAction(camera->MoveTo(Tutor().Estate(), CAMERA_TO_ESTATE_TIME, 0.0f, {}));
    }
}

engine::Promise<void> PostmanStep3EstateTutorHand::WaitClickOnEstate()
{
    MapObject* estate = Tutor().Estate();
    if (estate == nullptr) {
        return Refuse("no estate building on the farm");
    }
    // The promise is handed out while windows may still be open, so a tap can end the step before
    // the hand has appeared.
    return estate->AddMapComponent<MapObjectClickComponent>().ClickPromise;
}
