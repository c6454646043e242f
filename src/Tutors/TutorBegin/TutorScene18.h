#pragma once
// Step 18: the fir tree cleared. The hand shows over it once the character
// has arrived, whatever the camera does.

#include "Tutors/TutorBegin/TutorSceneRemoveBase.h"

class TutorScene18 : public TutorSceneRemoveBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_18";
    static constexpr int FirId = 401803;
    static constexpr IsoCell playerTargetPos{12, 64};
    static constexpr IsoCell cameraTargetPos{14, 64};

    explicit TutorScene18(TutorBegin& tutorBegin) : TutorSceneRemoveBase(FirId, BubbleThoughtsText, "30_elka_boom", tutorBegin) {}

    void Play() override;
};
