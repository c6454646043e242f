#pragma once
// Step 19: the furnace bought in the shop and placed on its tile, with its
// normal building time. Freeing the scene gives the interface back and shows
// for 3 s that buildings take time; only then does the driver hand the farm over.

#include "Tutors/TutorBegin/TutorSceneBuildBase.h"

class TutorScene19 : public TutorSceneBuildBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_19";
    static constexpr const char* BubbleThoghtsEndText = "tutor_scene_build_time";
    static constexpr IsoCell BuildPosition{15, 70};
    static constexpr IsoCell playerTargetPos{16, 68};
    static constexpr IsoCell cameraTargetPos{17, 70};
    static constexpr float ClosingThoughtSeconds = 3.0f;

    explicit TutorScene19(TutorBegin& tutorBegin);

    void Play() override;
    // Also when the driver disposes the scene before the furnace is placed.
    engine::Promise<void> Free() override;
};
