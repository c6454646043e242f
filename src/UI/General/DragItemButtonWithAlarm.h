#pragma once
// A drag item button with two badges: a free boost and a boost for an advert.

#include "UI/General/DragItemButton.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

class DragItemButtonWithAlarm : public DragItemButton {
public:
    enum class AlarmType { None = 0, Free = 1, Advert = 2 };

    engine::Handle<engine::GameObject> BoostFreeAlarm;
    engine::Handle<engine::GameObject> BoostAdAlarm;

    void SetAlarm(AlarmType type);
};
