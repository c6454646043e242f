#include "tools/devserver/DevServer.h"

#include "tools/devserver/HttpSession.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MarketTutorialPlayer.h"
#include "tools/devserver/PushProtocol.h"
#include "tools/devserver/SampleScenario.h"
#include "tools/devserver/TcpPushSession.h"
#include "tools/devserver/TrainStationPlayer.h"
#include "tools/devserver/WsPushSession.h"

#include <chrono>
#include <csignal>
#include <string_view>

namespace devserver {

using boost::asio::ip::tcp;

DevServer::DevServer(DevServerOptions options)
    : _options(std::move(options))
    , _signature(_options.Salt)
    , _http(_io, [this](tcp::socket socket) {
        std::make_shared<HttpSession>(std::move(socket), *_router)->Start();
    })
    , _tcp(_io, [this](tcp::socket socket) { std::make_shared<TcpPushSession>(std::move(socket), _hub)->Start(); })
    , _ws(_io, [this](tcp::socket socket) {
        const std::string path = "/" + _data.WebSocketVhost() + PushProtocol::WebSocketPath;
        std::make_shared<WsPushSession>(std::move(socket), _hub, path)->Start();
    })
    , _signals(_io, SIGINT, SIGTERM)
{
}

bool DevServer::Start(std::string& error)
{
    if (!_data.Load(_options.DataFolder, _options.NewPlayerFile(), error)) {
        return false;
    }
    if (!_options.Scenario.empty() && !SampleScenario::Apply(_data, _options.DataFolder, _options.Scenario, error)) {
        return false;
    }
    _data.ResolveRelativeTimes(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    if (_options.NewPlayerTutorial) {
        _data.SetServerSetting("new_map", DevServerOptions::TutorialMapVersion);
    }
    const auto catalogue = [this](std::string_view name) {
        const StaticFile* file = _data.FindFile(name);
        return file != nullptr ? file->Data : Json::object();
    };
    if (_options.MarketTutorial) {
        MarketTutorialPlayer::Apply(_data.PlayerTemplate(), catalogue(TutorSettings::FileName));
    }
    if (_options.TrainStation) {
        TrainStationPlayer::Apply(_data.PlayerTemplate(), catalogue(TutorSettings::FileName), catalogue("entity.json"));
    }
    _players = std::make_unique<PlayerStore>(_options.DataFolder / "players.json", _data.PlayerTemplate());
    if (!_players->Load(error) || !Listen(error)) {
        return false;
    }
    AddWebFarm();
    _welcome = std::make_unique<WelcomePush>(*_players, _options.WelcomePush);
    _hub.SetOnSubscribed(
        [this](std::string_view channel, PushSubscriber& subscriber) { _welcome->OnSubscribed(channel, subscriber); });
    _control = std::make_unique<ControlEndpoints>(ControlTargets{_faults, _hub, _overrides, _nextKeys, _requests, *_welcome, *_players, _tutorSettings});
    _commands = std::make_unique<ApiCommands>(_data, *_players, _addresses, _overrides, _tutorSettings, _accountLinks);
    _commands->SetPushHub(_hub);
    _api = std::make_unique<ApiHandler>(*_players, *_commands, _nextKeys, _accountLinks);
    _api->ConsentRequired = _options.ConsentRequired;
    _login = std::make_unique<LoginHandler>(*_players, _data, _accountLinks);
    _logs = std::make_unique<LogUploads>(_options.DataFolder / "logs");
    _content = std::make_unique<ContentFiles>(_options.DataFolder / ContentFiles::FolderName);
    _router = std::make_unique<RequestRouter>(
        _signature, GameHandlers{*_login, *_api, *_logs}, _faults, _requests, *_control, *_content);
    _http.Start();
    _tcp.Start();
    _ws.Start();
    return true;
}

std::string DevServer::ListeningLine() const
{
    return "devserver listening http=" + std::to_string(_addresses.HttpPort) + " tcp="
        + std::to_string(_addresses.TcpPort) + " ws=" + std::to_string(_addresses.WsPort);
}

void DevServer::Run()
{
    _signals.async_wait([this](const boost::system::error_code&, int) { _io.stop(); });
    _io.run();
}

bool DevServer::Listen(std::string& error)
{
    try {
        _addresses.HttpPort = _http.Listen(_options.HttpPort);
        _addresses.TcpPort = _tcp.Listen(_options.TcpPort);
        _addresses.WsPort = _ws.Listen(_options.WsPort);
    } catch (const boost::system::system_error& failure) {
        error = std::string("cannot listen: ") + failure.what();
        return false;
    }
    return true;
}

void DevServer::AddWebFarm()
{
    const Json& farm = _data.WebFarm();
    if (farm.empty()) {
        return;
    }
    const Registration web = _players->Register(farm["record"]);
    _accountLinks.KeepCode(TextField(farm, "code"), {web.NewPlayer->Uid, web.AuthKey}, TextField(farm, "sn"));
}

} // namespace devserver
