#pragma once
// The party event's time windows, from the global section's party record,
// kept for the whole session as the mini-games' own are.

#include "User/MiniGames/EventMiniGameSchedules.h"

struct ServerParty;

class GlobalParty {
public:
    EventMiniGameSchedules Schedules;

    // A record without "time" changes nothing.
    void Update(const ServerParty* data);
};
