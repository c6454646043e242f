#pragma once
// Step 17: the rock cleared. The hand shows over it once the camera has arrived.

#include "Tutors/TutorBegin/TutorSceneRemoveBase.h"

class AbstractWindow;

class TutorScene17 : public TutorSceneRemoveBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_17";
    static constexpr int RockId = 401860;
    static constexpr IsoCell playerTargetPos{14, 65};
    static constexpr IsoCell cameraTargetPos{16, 65};

    explicit TutorScene17(TutorBegin& tutorBegin);

    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnDragSuccess(DragItem& dragItem) override;
    void OnFinishRemove() override;

private:
    void OnCloseWindow(AbstractWindow* window);

    engine::Disposable _windowClosed;
};
