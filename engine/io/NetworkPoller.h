#pragma once
// The network I/O of the game in one place, polled once per frame on the main
// thread: HTTP transfers and the event loop that TCP sockets and WebSocket
// clients run on. Poll() never blocks; every completion (promise, event) comes
// from inside it. Sockets and clients keep a reference to their poller, which
// must outlive them. The poller reports reachability from finished transfers.

#include "engine/io/Http.h"

#include <chrono>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace engine {

class NetworkPoller {
public:
    NetworkPoller();
    ~NetworkPoller();
    NetworkPoller(const NetworkPoller&) = delete;
    NetworkPoller& operator=(const NetworkPoller&) = delete;

    Http& HttpClient() { return _http; }
    boost::asio::io_context& IoContext();

    void Poll();
    // Between frames: the HTTP transfers move on until the deadline or an
    // answer (see Http::MoveOnUntil); sockets wait for the next Poll.
    bool MoveOnUntil(std::chrono::steady_clock::time_point deadline) { return _http.MoveOnUntil(deadline); }

private:
    struct Loop;

    Http _http;
    std::unique_ptr<Loop> _loop;
};

} // namespace engine
