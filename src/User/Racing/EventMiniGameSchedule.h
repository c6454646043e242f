#pragma once
// One schedule of a mini-game event as the HUD and the event entry window
// read it: the player level it starts at, whether the player has reached it,
// and the event's texts, pictures and time left.

#include "User/Story/IEvent.h"

class EventMiniGameSchedule : public IEvent {
public:
    virtual int InitLevel() const = 0;
    virtual bool HaveLevel() const = 0;
};
