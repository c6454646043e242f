/*
 * Turns channel lists into subscriptions on push controllers and feeds what those controllers
 * receive into Game::ServerDataUpdater. Init has to run first, since it fills the class-wide
 * settings from which controllers are made; until then subscriptions are dropped. A channel passes
 * through the delay list or straight into a server and pool tree, then to the controller of its
 * server, created on demand. Controllers report back through the events wired in Listen, and those
 * handlers do their work only while the class-wide active flag is set or, for text, whenever it
 * arrives.
 */
#include "User/Sockets/UserSockets.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/CredentialMask.h"
#include "Network/Sockets/SocketController.h"
#include "Network/Sockets/WebSocketController.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::int32_t WEB_SOCKET_TYPE = 2;
constexpr const char* UNKNOWN_SERVER = "Unkonown socket server ";

// Channel names by pool, in the order first met, for one server.
struct ServerPools {
    std::string ServerId;
    // A vector searched linearly keeps the first-met order, which a std::map would replace with
    // sorted order.
    std::vector<std::pair<std::string, std::vector<std::string>>> Pools;
};

// A missing word keeps the one in use, so a short answer cannot leave the lines without a command.
void CopyCommand(const engine::json::OrderedMap<std::string, std::string>& commands, const std::string& key,
    std::string& word)
{
    const auto found = commands.find(key);
    if (found != commands.end()) {
        word = found->second;
    }
}

// All three fields count: the same name in another pool or on another server is a separate
// subscription.
bool SameChannel(const ServerChannel& left, const ServerChannel& right)
{
    return left.Name == right.Name && left.ServerId == right.ServerId && left.Pool == right.Pool;
}

// The reference points into the vector, and adding another server may move its entries, so use it
// before the next call.
ServerPools& ServerEntry(std::vector<ServerPools>& tree, const std::string& serverId)
{
    const auto found = std::find_if(
        tree.begin(), tree.end(), [&](const ServerPools& server) { return server.ServerId == serverId; });
    return found != tree.end() ? *found : tree.emplace_back(ServerPools{serverId, {}});
}

std::vector<std::string>& PoolNames(ServerPools& server, const std::string& pool)
{
    const auto found = std::find_if(
        server.Pools.begin(), server.Pools.end(), [&](const auto& entry) { return entry.first == pool; });
    return (found != server.Pools.end() ? *found : server.Pools.emplace_back(pool, std::vector<std::string>{})).second;
}

// Channels a and b in pool p and c in pool q, all on server s, become one server entry with two
// pools, hence two Subscribe calls: {a, b} and {c}. A repeated name within a pool is dropped here.
void AddToTree(std::vector<ServerPools>& tree, const std::string& serverId, const ServerChannel& channel)
{
    auto& names = PoolNames(ServerEntry(tree, serverId), channel.Pool);
    if (std::find(names.begin(), names.end(), channel.Name) == names.end()) {
        names.push_back(channel.Name);
    }
}

} // namespace

// The first answer wins: later calls return at once until ResetSettings, Dispose or the destructor
// clears the flag, which all instances share.
void UserSockets::Init(const GetServerResponse::SocketServers& msrv, const GetServerResponse::WebSocketServer& wss,
    std::int32_t socketType)
{
    if (_inited) {
        return;
    }
    CopyCommand(msrv.Cmd, "subscribe", AbstractSocketController::COMMAND_SUBSCRIBE);
    CopyCommand(msrv.Cmd, "unsubscribe", AbstractSocketController::COMMAND_UNSUBSCRIBE);
    _socketType = socketType == WEB_SOCKET_TYPE ? SocketTypes::Nchan : SocketTypes::Redis;
    // A later answer (after a full reload) may move a server: its address replaces the old one.
    _settings.clear();
    _webSocketServer = wss;
    if (_socketType == SocketTypes::Nchan) {
        // The single entry is stored under the same id that GetServerId gives every channel of
        // this kind, so lookups meet it; the servers in msrv are not used then.
        _settings[WEB_SOCKET_SERVER_ID] = {WEB_SOCKET_SERVER_ID, wss.Host, wss.Port};
    } else {
        for (const auto& [id, server] : msrv.Servers) {
            _settings[id] = {id, server.Host, server.Port};
        }
    }
    _inited = true;
}

void UserSockets::SetEnabled()
{
    _isActive = true;
}

// The active flag, the socket type, the command words and the controllers already made stay as
// they are.
void UserSockets::ResetSettings()
{
    _inited = false;
    _settings.clear();
    _webSocketServer = {};
}

std::string UserSockets::GetServerId(const ServerChannel& channel)
{
    return _socketType == SocketTypes::Nchan ? WEB_SOCKET_SERVER_ID : channel.ServerId;
}

// The pointer leads into the shared map, which Init and ResetSettings clear, so don't keep it
// across either.
const UserSocketSettings* UserSockets::GetSettingsById(const std::string& serverId)
{
    const auto found = _settings.find(serverId);
    return found != _settings.end() ? &found->second : nullptr;
}

