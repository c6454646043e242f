#pragma once
// A connection that receives pushed messages: a TCP push session frames them,
// a WebSocket session sends each as one text message.

#include <string_view>

namespace devserver {

class PushSubscriber {
public:
    virtual ~PushSubscriber() = default;
    virtual void Deliver(std::string_view message) = 0;
};

} // namespace devserver
