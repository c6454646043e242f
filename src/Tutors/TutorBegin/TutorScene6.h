#pragma once
// Step 6: the reward the car brings back, taken once the car stands still
// with it waiting; input stays locked while the car is away.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class MapObjectOrdersBoardCar;

class TutorScene6 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_6";

    explicit TutorScene6(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

private:
    void OnUpdateSubscribe();
    void OnCanGetReward();
    void OnGetReward();

    engine::Handle<MapObjectOrdersBoardCar> mapObjectOrdersBoardCar;
    engine::Disposable everyUpdateSubscribe;
    engine::Disposable _reward;
};
