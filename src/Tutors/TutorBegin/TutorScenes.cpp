#include "Tutors/TutorBegin/TutorScenes.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene1.h"
#include "Tutors/TutorBegin/TutorScene2.h"
#include "Tutors/TutorBegin/TutorScene3.h"
#include "Tutors/TutorBegin/TutorScene4.h"
#include "Tutors/TutorBegin/TutorScene5.h"
#include "Tutors/TutorBegin/TutorScene6.h"
#include "Tutors/TutorBegin/TutorScene7.h"
#include "Tutors/TutorBegin/TutorScene8.h"
#include "Tutors/TutorBegin/TutorScene9.h"

std::shared_ptr<TutorSceneBase> TutorScenes::Make(int step, TutorBegin& tutorBegin)
{
    switch (step) {
    case TutorBegin::TUTOR_WELCOME_AND_REPAIR_HOME: return std::make_shared<TutorScene1>(tutorBegin);
    case TutorBegin::TUTOR_REPAIR_SILO: return std::make_shared<TutorScene2>(tutorBegin);
    case TutorBegin::TUTOR_WHEAT_COLLECT: return std::make_shared<TutorScene3>(tutorBegin);
    case TutorBegin::TUTOR_WHEAT_PLANT: return std::make_shared<TutorScene4>(tutorBegin);
    case TutorBegin::TUTOR_BOARD_SEND: return std::make_shared<TutorScene5>(tutorBegin);
    case TutorBegin::TUTOR_ORDER_CAR_COLLECT: return std::make_shared<TutorScene6>(tutorBegin);
    case TutorBegin::TUTOR_BUILD_CHICKEN: return std::make_shared<TutorScene7>(tutorBegin);
    case TutorBegin::TUTOR_BUY_CHICKEN: return std::make_shared<TutorScene8>(tutorBegin);
    case TutorBegin::TUTOR_REPAIR_SHED: return std::make_shared<TutorScene9>(tutorBegin);
    // Steps 10 to 19 come with their own scenes.
    default: return nullptr;
    }
}
