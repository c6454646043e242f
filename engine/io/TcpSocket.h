#pragma once
// One TCP connection on the poller's event loop. Connecting and writing are
// asynchronous; what arrives is kept until the owner reads it; everything is
// reported from NetworkPoller::Poll() on the main thread. One connection per
// object: after it ends, make a new socket to connect again.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NetworkPoller;

enum class TcpState { Idle, Connecting, Connected, Closed };

class TcpSocket {
public:
    explicit TcpSocket(NetworkPoller& poller);
    // Drops the connection without settling pending promises or raising events.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Resolves once connected; rejects when the attempt fails, passes `timeout`
    // (zero: no limit) or is closed. Rejects at once when called a second time.
    Promise<void> Connect(std::string host, std::uint16_t port,
        std::chrono::milliseconds timeout = std::chrono::milliseconds::zero());

    TcpState State() const;
    bool IsConnected() const { return State() == TcpState::Connected; }

    // Bytes received and not read yet; they stay readable after the link ends.
    std::size_t Available() const;
    std::vector<std::uint8_t> Read(std::size_t maxBytes = SIZE_MAX);

    // Queues the bytes; resolves once they are written. Rejects when not
    // connected or when the link fails first.
    Promise<void> Write(std::vector<std::uint8_t> bytes);
    Promise<void> Write(std::string_view text);

    // Ends the connection (or the attempt). Pending writes and a pending connect
    // are rejected; no event is raised.
    void Close();

    Event<> OnConnect;
    // The connect attempt or the link failed; the text says why.
    Event<const std::string&> OnError;
    // The link ended by the peer or by a failure (after OnError).
    Event<> OnClose;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace engine
