/*
 * Supplies the shared two-stage building tutorial with the upgrader's values and adds two steps
 * around stage 2: the controller's check after it, when the donkey shirt tutorial is due, and a
 * way to end the stage on request.
 */
#include "Tutors/TutorAnimalUpgrader.h"

#include "Map/MapBase.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"
#include "Tutors/Estate2/DonkeyShirtTutor.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPersHold.h"

TutorAnimalUpgrader::TutorAnimalUpgrader()
    : TutorBuildingStages({.Stage1Flag = "tutor_animal_upgrader",
          .Stage2Flag = "tutor2_animal_upgrader",
          .PersOffset = {-1, -2},
          .CameraShift = 0.6f,
          .Bubble1 = "tutor_animal_upgrader_text",
          .Bubble2 = "tutor_animal_upgrader2_text",
          .Windows = {"TrainingBaseWindow"},
          .Referrer = "animalupgrader",
          .DisposeClosesHand = false})
{
}

MapObject* TutorAnimalUpgrader::FindBuilding(const MapBase& map) const { return map.GetByType<MapObjectAnimalUpgrader>(); }

void TutorAnimalUpgrader::AfterStage2()
{
    TutorController* tutors = Game::Tutor();
    if (tutors != nullptr && DonkeyShirtTutor::NeedTutor()) {
        tutors->Check();
    }
}

void TutorAnimalUpgrader::CloseTutor2()
{
    // Without a home map or a stage 2 listener the call does nothing, so the caller need not know
    // which stage is running.
    if (TutorPersHold::HomeMap() == nullptr || !HasStage2Listener()) {
        return;
    }
    FinishStage2();
}