UserSockets::UserSockets(engine::NetworkPoller& poller) : _poller(poller) {}

// The end of the push client, as Dispose: the next start-up answer is read again.
UserSockets::~UserSockets()
{
    _inited = false;
}

void UserSockets::Subscribe(const std::vector<ServerChannel>& channels)
{
    if (!_inited) {
        return;
    }
    // Gathering comes before the NeedsSubscribing test, so whether a channel is already connected
    // is judged when the delay ends, not now.
    if (_delaySubscribing) {
        for (const auto& channel : channels) {
            Delay(channel);
        }
        return;
    }
    std::vector<ServerPools> tree;
    for (const auto& channel : channels) {
        if (NeedsSubscribing(channel)) {
            AddToTree(tree, GetServerId(channel), channel);
        }
    }
    // The tree is complete before the first controller is touched, so each pool gets its names in
    // one call.
    for (const auto& server : tree) {
        AbstractSocketController* socket = GetOrCreateSocket(server.ServerId);
        if (socket == nullptr) {
            // Only this server's channels are lost; the remaining servers still get theirs.
            continue;
        }
        for (const auto& [pool, names] : server.Pools) {
            socket->Subscribe(names, pool);
        }
    }
}

void UserSockets::Subscribe(const ServerChannel& channel)
{
    if (!_inited || !_isActive) {
        return;
    }
    if (_delaySubscribing) {
        Delay(channel);
        return;
    }
    if (!NeedsSubscribing(channel)) {
        return;
    }
    if (AbstractSocketController* socket = GetOrCreateSocket(GetServerId(channel))) {
        socket->Subscribe(channel.Name, channel.Pool);
    }
}

void UserSockets::Unsubscribe(const ServerChannel& channel)
{
    if (!_inited || !_isActive || !IsConnectedToChannel(channel)) {
        return;
    }
    // The result needs no null test: IsConnectedToChannel has already returned false when the
    // server has no controller.
    FindSocket(GetServerId(channel))->Unsubscribe(channel.Name, channel.Pool);
}

bool UserSockets::IsConnectedToChannel(const ServerChannel& channel) const
{
    const AbstractSocketController* socket = FindSocket(GetServerId(channel));
    return socket != nullptr && socket->IsConnectedToChannel(channel.Name, channel.Pool);
}

void UserSockets::StartDelaySubscribing()
{
    _delaySubscribing = true;
}

void UserSockets::StopDelaySubscribing()
{
    if (!_delaySubscribing) {
        return;
    }
    // Cleared before Subscribe is called, which would otherwise put every channel back on the
    // delay list.
    _delaySubscribing = false;
    // Taken out first, so that nothing gathered is subscribed twice.
    const std::vector<ServerChannel> channels = std::exchange(_delayChannels, {});
    Subscribe(channels);
}

// An unknown id throws before anything has changed, so the controllers in use are untouched. A
// replacement takes over the old one's slot, which keeps the order of _sockets. References and
// pointers to the replaced controller end here.
AbstractSocketController& UserSockets::CreateSocket(const std::string& serverId)
{
    const UserSocketSettings* settings = GetSettingsById(serverId);
    if (settings == nullptr) {
        throw std::runtime_error(UNKNOWN_SERVER + serverId);
    }
    auto controller = MakeController(*settings);
    // Wired up before the controller is stored or handed out, so no event raised after that goes
    // unheard.
    Listen(*controller);
    const auto old = std::find_if(_sockets.begin(), _sockets.end(),
        [&](const std::unique_ptr<AbstractSocketController>& socket) { return socket->Settings.Id == serverId; });
    if (old == _sockets.end()) {
        return *_sockets.emplace_back(std::move(controller));
    }
    (*old)->Dispose();
    *old = std::move(controller);
    return **old;
}

void UserSockets::CheckConnection()
{
    for (auto& controller : _sockets) {
        controller->CheckConnection();
    }
}

// The settings stay read, so after SetEnabled new controllers can be made without another start-up
// answer.
void UserSockets::SetDisabled()
{
    // Runs while the flag is still set, so a disconnect raised during the disposal would still be
    // logged by OnDisconnect.
    DisposeSockets();
    _isActive = false;
}

void UserSockets::Dispose()
{
    DisposeSockets();
    _inited = false;
}

// The bytes are taken over one for one as characters, with no decoding, and then follow the same
// path as text.
void UserSockets::OnDataBytesReceive(const std::vector<std::uint8_t>& bytes)
{
    if (_isActive) {
        OnDataStringReceive(std::string(bytes.begin(), bytes.end()));
    }
}

