#pragma once
// A button with an alarm mark that can be shown or hidden.

#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/Handle.h"

class BasicButtonWithAlarm : public BasicButton {
public:
    engine::Handle<engine::GameObject> alarm;

    // Nothing without a mark.
    void SetAlarm(bool value);
};
