#pragma once
// The mark on the estate button that an opened estate region waits to be
// viewed. It checks when enabled and on every new region of the current map.

#include "UI/General/EstateAlarmBase.h"

class EstateRegionAlarm : public EstateAlarmBase {
public:
    void Check() override;

protected:
    void OnEnable() override;
};
