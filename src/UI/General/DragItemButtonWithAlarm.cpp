/*
 * Sets both badges from one alarm type, so at most one shows: Free, Advert, or neither for None.
 */
#include "UI/General/DragItemButtonWithAlarm.h"

#include "engine/scene/GameObject.h"

void DragItemButtonWithAlarm::SetAlarm(AlarmType type)
{
    if (engine::GameObject* badge = BoostFreeAlarm.Get()) {
        badge->SetActive(type == AlarmType::Free);
    }
    if (engine::GameObject* badge = BoostAdAlarm.Get()) {
        badge->SetActive(type == AlarmType::Advert);
    }
}
