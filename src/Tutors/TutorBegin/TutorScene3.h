/*
 * Turns the shared fields scene into a harvest by overriding its hooks, with completion passed on
 * to CompleteOnRelease.
 */
#pragma once
// Step 3: the ripe wheat harvested from every field.

#include "Tutors/TutorBegin/TutorSceneFieldsBase.h"

class TutorScene3 : public TutorSceneFieldsBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_4";
    static constexpr IsoCell cameraTargetPos{19, 69};

    explicit TutorScene3(TutorBegin& tutorBegin);

protected:
    std::shared_ptr<UserMapObjectSlot> WatchedSlot(MapObjectField& field) const override;
    // The contract is what tells a field in use from an empty one: null means its crop has been
    // taken.
    bool IsFieldDone(const std::shared_ptr<const Contract>& contract) const override { return contract == nullptr; }
    void PointInPanel(PlantingPanel& panel) override;
    void OnAllDone() override { OnCollectedSuccess(); }
    void OnCollectedSuccess() { CompleteOnRelease(); }
};
