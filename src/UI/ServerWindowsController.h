#pragma once
// The server's window queue: windows the server asks for run one after
// another. The window system is not built yet, so the queue stays empty.

#include "engine/core/Promise.h"

#include <string>
#include <vector>

class ServerWindowsController {
public:
    virtual ~ServerWindowsController() = default;

    // Starts running the queued windows; resolved once the queue is empty.
    virtual engine::Promise<void> CheckQueue(bool) { return engine::Promise<void>::Resolved(); }
    // Window names the server asks for now, and those it asks for once the player is idle.
    virtual void Update(const std::vector<std::string>&) {}
    virtual void UpdateOnIdle(const std::vector<std::string>&) {}
    // Stops the queue and clears it.
    virtual void Dispose() {}
};
