#pragma once
// Step 9: the shed repaired, once the character has walked to it.

#include "Tutors/TutorBegin/TutorSceneRepairBase.h"

class TutorScene9 : public TutorSceneRepairBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_9";
    static constexpr IsoCell playerTargetPos{19, 72};

    explicit TutorScene9(TutorBegin& tutorBegin);

    void Play() override;
};
