#include "Tutors/TutorBegin/TutorScenes.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene1.h"
#include "Tutors/TutorBegin/TutorScene2.h"
#include "Tutors/TutorBegin/TutorScene3.h"
#include "Tutors/TutorBegin/TutorScene4.h"

std::shared_ptr<TutorSceneBase> TutorScenes::Make(int step, TutorBegin& tutorBegin)
{
    switch (step) {
    case TutorBegin::TUTOR_WELCOME_AND_REPAIR_HOME: return std::make_shared<TutorScene1>(tutorBegin);
    case TutorBegin::TUTOR_REPAIR_SILO: return std::make_shared<TutorScene2>(tutorBegin);
    case TutorBegin::TUTOR_WHEAT_COLLECT: return std::make_shared<TutorScene3>(tutorBegin);
    case TutorBegin::TUTOR_WHEAT_PLANT: return std::make_shared<TutorScene4>(tutorBegin);
    // Steps 5 to 19 come with their own scenes.
    default: return nullptr;
    }
}
