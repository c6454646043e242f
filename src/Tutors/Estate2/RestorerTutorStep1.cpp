/*
 * Plays the restorer's arrival as one promise chain. Run holds the train and puts the car at its
 * start, then runs the camera, the cutscene start and the drive side by side. When all three are
 * done the restorer appears, the cutscene ends, and his window opens followed by his line. Each
 * continuation that uses the step checks its token first, since the step may be gone by then. A
 * missing train, car or restorer is passed over, but without a home map the step rejects at once.
 */
#include "Tutors/Estate2/RestorerTutorStep1.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/EstateRestorerCar.h"
#include "Map/MapObjects/EstateRestorerPers.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/Screens/Estate/EstateRestorerWindow.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr float RESTORER_CAR_ZOOM = 1.0f;
constexpr float RESTORER_CAR_CAMERA_TIME = 1.0f;
constexpr float RESTORER_VIEW_ZOOM = 3.0f;
constexpr float RESTORER_VIEW_CAMERA_TIME = 5.0f;

// Null when there is no map or when the current one is not a MapHome.
MapHome* RestorerHome() { return dynamic_cast<MapHome*>(Game::Map()); }

engine::Promise<void> RestorerStepGone() { return engine::Promise<void>::Rejected(); }

void SetRestorerCarSound(bool playing)
{
    if (!Game::Sound) {
        return;
    }
    if (playing) {
        Game::Sound->PlaySoundCarMoveLoop();
    } else {
        Game::Sound->StopSoundCarMoveLoop();
    }
}

} // namespace

RestorerTutorStep1::RestorerTutorStep1(RestorerTutor& tutor) : ComplexTutorStep(tutor) {}

engine::Promise<void> RestorerTutorStep1::Run()
{
    if (RestorerHome() == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no home map")));
    }
    // The train is held and the car placed before the parallel part begins, because the drive
    // looks for its path from wherever the car stands.
    StopTrain(true);
    SetCarToStartPos();
    const std::weak_ptr<const bool> token = _alive.Token();
    // The braced list is evaluated from left to right, so the camera starts first and the drive
    // last, without one waiting for another.
    return engine::Promise<void>::All({MoveCamera(), StartCutscene(), CarMoveToDefPos()})
        // The train leaves again whether the car arrived or found no road.
        .Finally([this, token] {
            // Runs on failure as well as success, so the token is needed here too: Train() reads
            // and writes a member.
            if (!token.expired()) {
                StopTrain(false);
            }
        })
        .Then([this, token] {
            if (token.expired()) {
                return RestorerStepGone();
            }
            ShowRestorer();
            return EndCutscene();
        })
        .Then([this, token] {
            if (token.expired()) {
                return RestorerStepGone();
            }
            // Opened before the line starts, so that the restorer speaks with his orders already
            // on screen.
            EstateRestorerWindow::Of();
            return ShowRestorerLine();
        });
}

MapObjectTrain* RestorerTutorStep1::Train()
{
    // The handle empties when the train object goes, which triggers a new search instead of
    // leaving a stale pointer.
    if (!_train) {
        const MapBase* map = Game::Map();
        _train = map != nullptr ? map->GetByType<MapObjectTrain>() : nullptr;
    }
    return _train.Get();
}

void RestorerTutorStep1::StopTrain(bool stop)
{
    if (MapObjectTrain* train = Train()) {
        train->SetForceStayOnStation(stop);
    }
}

void RestorerTutorStep1::SetCarToStartPos()
{
    MapHome* home = RestorerHome();
    if (EstateRestorerCar* car = home != nullptr ? home->EstateRestorerCar.Get() : nullptr) {
        car->SetPosition(carStartPosition);
        car->SetIsShowed(true);
    }
}

engine::Promise<void> RestorerTutorStep1::MoveCamera()
{
    const std::weak_ptr<const bool> token = _alive.Token();
    // Two moves in sequence: to the car at (-4, 73) in time 1.0, then to (9, 78) in time 5.0 with
    // the zoom going from 1.0 to 3.0. The second takes long because the car is driving meanwhile.
    return CameraTutorAction(carStartPosition, RESTORER_CAR_ZOOM, RESTORER_CAR_CAMERA_TIME).Run().Then([token] {
        return token.expired() ? RestorerStepGone()
                               : CameraTutorAction(tutorPosition, RESTORER_VIEW_ZOOM, RESTORER_VIEW_CAMERA_TIME).Run();
    });
}

engine::Promise<void> RestorerTutorStep1::CarMoveToDefPos()
{
    MapHome* home = RestorerHome();
    EstateRestorerCar* car = home != nullptr ? home->EstateRestorerCar.Get() : nullptr;
    IsoMovableLogic* logic = car != nullptr ? car->MovableLogic() : nullptr;
    if (logic == nullptr) {
        // With no car to drive the step still goes on: the restorer appears and speaks as usual.
        return engine::Promise<void>::Resolved();
    }
    SetRestorerCarSound(true);
    // A handle, not the raw pointer, goes into the callback, because the car may vanish during the
    // first leg.
    engine::Handle<EstateRestorerCar> driven(car);
    // The looped sound stops whatever the drive's outcome ("NO_PATH" included).
    return logic->FindPathAndMove(midWayPos)
        .Then([driven] {
            IsoMovableLogic* moving = driven ? driven->MovableLogic() : nullptr;
            // If the car is gone by now the drive rejects, which still passes through the Finally
            // below.
            return moving != nullptr ? moving->FindPathAndMove(driven->DefaultPosition) : RestorerStepGone();
        })
        .Finally([] { SetRestorerCarSound(false); });
}

void RestorerTutorStep1::ShowRestorer()
{
    MapHome* home = RestorerHome();
    if (EstateRestorerPers* restorer = home != nullptr ? home->EstateRestorer.Get() : nullptr) {
        restorer->SetIsShowed(true);
        restorer->RandomMoving(true);
    }
}

engine::Promise<void> RestorerTutorStep1::ShowRestorerLine()
{
    MapHome* home = RestorerHome();
    const EstateRestorerPers* restorer = home != nullptr ? home->EstateRestorer.Get() : nullptr;
    // Shared so that the last callback can keep the builder alive until the line has closed.
    auto line = std::make_shared<DialogueBuilder>();
    line->SetLeftPers("", "estate2_restorer")
        .SetLeftActive(true)
        .SetMinimizeTopScreen(false)
        .SetDialogue("estate2_restorer_tutor_1")
        .AddCameraAction(restorer != nullptr ? restorer->Position() : tutorPosition, RESTORER_CAR_ZOOM, RESTORER_CAR_CAMERA_TIME)
        .NotWaitAction();
    return line->Build().Finally([line] {});
}
