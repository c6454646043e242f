/*
 * Starts the camera move and shows the bubble at once, so the step lasts as long as the bubble and
 * not the camera.
 */
#include "Tutors/Estate2/EstateCatStep2.h"

#include "Map/MapObjects/MapObjectPet.h"
#include "Tutors/Estate2/EstateCatTutor.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "Utils/Utils.h"

#include <exception>

EstateCatStep2::EstateCatStep2(EstateCatTutor& tutor) : ComplexTutorStep(tutor) {}

engine::Promise<void> EstateCatStep2::Run()
{
    MoveCameraToPet();
    return ShowDialog3();
}

void EstateCatStep2::MoveCameraToPet()
{
    if (const MapObjectPet* pet = static_cast<EstateCatTutor&>(Tutor).Pet()) {
        // Both handlers are empty, so a failed camera move does not stop the tutorial; without a
        // cat the bubble appears alone.
        CameraTutorAction(pet->Position(), 0, 0).Run().Done([] {}, [](const std::exception_ptr&) {});
    }
}

engine::Promise<void> EstateCatStep2::ShowDialog3()
{
    return BubbleWindowTutor::Of(Utils::Localize("tutor_feed_3_pet_cat_estate"));
}
