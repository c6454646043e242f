#pragma once
// A story action or quest task of a location's catalogue. The story scripting
// subsystem gives it its kinds and what each run does; until then an action
// knows its ids, its quest and the actions nested in it, and a run of it does
// nothing.

#include "engine/core/Promise.h"

#include <vector>

class LocationQuest;

class AbstractAction {
public:
    virtual ~AbstractAction() = default;

    // Runs the action (again); rejected at once once it is disposed.
    engine::Promise<void> RunMany();
    virtual void Dispose() { IsDisposed = true; }
    // The action itself, then the actions nested in it.
    virtual std::vector<AbstractAction*> GetAllActions() { return {this}; }

    int Id = 0;
    // 0 when the action names no map object.
    int ObjectId = 0;
    // The quest that holds the action; none for an action outside quests.
    const LocationQuest* Quest = nullptr;
    bool IsDisposed = false;

protected:
    virtual engine::Promise<void> ExecuteMany() { return engine::Promise<void>::Resolved(); }
};
