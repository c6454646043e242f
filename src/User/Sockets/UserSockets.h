#pragma once
// The player's push channels: one controller per push server, made on first
// need and listened to here. What the servers push is read as a server answer
// and applied like any other.

#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"
#include "User/Sockets/SocketTypes.h"
#include "User/Sockets/UserSocketSettings.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class NetworkPoller;
}

class AbstractSocketController;

class UserSockets {
public:
    static constexpr std::int32_t DEFAULT_PING_INTERVAL = 60;
    static constexpr const char* WEB_SOCKET_SERVER_ID = "wss";

    // Seconds between pings of the TCP channel; each controller reads it once, when made.
    static inline std::int32_t PingInterval = DEFAULT_PING_INTERVAL;

    // Once per run, from the start-up answer: the command words and the push
    // servers of the chosen kind (2 is WebSocket, any other value TCP).
    static void Init(const GetServerResponse::SocketServers& msrv, const GetServerResponse::WebSocketServer& wss,
        std::int32_t socketType);
    // Allows the push channels again (class-wide).
    static void SetEnabled();
    static SocketTypes SocketType() { return _socketType; }

    explicit UserSockets(engine::NetworkPoller& poller);
    ~UserSockets();
    UserSockets(const UserSockets&) = delete;
    UserSockets& operator=(const UserSockets&) = delete;

    // Makes the controller of a server id and listens to it; an id without
    // settings is refused with std::runtime_error.
    AbstractSocketController& CreateSocket(const std::string& serverId);
    void CheckConnection();
    // Turns the push channels off (class-wide) and drops every controller.
    void SetDisabled();
    void Dispose();

    void OnDataBytesReceive(const std::vector<std::uint8_t>& bytes);
    void OnDataStringReceive(const std::string& text);
    void OnConnect(AbstractSocketController& controller);
    void OnDisconnect(AbstractSocketController& controller, const std::string& message);

    // The cause's number in the disconnect log: 1 to 5 for the TCP channel's
    // known causes, -1 for any other.
    static std::int32_t DisconnectType(const std::string& message);

private:
    std::unique_ptr<AbstractSocketController> MakeController(const UserSocketSettings& settings) const;
    void Listen(AbstractSocketController& controller);

    static inline bool _enabled = true;
    static inline SocketTypes _socketType = SocketTypes::Redis;
    static inline std::map<std::string, UserSocketSettings> _settings;
    static inline GetServerResponse::WebSocketServer _webSocketServer;

    engine::NetworkPoller& _poller;
    std::map<std::string, std::unique_ptr<AbstractSocketController>> _sockets;
};
