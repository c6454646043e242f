#pragma once
// Another member's running race task in the row of members at work: that
// member's picture, the task's pin or flower and the chosen marks.

#include "UI/Screens/Racing/RacingTaskItemViewChoosable.h"

class RacingTaskImplementerItemView : public RacingTaskItemViewChoosable {
public:
    engine::Handle<engine::Image> backChoosed;
    engine::Handle<engine::Image> flowerChoosed;
    engine::Handle<engine::Image> pinChoosed;

    static RacingTaskImplementerItemView* On(engine::GameObject* node);

    // Nothing happens when the task and the member are those shown already.
    void Init(std::shared_ptr<RacingTask> task, std::shared_ptr<::RacingParticipant> participant, RacingWindow* window);
    void DrawPlayer();
    void UpdateChoosable() override;
};
