#pragma once
// Step 15: the fed hens sped up with the animals panel's boost, in the panel
// step 14 left open; the twin for the diamond speed-up locks the boost and
// has the running production's speed-up clicked. Freeing the scene closes the
// panel. Without one open (after a reload) the hand points at the hen house.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class AnimalsPanel;
class MapObjectCote;
class UiPanelBase;

class TutorScene15 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_speedup_chicken";
    static constexpr IsoCell cameraTargetPos{18, 64};
    // Where step 14 left the character: it walks back there after a reload, under its thought.
    static constexpr IsoCell playerTargetPos{17, 63};

    explicit TutorScene15(TutorBegin& tutorBegin) : TutorScene15(tutorBegin, false) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    TutorScene15(TutorBegin& tutorBegin, bool diamond) : TutorSceneBase(tutorBegin), _diamond(diamond) {}
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);

private:
    void OnClickSpeedupButton();
    void HookSpeedup(AnimalsPanel& panel);
    // The buy, feed and collect drag buttons.
    static void SetControlsEnabled(AnimalsPanel& panel, bool enabled);

    engine::Handle<MapObjectCote> mapObjectCote;
    engine::Handle<AnimalsPanel> currentPanel;
    bool _diamond;
    bool _spedUp = false;
    engine::Disposable _speedupHook;
};
