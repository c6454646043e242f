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

#include <array>
#include <stdexcept>

namespace {

constexpr std::int32_t WEB_SOCKET_TYPE = 2;

void LogLine(engine::LogLevel level, const std::string& text)
{
    engine::Log::Write(level, text);
}

// A missing word keeps the one in use, so a short answer cannot leave the lines without a command.
void CopyCommand(const engine::json::OrderedMap<std::string, std::string>& commands, const std::string& key,
    std::string& word)
{
    const auto found = commands.find(key);
    if (found != commands.end()) {
        word = found->second;
    }
}

} // namespace

void UserSockets::Init(const GetServerResponse::SocketServers& msrv, const GetServerResponse::WebSocketServer& wss,
    std::int32_t socketType)
{
    CopyCommand(msrv.Cmd, "subscribe", AbstractSocketController::COMMAND_SUBSCRIBE);
    CopyCommand(msrv.Cmd, "unsubscribe", AbstractSocketController::COMMAND_UNSUBSCRIBE);
    _socketType = socketType == WEB_SOCKET_TYPE ? SocketTypes::Nchan : SocketTypes::Redis;
    _settings.clear();
    _webSocketServer = wss;
    if (_socketType == SocketTypes::Nchan) {
        _settings[WEB_SOCKET_SERVER_ID] = {WEB_SOCKET_SERVER_ID, wss.Host, wss.Port};
        return;
    }
    for (const auto& [id, server] : msrv.Servers) {
        _settings[id] = {id, server.Host, server.Port};
    }
}

void UserSockets::SetEnabled()
{
    _enabled = true;
}

UserSockets::UserSockets(engine::NetworkPoller& poller) : _poller(poller) {}

UserSockets::~UserSockets() = default;

AbstractSocketController& UserSockets::CreateSocket(const std::string& serverId)
{
    const auto settings = _settings.find(serverId);
    if (settings == _settings.end()) {
        throw std::runtime_error("Unkonown socket server " + serverId);
    }
    auto& slot = _sockets[serverId];
    if (slot) {
        slot->Dispose();
    }
    slot = MakeController(settings->second);
    Listen(*slot);
    return *slot;
}

void UserSockets::CheckConnection()
{
    for (auto& [id, controller] : _sockets) {
        controller->CheckConnection();
    }
}

void UserSockets::SetDisabled()
{
    _enabled = false;
    Dispose();
}

void UserSockets::Dispose()
{
    for (auto& [id, controller] : _sockets) {
        controller->Dispose();
    }
    _sockets.clear();
}

void UserSockets::OnDataBytesReceive(const std::vector<std::uint8_t>& bytes)
{
    if (_enabled) {
        OnDataStringReceive(std::string(bytes.begin(), bytes.end()));
    }
}

void UserSockets::OnDataStringReceive(const std::string& text)
{
    LogLine(engine::LogLevel::Info, "[OnDataReceive] " + CredentialMask::Mask(text));
    if (text.empty() || text.front() != '{') {
        return;
    }
    engine::json::Problems problems;
    const auto response = engine::json::FromText<BaseApiResponse>(text, &problems);
    if (!response) {
        LogLine(engine::LogLevel::Error, "[OnDataReceive] The pushed answer cannot be read: "
                + (problems.empty() ? std::string("no details") : problems.front().ToString()));
        return;
    }
    if (Game::ServerDataUpdater) {
        Game::ServerDataUpdater->Update(*response);
    }
}

void UserSockets::OnConnect(AbstractSocketController&)
{
    if (_enabled) {
        LogLine(engine::LogLevel::Info, "[OnConnect]");
        ServerLogs::SocketConnect();
    }
}

void UserSockets::OnDisconnect(AbstractSocketController&, const std::string& message)
{
    if (_enabled) {
        LogLine(engine::LogLevel::Info, "[OnDisconnect] " + message);
        ServerLogs::SocketDisconnect(DisconnectType(message));
    }
}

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

std::unique_ptr<AbstractSocketController> UserSockets::MakeController(const UserSocketSettings& settings) const
{
    if (_socketType == SocketTypes::Nchan) {
        return std::make_unique<WebSocketController>(_poller, settings, _webSocketServer);
    }
    return std::make_unique<SocketController>(_poller, settings);
}

void UserSockets::Listen(AbstractSocketController& controller)
{
    controller.OnConnect.Add([this](AbstractSocketController& source) { OnConnect(source); });
    controller.OnDisconnect.Add(
        [this](AbstractSocketController& source, const std::string& message) { OnDisconnect(source, message); });
    controller.OnDataBytesReceive.Add([this](const std::vector<std::uint8_t>& bytes) { OnDataBytesReceive(bytes); });
    controller.OnDataStringReceive.Add([this](const std::string& text) { OnDataStringReceive(text); });
}
