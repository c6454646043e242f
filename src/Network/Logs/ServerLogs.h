#pragma once
// Behaviour logs sent to the server. Only the push-channel marks exist so far;
// until the log sender is built they are raised as events, which tests watch.

#include "engine/core/Event.h"

#include <cstdint>

class ServerLogs {
public:
    ServerLogs() = delete;

    // A push controller connected or a WebSocket pool opened.
    static void SocketConnect();
    // A push controller or pool went down; `type` numbers the cause, -1 for others.
    static void SocketDisconnect(std::int32_t type);

    static inline engine::Event<> SocketConnected;
    static inline engine::Event<std::int32_t> SocketDisconnected;
};
