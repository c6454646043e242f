#pragma once
// Step 4: every field planted again.

#include "Tutors/TutorBegin/TutorSceneFieldsBase.h"

class TutorScene4 : public TutorSceneFieldsBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_2";
    static constexpr IsoCell cameraTargetPos{19, 70};

    explicit TutorScene4(TutorBegin& tutorBegin);

protected:
    std::shared_ptr<UserMapObjectSlot> WatchedSlot(MapObjectField& field) const override;
    bool IsFieldDone(const std::shared_ptr<const Contract>& contract) const override { return contract != nullptr; }
    void PointInPanel(PlantingPanel& panel) override;
    void OnAllDone() override { OnPlantedSuccess(); }
    // A seed tool gone with its panel completes at once.
    void OnPlantedSuccess() { CompleteOnRelease(); }
};
