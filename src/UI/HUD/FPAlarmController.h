#pragma once
// The farmer-pass button: a tap is the pass icon's tap, and its mark says the
// pass has something to take.

#include "UI/ControlElements/BasicButtonWithAlarm.h"

#include "engine/core/Disposable.h"

class FPAlarmController : public BasicButtonWithAlarm {
public:
    void Init();
    // A current pass exists or the player's level opens the pass.
    static bool NeedDraw();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _clickSub;
};
