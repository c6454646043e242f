#pragma once
// The application-not-responding watchdog of the game. Without the native
// watchdog library it runs the stand-in, which keeps the newest log lines.

#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"

class WatchDogController {
public:
    virtual ~WatchDogController() = default;

    IWatchDog* WatchDog() { return &_watchDog; }

private:
    WatchDogStandIn _watchDog;
};
