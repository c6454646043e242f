#pragma once
// A task view that can be the selected one: it follows the tasks tab's
// selection through one subscription it owns.

#include "UI/Screens/Racing/RacingTaskItemView.h"

#include "engine/core/Disposable.h"

class RacingTaskItemViewChoosable : public RacingTaskItemView {
public:
    bool IsChoosed = false;

    // Redraws the chosen marks.
    virtual void UpdateChoosable() {}
    // Replaces the selection subscription held before.
    void SetSubscription(engine::Disposable subscription);
    void ClearSubscription();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _chooseSubscription;
};
