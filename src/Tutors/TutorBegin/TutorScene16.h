#pragma once
// Step 16: every egg collected. Once a slot of the hen house has completed,
// the hand points at the house and the scene completes when the egg count
// has risen and no completed slot is left.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class AnimalsPanel;
class MapObjectCote;
class UiPanelBase;

class TutorScene16 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_16";
    static constexpr IsoCell cameraTargetPos{18, 64};

    explicit TutorScene16(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnUpdateSubscribe();
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);

private:
    void ProcessTutor();
    void OnEggCount(int count, int noted);
    void OnEggsCounted();

    engine::Handle<MapObjectCote> mapObjectCote;
    engine::Disposable everyUpdateSubscribe;
    engine::Handle<AnimalsPanel> currentPanel;
    // Ended in Free as well: a count rising after a dispose reaches no freed scene.
    engine::Disposable _eggCount;
};
