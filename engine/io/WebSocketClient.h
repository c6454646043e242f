#pragma once
// A WebSocket client (ws:// and wss://) on the poller's event loop, for text
// messages. Events are raised from NetworkPoller::Poll() on the main thread.
// Every started connection ends with exactly one OnClose: with the peer's close
// code after a close handshake, 1006 when it ended without one (failure, lost
// link, or closed before it opened). Failures raise OnError first.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class NetworkPoller;

enum class WebSocketState { Idle, Connecting, Open, Closing, Closed };

struct WebSocketOptions {
    // Certificates of wss:// servers are always verified; when set, this file's
    // certificates are the ones trusted instead of the system's.
    std::filesystem::path TrustedCaFile;
    // Limit for everything up to the open connection: name resolution, TCP, TLS
    // and the opening handshake.
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(30);
};

class WebSocketClient {
public:
    static constexpr std::uint16_t NormalClosure = 1000;
    static constexpr std::uint16_t AbnormalClosure = 1006;

    // Throws std::invalid_argument for an address that is not a ws:// or wss://
    // URL with a host.
    WebSocketClient(NetworkPoller& poller, const std::string& url, WebSocketOptions options = {});
    // Drops the connection without raising events.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Unique among the clients of this run.
    int Id() const { return _id; }
    const std::string& Url() const { return _url; }
    WebSocketState State() const;

    // Starts connecting; only the first call does anything.
    void Connect();
    // Starts the close handshake (after the messages already queued), or ends a
    // connection that is not open yet. Does nothing once closing or closed.
    void Close(std::uint16_t code = NormalClosure, const std::string& reason = {});
    // Queues a text message; resolves once it is written. Rejects when not open.
    Promise<void> Send(const std::string& text);

    Event<> OnOpen;
    Event<const std::string&> OnMessage;
    Event<const std::string&> OnError;
    Event<std::uint16_t, const std::string&> OnClose;

private:
    struct Impl;

    int _id;
    std::string _url;
    std::shared_ptr<Impl> _impl;
};

} // namespace engine
