#pragma once
// The WebSocket push channel: channels are grouped by pool, and each pool keeps
// one connection whose address lists the pool's channels. Messages are text.

#include "Network/Sockets/AbstractSocketController.h"
#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"
#include "Network/Sockets/SocketPool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class NetworkPoller;
}

class WebSocketController : public AbstractSocketController {
public:
    static constexpr const char* TAG = "[WebSocketController]";
    // The scheme of the pools' addresses. Servers for local runs speak plain
    // "ws", chosen by setting the variable below to "ws".
    static constexpr std::string_view DEFAULT_SCHEME = "wss";
    static constexpr const char* SCHEME_VARIABLE = "FARM_WEBSOCKET_SCHEME";

    // The scheme in use: the variable's value when it is "ws" or "wss"; read once.
    static const std::string& Scheme();
    static bool IsValidScheme(std::string_view scheme);

    // The pools connect to "<scheme>://host:port/vhost/msub?id=" and their channels.
    WebSocketController(
        engine::NetworkPoller& poller, UserSocketSettings settings, const GetServerResponse::WebSocketServer& wss);

    bool IsConnectedToChannel(const std::string& channelName, const std::string& channelPool) const override;
    void Disconnect() override;
    void Subscribe(const std::string& channelName, const std::string& poolName) override;
    void Subscribe(const std::vector<std::string>& channelNames, const std::string& poolName) override;
    void Unsubscribe(const std::string& channelName, const std::string& poolName) override;
    void Unsubscribe(const std::vector<std::string>& channelNames, const std::string& poolName) override;

private:
    SocketPool& GetOrCreatePool(const std::string& poolName);
    void OnMessage(const std::string& message);

    engine::NetworkPoller& _poller;
    std::string _webSocketUrl;
    std::map<std::string, std::unique_ptr<SocketPool>> _pools;
};