void UserSockets::OnDataStringReceive(const std::string& text)
{
    // Masked before logging, because a pushed answer may carry credentials.
    engine::Log::Write(engine::LogLevel::Info, "[OnDataReceive] " + CredentialMask::Mask(text));
    // Only text whose very first character opens a JSON object is parsed; anything else, even an
    // object after a leading space, ends here without an error.
    if (text.empty() || text.front() != '{') {
        return;
    }
    engine::json::Problems problems;
    const auto response = engine::json::FromText<BaseApiResponse>(text, &problems);
    if (!response) {
        // Only the first problem is logged, and nothing of an unreadable answer is applied.
        engine::Log::Write(engine::LogLevel::Error, "[OnDataReceive] The pushed answer cannot be read: "
                + (problems.empty() ? std::string("no details") : problems.front().ToString()));
        return;
    }
    if (Game::ServerDataUpdater) {
        Game::ServerDataUpdater->Update(*response);
    }
}

void UserSockets::OnConnect(AbstractSocketController&)
{
    if (_isActive) {
        engine::Log::Write(engine::LogLevel::Info, "[OnConnect]");
        ServerLogs::SocketConnect();
    }
}

void UserSockets::OnDisconnect(AbstractSocketController&, const std::string& message)
{
    if (_isActive) {
        engine::Log::Write(engine::LogLevel::Info, "[OnDisconnect] " + message);
        ServerLogs::SocketDisconnect(DisconnectType(message));
    }
}

// The number is the cause's place in the array plus one, so DISCONNECT_PING at index 1 gives 2.
// Reordering the array changes the numbers sent to the log.
std::int32_t UserSockets::DisconnectType(const std::string& message)
{
    static const std::array<std::string, 5> causes{SocketController::DISCONNECT_NO_CONNECTED,
        SocketController::DISCONNECT_PING, SocketController::DISCONNECT_CAN_WRITE,
        SocketController::DISCONNECT_SEND_SOCKET, SocketController::DISCONNECT_CHECK_CONNECTION};
    for (std::size_t i = 0; i < causes.size(); ++i) {
        if (message == causes[i]) {
            return static_cast<std::int32_t>(i) + 1;
        }
    }
    return -1;
}

// The server id tested is the one from GetServerId, so with WebSocket a channel whose own ServerId
// is empty still qualifies.
bool UserSockets::NeedsSubscribing(const ServerChannel& channel) const
{
    return !GetServerId(channel).empty() && !channel.Name.empty() && !IsConnectedToChannel(channel);
}

void UserSockets::Delay(const ServerChannel& channel)
{
    const bool gathered = std::any_of(_delayChannels.begin(), _delayChannels.end(),
        [&](const ServerChannel& other) { return SameChannel(other, channel); });
    if (!gathered) {
        _delayChannels.push_back(channel);
    }
}

// Matches on the id in the controller's own settings; the pointer is valid until that controller
// is replaced or disposed.
AbstractSocketController* UserSockets::FindSocket(const std::string& serverId) const
{
    const auto found = std::find_if(_sockets.begin(), _sockets.end(),
        [&](const std::unique_ptr<AbstractSocketController>& socket) { return socket->Settings.Id == serverId; });
    return found != _sockets.end() ? found->get() : nullptr;
}

// A channel on a server the start-up answer did not name is skipped, so that
// one stale channel neither stops the others nor fails every later answer.
AbstractSocketController* UserSockets::GetOrCreateSocket(const std::string& serverId)
{
    if (AbstractSocketController* socket = FindSocket(serverId)) {
        return socket;
    }
    // Tested here so that CreateSocket, which throws for such an id, is reached only with settings
    // present.
    if (GetSettingsById(serverId) == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, UNKNOWN_SERVER + serverId);
        return nullptr;
    }
    return &CreateSocket(serverId);
}

std::unique_ptr<AbstractSocketController> UserSockets::MakeController(const UserSocketSettings& settings) const
{
    if (_socketType == SocketTypes::Nchan) {
        return std::make_unique<WebSocketController>(_poller, settings, _webSocketServer);
    }
    return std::make_unique<SocketController>(_poller, settings);
}

// The handlers capture this, so a controller must not raise events after its UserSockets is gone;
// holding them in _sockets ties the two lifetimes together.
void UserSockets::Listen(AbstractSocketController& controller)
{
    controller.OnConnect.Add([this](AbstractSocketController& source) { OnConnect(source); });
    controller.OnDisconnect.Add(
        [this](AbstractSocketController& source, const std::string& message) { OnDisconnect(source, message); });
    controller.OnDataBytesReceive.Add([this](const std::vector<std::uint8_t>& bytes) { OnDataBytesReceive(bytes); });
    controller.OnDataStringReceive.Add([this](const std::string& text) { OnDataStringReceive(text); });
}

void UserSockets::DisposeSockets()
{
    while (!_sockets.empty()) {
        // Disposed while still in the list, so a handler that looks up the controller during the
        // call can find it.
        _sockets.back()->Dispose();
        _sockets.pop_back();
    }
}
