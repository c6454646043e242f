#pragma once
// Step 10: the mill bought in the shop and placed on its tile. The first
// building that starts while the scene runs stands finished at once.

#include "Tutors/TutorBegin/TutorSceneBuildBase.h"

#include "Map/MapEvents.h"

class TutorScene10 : public TutorSceneBuildBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_10";
    static constexpr IsoCell BuildPosition{18, 70};
    static constexpr IsoCell playerTargetPos{17, 71};
    static constexpr IsoCell cameraTargetPos{19, 71};

    explicit TutorScene10(TutorBegin& tutorBegin);

    void Play() override;
    engine::Promise<void> Free() override;

private:
    void OnUserMapObjectStartBuild(const MapEvents::UserMapObjectStartBuild& event);
    // Also in Free: a scene freed before the mill was placed (a reload) leaves
    // no listener that would finish the player's next building on this client only.
    void RemoveStartBuildListener();
};
