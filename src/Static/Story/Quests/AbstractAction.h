#pragma once
// A story action or quest task of a location's catalogue. The story scripting
// subsystem gives it its kinds and what each run does; until then an action
// knows its ids and its quest, and a run of it does nothing.

#include "engine/core/Promise.h"

class LocationQuest;

class AbstractAction {
public:
    virtual ~AbstractAction() = default;

    // Runs the action (again); rejected at once once it is disposed.
    engine::Promise<void> RunMany();
    virtual void Dispose() { IsDisposed = true; }

    int Id = 0;
    // 0 when the action names no map object.
    int ObjectId = 0;
    // The quest that holds the action; none for an action outside quests.
    const LocationQuest* Quest = nullptr;
    bool IsDisposed = false;

protected:
    virtual engine::Promise<void> ExecuteMany() { return engine::Promise<void>::Resolved(); }
};
