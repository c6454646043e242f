#pragma once
// Test servers for the transports: a TCP server on 127.0.0.1 at a free port
// whose connections each run a blocking session on a thread of their own, and a
// frame loop that polls until a condition holds or a deadline passes.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

using boost::asio::ip::tcp;

class LoopbackServer {
public:
    using Session = std::function<void(tcp::socket&)>;

    explicit LoopbackServer(Session session);
    // Shuts every connection down, so that sessions blocked on a read end, and joins them.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const { return _port; }
    int Connections() const { return _connections; }

private:
    void AcceptLoop();

    Session _session;
    boost::asio::io_context _context;
    tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _connections = 0;
    std::mutex _mutex;
    std::vector<std::shared_ptr<tcp::socket>> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptThread;
};

// A listener on 127.0.0.1 whose accept queue is full, so that the kernel drops
// new handshakes and a connect to it hangs until the client gives up.
class SilentListener {
public:
    SilentListener();
    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }

private:
    boost::asio::io_context _context;
    tcp::acceptor _acceptor{_context};
    tcp::socket _filler{_context};
};

// A port on 127.0.0.1 that nothing listens on.
std::uint16_t UnusedPort();

// Calls `poll` (one frame) until `done` holds; false when `limit` passed first.
bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& done,
    std::chrono::milliseconds limit = std::chrono::seconds(10));

// Reads until the peer closes or the connection is shut down; returns what came.
std::string ReadToEnd(tcp::socket& socket);

} // namespace test
