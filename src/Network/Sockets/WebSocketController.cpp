/*
 * Spreads channel subscriptions over named pools, each with its own WebSocket connection to the
 * same server. A pool is created on first use and its messages are forwarded through OnMessage to
 * the base class, while the controller itself holds no socket.
 */
#include "Network/Sockets/WebSocketController.h"

#include "BuildSettings/BuildOverride.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

void LogLine(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Info, text);
}

} // namespace

const std::string& WebSocketController::Scheme()
{
    // The static local is filled on the first call, so the scheme stays the same for the rest of
    // the run.
    static const std::string scheme = BuildOverride::Read(SCHEME_VARIABLE, DEFAULT_SCHEME, IsValidScheme);
    return scheme;
}

bool WebSocketController::IsValidScheme(std::string_view scheme)
{
    return scheme == "ws" || scheme == "wss";
}

WebSocketController::WebSocketController(
    engine::NetworkPoller& poller, UserSocketSettings settings, const GetServerResponse::WebSocketServer& wss)
    : AbstractSocketController(std::move(settings))
    , _poller(poller)
    , _webSocketUrl(Scheme() + "://" + wss.Host + ":" + std::to_string(wss.Port) + "/" + wss.VHost + "/msub?id=")
{
    // Reported before any socket exists, since pools connect on subscription. During construction
    // the call cannot reach an override in a further derived class.
    OnConnected();
}

bool WebSocketController::IsConnectedToChannel(const std::string& channelName, const std::string& channelPool) const
{
    const auto pool = _pools.find(channelPool);
    // Answers from the pool's channel list, so it is true as soon as a channel is subscribed, even
    // before its socket opens.
    return pool != _pools.end() && pool->second->ContainsChannel(channelName);
}

void WebSocketController::Disconnect()
{
    for (auto& [name, pool] : _pools) {
        // Pools are emptied but stay in the map, and a later Subscribe reuses them.
        pool->Dispose();
    }
    OnDisconnected("End Connection");
}

void WebSocketController::Subscribe(const std::string& channelName, const std::string& poolName)
{
    LogLine(std::string(TAG) + " Subscribe pool " + poolName + " channel " + channelName);
    GetOrCreatePool(poolName).Subscribe(channelName);
}

void WebSocketController::Subscribe(const std::vector<std::string>& channelNames, const std::string& poolName)
{
    std::string names;
    for (const auto& name : channelNames) {
        names += name + ", ";
    }
    LogLine("Subscribe pool " + poolName + " channels " + names);
    GetOrCreatePool(poolName).Subscribe(channelNames);
}

void WebSocketController::Unsubscribe(const std::string& channelName, const std::string& poolName)
{
    const auto pool = _pools.find(poolName);
    if (pool == _pools.end()) {
        return;
    }
    LogLine(std::string(TAG) + " Unsubscribe pool " + poolName + " channel " + channelName);
    pool->second->Unsubscribe(channelName);
}

void WebSocketController::Unsubscribe(const std::vector<std::string>& channelNames, const std::string& poolName)
{
    // For an unknown pool name this creates an empty pool, which opens no connection because
    // nothing is removed from it.
    GetOrCreatePool(poolName).Unsubscribe(channelNames);
}

SocketPool& WebSocketController::GetOrCreatePool(const std::string& poolName)
{
    // The lookup inserts a null pointer for a new name, which is filled right below. The message
    // handler is added there too, so it is attached once per pool.
    auto& pool = _pools[poolName];
    if (!pool) {
        pool = std::make_unique<SocketPool>(_poller, _webSocketUrl, poolName);
        pool->OnMessage.Add(Guard().Wrap([this](const std::string& message) { OnMessage(message); }));
    }
    return *pool;
}

void WebSocketController::OnMessage(const std::string& message)
{
    OnDataStringReceived(message);
}
