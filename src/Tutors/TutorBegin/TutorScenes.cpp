/*
 * Maps a main-tutorial step number to a newly made scene object. Make is the single entry: it
 * holds no state, builds a scene on each call and leaves starting it to the caller. Three steps,
 * running the chicken food and the two speed-ups, choose between a plain and a Diamond scene by a
 * setting; the other listed steps have one fixed scene.
 */
#include "Tutors/TutorBegin/TutorScenes.h"

#include "Game.h"
#include "Static/Settings.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene1.h"
#include "Tutors/TutorBegin/TutorScene10.h"
#include "Tutors/TutorBegin/TutorScene11.h"
#include "Tutors/TutorBegin/TutorScene11Diamond.h"
#include "Tutors/TutorBegin/TutorScene12.h"
#include "Tutors/TutorBegin/TutorScene12Diamond.h"
#include "Tutors/TutorBegin/TutorScene13.h"
#include "Tutors/TutorBegin/TutorScene14.h"
#include "Tutors/TutorBegin/TutorScene15.h"
#include "Tutors/TutorBegin/TutorScene15Diamond.h"
#include "Tutors/TutorBegin/TutorScene16.h"
#include "Tutors/TutorBegin/TutorScene17.h"
#include "Tutors/TutorBegin/TutorScene18.h"
#include "Tutors/TutorBegin/TutorScene19.h"
#include "Tutors/TutorBegin/TutorScene2.h"
#include "Tutors/TutorBegin/TutorScene3.h"
#include "Tutors/TutorBegin/TutorScene4.h"
#include "Tutors/TutorBegin/TutorScene5.h"
#include "Tutors/TutorBegin/TutorScene6.h"
#include "Tutors/TutorBegin/TutorScene7.h"
#include "Tutors/TutorBegin/TutorScene8.h"
#include "Tutors/TutorBegin/TutorScene9.h"

namespace {

// Read when the step starts: the boost scenes when the diamond speed-up is hidden.
bool HideDiamondSpeedUp()
{
    // Without settings the answer is false, which selects the Diamond scenes.
    const Settings* settings = Game::Settings();
    return settings != nullptr && settings->HIDE_DIAMOND_SPEED_UP;
}

} // namespace

std::shared_ptr<TutorSceneBase> TutorScenes::Make(int step, TutorBegin& tutorBegin)
{
    // The switch runs over an int, so the compiler does not warn when a step constant has no case;
    // such a step falls through to the null result.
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
    case TutorBegin::TUTOR_BUILD_MILL: return std::make_shared<TutorScene10>(tutorBegin);
    case TutorBegin::TUTOR_RUN_CHICKEN_FOOD:
        // Both branches of the conditional need a common type, which works here only because one
        // scene's shared pointer converts to the other's, so one class has to derive from the
        // other. With HIDE_DIAMOND_SPEED_UP true this step gives TutorScene11, with false
        // TutorScene11Diamond.
        return HideDiamondSpeedUp() ? std::make_shared<TutorScene11>(tutorBegin) : std::make_shared<TutorScene11Diamond>(tutorBegin);
    case TutorBegin::TUTOR_SPEEDUP_CHICKEN_FOOD:
        return HideDiamondSpeedUp() ? std::make_shared<TutorScene12>(tutorBegin) : std::make_shared<TutorScene12Diamond>(tutorBegin);
    case TutorBegin::TUTOR_COLLECT_CHICKEN_FOOD: return std::make_shared<TutorScene13>(tutorBegin);
    case TutorBegin::TUTOR_RUN_CHICKEN: return std::make_shared<TutorScene14>(tutorBegin);
    case TutorBegin::TUTOR_SPEEDUP_CHICKEN:
        // The setting is read anew for each of the three steps, so a change between two of them
        // affects only the later one.
        return HideDiamondSpeedUp() ? std::make_shared<TutorScene15>(tutorBegin) : std::make_shared<TutorScene15Diamond>(tutorBegin);
    case TutorBegin::TUTOR_COLLECT_CHICKEN: return std::make_shared<TutorScene16>(tutorBegin);
    case TutorBegin::TUTOR_REMOVE_ROCK: return std::make_shared<TutorScene17>(tutorBegin);
    case TutorBegin::TUTOR_REMOVE_TREE: return std::make_shared<TutorScene18>(tutorBegin);
    case TutorBegin::TUTOR_BUILD_FURNACE: return std::make_shared<TutorScene19>(tutorBegin);
    // Any other number ends here, so the result needs a null check before use.
    default: return nullptr;
    }
}
