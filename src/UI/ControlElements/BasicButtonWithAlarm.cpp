/*
 * Shows or hides the alarm mark by switching its object's activity.
 */
#include "UI/ControlElements/BasicButtonWithAlarm.h"

#include "engine/scene/GameObject.h"

void BasicButtonWithAlarm::SetAlarm(bool value)
{
    if (alarm) {
        alarm->SetActive(value);
    }
}
