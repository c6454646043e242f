#pragma once
// A HUD button whose alarm mark its owner switches on and off.

#include "UI/ControlElements/BasicButtonWithAlarm.h"

class BasicAlarmButton : public BasicButtonWithAlarm {
public:
    // Shows the mark exactly when asked.
    void UpdateAlarm(bool needAlarm) { SetAlarm(needAlarm); }
};
