#pragma once
// Step 8: a chicken bought for the new chicken house from its animals panel;
// the first free slot of the house shows the bought chicken.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class AnimalsPanel;
class MapObjectCote;
class UiPanelBase;

class TutorScene8 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_8";
    static constexpr IsoCell cameraTargetPos{18, 64};

    explicit TutorScene8(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnOpenPanel(UiPanelBase* panel);

private:
    void ProcessTutor();
    void OnClosePanel(UiPanelBase* panel);
    void OnUpdateSubscribe();

    engine::Handle<MapObjectCote> mapObjectCote;
    engine::Disposable everyUpdateSubscribe;
    engine::Handle<AnimalsPanel> currentPanel;
};
