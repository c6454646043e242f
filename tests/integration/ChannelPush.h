#pragma once
// Test helper: pushes a payload on a channel of the development server until
// some subscriber got it, for a client that subscribes only once it has loaded.

#include "integration/DevServerWire.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

// False when no subscriber got it within about 40 seconds or `stop` was set first.
inline bool PushWhenSubscribed(std::uint16_t httpPort, const std::string& channel, const devserver_wire::Json& payload,
    const std::atomic<bool>& stop)
{
    const std::string body = devserver_wire::Json{{"channel", channel}, {"payload", payload}}.dump();
    for (int i = 0; i < 400 && !stop; ++i) {
        const auto reply = devserver_wire::Json::parse(
            devserver_wire::Post(httpPort, "/devserver/push", body).Body, nullptr, false);
        if (reply.is_object() && reply.value("delivered", 0) > 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}
