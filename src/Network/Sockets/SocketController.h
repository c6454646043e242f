#pragma once
// The TCP push channel: one plain connection to one push server. Channels are
// joined and left with command lines, a "ping" line keeps the link alive and
// must be answered by a "pong" frame within one ping interval, and the server's
// pushes arrive as length-prefixed frames. A lost link is reconnected and the
// channels are subscribed again.

#include "Network/Sockets/AbstractSocketController.h"
#include "Network/Sockets/PushFrameReader.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/io/TcpSocket.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class NetworkPoller;
}

class SocketController : public AbstractSocketController {
public:
    static constexpr const char* TAG = "[SocketController]";
    static constexpr const char* PING_COMMAND = "ping\n";
    static constexpr const char* PONG_ANSWER = "pong";
    // Causes of OnDisconnect; the player's socket list numbers the first five.
    static constexpr const char* DISCONNECT_NO_CONNECTED = "!IsConnected";
    static constexpr const char* DISCONNECT_PING = "On waitingForPong";
    static constexpr const char* DISCONNECT_CAN_WRITE = "On stream.CanWrite";
    static constexpr const char* DISCONNECT_SEND_SOCKET = "On send socket";
    static constexpr const char* DISCONNECT_CHECK_CONNECTION = "CheckConnection";
    static constexpr const char* DISCONNECT_FAIL = "OnFail";
    static constexpr const char* DISCONNECT_END = "End Connection";
    // A length line that is not a number: the stream is out of step.
    static constexpr const char* DISCONNECT_BAD_FRAME = "Bad frame length";

    static constexpr float POLL_SECONDS = 0.5f;
    static constexpr int RECONNECT_DELAY_SECONDS = 5;
    static constexpr std::int32_t DEFAULT_PING_INTERVAL = 60;
    // A connection attempt that has not succeeded by then has failed.
    static constexpr std::chrono::seconds CONNECT_TIMEOUT{30};
    // Writes of one text before its promise is rejected: a link that keeps
    // failing must not loop for ever.
    static constexpr int MAX_SEND_ATTEMPTS = 3;

    SocketController(engine::NetworkPoller& poller, UserSocketSettings settings);
    ~SocketController() override;

    // Resolves once the link is up; one attempt at a time, shared by all callers.
    engine::Promise<void> Connect();
    // Checks the link now; the answer is also kept as the last known state.
    bool IsConnected();
    // Resolves once the text has been written (over a new connection when
    // needed); rejects after MAX_SEND_ATTEMPTS failed writes.
    engine::Promise<void> Send(const std::string& text);

    bool IsConnectedToChannel(const std::string& channelName, const std::string& channelPool) const override;
    void CheckConnection() override;
    void Disconnect() override;
    void Subscribe(const std::string& channelName, const std::string& poolName) override;
    void Subscribe(const std::vector<std::string>& channelNames, const std::string& pool) override;
    void Unsubscribe(const std::string& channelName, const std::string& pool) override;
    void Unsubscribe(const std::vector<std::string>& channelNames, const std::string& pool) override;

protected:
    void OnConnected() override;

private:
    using Channel = std::pair<std::string, std::string>;

    void OnAttemptSucceeded();
    void OnAttemptFailed();
    void StartPoll();
    void StopPoll();
    void PollStep();
    bool HasData() const;
    void ReadFrames();
    void Ping();
    bool PingDeadlinePassed() const;
    void SafeReconnect(const std::string& cause, int delaySeconds);
    void SafeDisconnect(const std::string& cause);
    void Reconnect(int delaySeconds);
    void ConnectAndResubscribe();
    void CloseClient();
    engine::Promise<void> Send(const std::string& text, int attempt);
    engine::Promise<void> Write(const std::string& text, int attempt);
    engine::Promise<void> SendAgain(const std::string& text, int attempt);
    engine::Promise<void> OnWriteFailed(const engine::TcpSocket* client, const std::string& text, int attempt,
        const std::exception_ptr& error);
    void SendSubscribeLine(const std::string& channelName);
    bool IsListed(const Channel& channel) const;
    void Remove(const Channel& channel);
    std::string HostAndPort() const;

    engine::NetworkPoller& _poller;
    std::unique_ptr<engine::TcpSocket> _socketConnection;
    engine::Disposable _onUpdate;
    std::vector<Channel> _channels;
    std::optional<engine::Promise<void>> _connectingPromise;
    bool _isConnected = false;
    std::int64_t _lastPingTime = 0;
    std::int32_t _pingInterval = DEFAULT_PING_INTERVAL;
    bool _pingOn = true;
    bool _waitingForPong = false;
    PushFrameReader _reader;
    // Delayed reconnects on their way; a failed attempt adds one only when none is.
    int _scheduledReconnects = 0;
};
