#pragma once
// Step 14: the hens fed from the hen house's animals panel. The scene
// watches the first free slot while the panel is open and leaves the panel
// open for step 15.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class AnimalsPanel;
class MapObjectCote;
class UiPanelBase;

class TutorScene14 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_14";
    static constexpr IsoCell playerTargetPos{17, 63};
    static constexpr IsoCell cameraTargetPos{18, 64};

    explicit TutorScene14(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);

private:
    void ProcessTutor();
    void WatchFirstFreeSlot();
    void OnHensFed();

    engine::Handle<MapObjectCote> mapObjectCote;
    engine::Disposable runChickenSubscribe;
    engine::Handle<AnimalsPanel> currentPanel;
};
