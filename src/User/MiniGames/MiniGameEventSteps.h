#pragma once
// What a mini-game event's controller does for its HUD entry: load the event's
// static data, open its main window and show each reward step when one is due.
// Every promise resolves when its step is over or has nothing to do.

#include "engine/core/Promise.h"

class MiniGameEventSteps {
public:
    virtual ~MiniGameEventSteps() = default;

    virtual engine::Promise<void> TryGetStatic() = 0;
    virtual engine::Promise<void> ShowMainWindow(int tab, bool wasInit) = 0;
    virtual engine::Promise<void> TryGetRoomReward() = 0;
    virtual engine::Promise<void> TryGetThresholds() = 0;
    virtual engine::Promise<void> TryGetRatingReward() = 0;
    virtual engine::Promise<void> TryEndEvent() = 0;
};
