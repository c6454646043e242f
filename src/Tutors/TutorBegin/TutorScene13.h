#pragma once
// Step 13: the mill's product collected. Once a slot has completed, the
// scene notes the player's count of its product and completes when it rises.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class TutorScene13 : public TutorSceneBase {
public:
    explicit TutorScene13(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnUpdateSubscribe();

private:
    void OnProductCount(int count, int noted);

    engine::Handle<MapObjectProduction> mapObjectProductionMill;
    engine::Disposable everyUpdateSubscribe;
    // Ended in Free as well: a count rising after a dispose reaches no freed scene.
    engine::Disposable _productCount;
};
