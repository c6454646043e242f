#pragma once
// The mark on the estate button that a room or skin bubble can be bought now.
// It checks once the current map has initialised and whenever the first
// buyable bubble changes.

#include "UI/General/EstateAlarmBase.h"

class EstateSkinAlarm : public EstateAlarmBase {
public:
    void Check() override;

protected:
    void OnEnable() override;
};
