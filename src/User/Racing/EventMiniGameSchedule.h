#pragma once
// One schedule of a mini-game event as the HUD, the event entry window and the
// event's entry read it: its id and game type, whether the server lets the
// player in, the player level it starts at and whether the player has reached
// it, the event's texts and pictures and the times to its start and end.

#include "User/Story/IEvent.h"

#include <cstdint>
#include <string>

class EventMiniGameSchedule : public IEvent {
public:
    virtual int InitLevel() const = 0;
    virtual bool HaveLevel() const = 0;
    virtual int Id() const { return 0; }
    virtual std::string GameType() const { return {}; }
    virtual bool Available() const { return true; }
    // Seconds to the start, never below 0.
    virtual std::int64_t TimeLeftToStart() const { return 0; }
};
