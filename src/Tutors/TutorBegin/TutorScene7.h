#pragma once
// Step 7: the chicken house bought in the shop and placed on its tile.

#include "Tutors/TutorBegin/TutorSceneBuildBase.h"

class TutorScene7 : public TutorSceneBuildBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_7";
    static constexpr IsoCell BuildPosition{18, 62};
    static constexpr IsoCell playerTargetPos{17, 63};
    static constexpr IsoCell cameraTargetPos{18, 64};

    explicit TutorScene7(TutorBegin& tutorBegin);

    void Play() override;
};
