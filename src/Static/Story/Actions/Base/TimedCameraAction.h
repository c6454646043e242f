#pragma once
// What the camera actions share: the camera moves over the action's time and
// the action completes when that time has passed, or at once when the cut
// scene is skipped (the camera put there without the move).

#include "Static/Story/Quests/AbstractAction.h"

class TimedCameraAction : public AbstractAction {
public:
    engine::Promise<void> Execute() override;
    engine::Promise<void> SkipExecute() override;
    void OnSkip() override;

protected:
    virtual float Time() const = 0;
    // False when there is nothing to move to: the action then completes at once.
    virtual bool MoveCamera(float time) const = 0;

private:
    engine::Promise<void> _skipPromise;
};
