#pragma once
// The task that ends a story location's quest line; its completion waits for
// the server's answer before the story goes on.

#include "Static/Story/Quests/AbstractAction.h"

#include <string>

class EndTask : public AbstractAction {
public:
    bool NeedOpenOffer = false;
    // Seconds; above 0 when the end task runs a timer.
    int Time = 0;
    std::string Data;
};
