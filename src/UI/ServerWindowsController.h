#pragma once
// The server's window queue: windows the server asks for run one after
// another. The window system is not built yet, so the queue stays empty.

#include "engine/core/Promise.h"

class ServerWindowsController {
public:
    virtual ~ServerWindowsController() = default;

    // Starts running the queued windows; resolved once the queue is empty.
    virtual engine::Promise<void> CheckQueue(bool) { return engine::Promise<void>::Resolved(); }
    // Stops the queue and clears it.
    virtual void Dispose() {}
};
