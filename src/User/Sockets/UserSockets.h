#pragma once
// The player's push channels: one controller per push server, made on first
// need and listened to here. Channels are subscribed grouped by server and
// pool; while an answer is being applied they are gathered and subscribed
// together at its end. What the servers push is read as a server answer and
// applied like any other.

#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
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

    // Seconds between pings of the TCP channel; each controller reads it once,
    // when made. Class-wide, so the start-up answer may set it before the
    // current player's push channels exist.
    static inline std::int32_t PingInterval = DEFAULT_PING_INTERVAL;

    // From the start-up answer: the command words and the push servers of the
    // chosen kind (2 is WebSocket, any other value TCP). Read once; after a
    // Dispose the next answer replaces them.
    static void Init(const GetServerResponse::SocketServers& msrv, const GetServerResponse::WebSocketServer& wss,
        std::int32_t socketType);
    // Allows the push channels again (class-wide).
    static void SetEnabled();
    // Forgets the push settings as at the start of a run, so that a game started
    // again in the same process reads its own get-server answer.
    static void ResetSettings();
    static bool IsActive() { return _isActive; }
    static SocketTypes SocketType() { return _socketType; }
    // "wss" for every channel of the WebSocket kind, else the channel's "db".
    static std::string GetServerId(const ServerChannel& channel);
    // Null for an id the start-up answer did not name.
    static const UserSocketSettings* GetSettingsById(const std::string& serverId);

    explicit UserSockets(engine::NetworkPoller& poller);
    ~UserSockets();
    UserSockets(const UserSockets&) = delete;
    UserSockets& operator=(const UserSockets&) = delete;

    // One subscription per server and pool, whether the channels are active or not.
    // Channels without a server id or a name, already subscribed, or on a server
    // without settings (logged) are left out.
    void Subscribe(const std::vector<ServerChannel>& channels);
    // The same for one channel, only while the channels are active.
    void Subscribe(const ServerChannel& channel);
    void Unsubscribe(const ServerChannel& channel);
    bool IsConnectedToChannel(const ServerChannel& channel) const;
    // Between the two, subscriptions are gathered, each channel once.
    void StartDelaySubscribing();
    void StopDelaySubscribing();

    // Makes the controller of a server id and listens to it, replacing one made
    // before; an id without settings is refused with std::runtime_error.
    AbstractSocketController& CreateSocket(const std::string& serverId);
    void CheckConnection();
    // Drops every controller, newest first, and turns the channels off (class-wide).
    void SetDisabled();
    // Drops every controller; the next start-up answer is read again.
    void Dispose();

    void OnDataBytesReceive(const std::vector<std::uint8_t>& bytes);
    void OnDataStringReceive(const std::string& text);
    void OnConnect(AbstractSocketController& controller);
    void OnDisconnect(AbstractSocketController& controller, const std::string& message);

    // The cause's number in the disconnect log: 1 to 5 for the TCP channel's
    // known causes, -1 for any other.
    static std::int32_t DisconnectType(const std::string& message);

private:
    bool NeedsSubscribing(const ServerChannel& channel) const;
    void Delay(const ServerChannel& channel);
    AbstractSocketController* FindSocket(const std::string& serverId) const;
    // The controller of a server id, made when missing; null (logged) for an id without settings.
    AbstractSocketController* GetOrCreateSocket(const std::string& serverId);
    std::unique_ptr<AbstractSocketController> MakeController(const UserSocketSettings& settings) const;
    void Listen(AbstractSocketController& controller);
    void DisposeSockets();

    static inline bool _inited = false;
    static inline bool _isActive = true;
    static inline SocketTypes _socketType = SocketTypes::Redis;
    static inline std::map<std::string, UserSocketSettings> _settings;
    static inline GetServerResponse::WebSocketServer _webSocketServer;

    engine::NetworkPoller& _poller;
    // In the order made.
    std::vector<std::unique_ptr<AbstractSocketController>> _sockets;
    bool _delaySubscribing = false;
    std::vector<ServerChannel> _delayChannels;
};
