#pragma once
// Step 2: the silo repaired, once the character has walked to it.

#include "Tutors/TutorBegin/TutorSceneRepairBase.h"

#include "IsoEngine/IsoCell.h"

class TutorScene2 : public TutorSceneRepairBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_3";
    static constexpr IsoCell playerTargetPosition{16, 72};

    explicit TutorScene2(TutorBegin& tutorBegin);

    void Play() override;
};
