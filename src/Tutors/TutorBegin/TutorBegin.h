#pragma once
// The main tutorial's driver: the step being played (0 the character choice,
// 1 to 19 one scene each, 20 the hand-over), the scene of that step, and the
// end of the tutorial after the last scene.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"

#include <memory>

class TutorSceneBase;

class TutorBegin {
public:
    static constexpr int TUTOR_CHOOSE_CHARACTER = 0;
    static constexpr int TUTOR_WELCOME_AND_REPAIR_HOME = 1;
    static constexpr int TUTOR_REPAIR_SILO = 2;
    static constexpr int TUTOR_WHEAT_COLLECT = 3;
    static constexpr int TUTOR_WHEAT_PLANT = 4;
    static constexpr int TUTOR_BOARD_SEND = 5;
    static constexpr int TUTOR_ORDER_CAR_COLLECT = 6;
    static constexpr int TUTOR_BUILD_CHICKEN = 7;
    static constexpr int TUTOR_BUY_CHICKEN = 8;
    static constexpr int TUTOR_REPAIR_SHED = 9;
    static constexpr int TUTOR_BUILD_MILL = 10;
    static constexpr int TUTOR_RUN_CHICKEN_FOOD = 11;
    static constexpr int TUTOR_SPEEDUP_CHICKEN_FOOD = 12;
    static constexpr int TUTOR_COLLECT_CHICKEN_FOOD = 13;
    static constexpr int TUTOR_RUN_CHICKEN = 14;
    static constexpr int TUTOR_SPEEDUP_CHICKEN = 15;
    static constexpr int TUTOR_COLLECT_CHICKEN = 16;
    static constexpr int TUTOR_REMOVE_ROCK = 17;
    static constexpr int TUTOR_REMOVE_TREE = 18;
    static constexpr int TUTOR_BUILD_FURNACE = 19;
    static constexpr int TUTOR_LAST_STEP = TUTOR_BUILD_FURNACE;
    static constexpr int TUTOR_END = 20;

    explicit TutorBegin(int step);
    ~TutorBegin();
    TutorBegin(const TutorBegin&) = delete;
    TutorBegin& operator=(const TutorBegin&) = delete;

    // Plays the current step.
    void Update();
    void NextTutorStep();
    void EndOfTutor();
    // Frees the current scene without advancing.
    engine::Promise<void> Dispose();

    int CurrentStep() const { return _currentStep; }
    int PlayingStep() const { return _currentTutorStep; }
    TutorSceneBase* CurrentScene() const { return _currentScene.get(); }

private:
    std::shared_ptr<TutorSceneBase> MakeScene(int step);

    int _currentTutorStep;
    int _currentStep;
    std::shared_ptr<TutorSceneBase> _currentScene;
    AliveGuard _alive;
};
