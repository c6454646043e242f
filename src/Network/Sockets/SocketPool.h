#pragma once
// The channels of one pool on one WebSocket connection, whose address lists
// them all. A change of the channel set opens a new connection while the old
// one keeps serving; once the new one is open it takes over. A connection that
// fails is replaced 5 seconds after it closes.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/io/WebSocketClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class NetworkPoller;
}

class SocketPool {
public:
    static constexpr const char* TAG = "[WebSocketPool]";
    static constexpr float RECONNECT_DELAY_SECONDS = 5.0f;

    // `webSocketUrl` is the address up to and including "?id=".
    SocketPool(engine::NetworkPoller& poller, std::string webSocketUrl, std::string poolName);
    ~SocketPool();
    SocketPool(const SocketPool&) = delete;
    SocketPool& operator=(const SocketPool&) = delete;

    void Subscribe(const std::string& channelName);
    void Subscribe(const std::vector<std::string>& channelNames);
    void Unsubscribe(const std::string& channelName);
    void Unsubscribe(const std::vector<std::string>& channelNames);
    bool ContainsChannel(const std::string& channelName) const;
    void Dispose();

    // One message of the serving connection.
    engine::Event<const std::string&> OnMessage;

private:
    using Socket = std::unique_ptr<engine::WebSocketClient>;

    void UpdateSocket();
    void StopSockets();
    void Attach(engine::WebSocketClient& socket);
    // Closes a socket that no longer serves and keeps it until it has closed.
    void Retire(Socket socket);
    void RetireDetached(Socket socket);
    void Forget(int id);
    std::string Url() const;

    void OnOpened();
    void OnMessageReceived(int id, const std::string& message);
    void OnError(int id, const std::string& message);
    void OnClosed(int id, std::uint16_t closeCode);
    void ReplaceServerClosed(int id, bool wasServing);
    void ScheduleReplacement(int id, bool wasServing);
    void ReconnectAfterError(int id, bool wasServing);
    std::string UrlOf(int id) const;
    bool IsErrorSocket(int id) const;

    engine::NetworkPoller& _poller;
    std::string _poolName;
    std::string _webSocketUrl;
    std::vector<std::string> _channels;
    Socket _nextSocket;
    Socket _currentSocket;
    std::vector<int> _errorSockets;
    // Sockets closing after they stopped serving.
    std::vector<Socket> _closingSockets;
    AliveGuard _guard;
};
