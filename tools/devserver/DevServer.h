#pragma once
// The development game server: loads its data folder, listens for HTTP, TCP
// push and WebSocket push connections on loopback, and runs on one thread
// until SIGINT or SIGTERM.

#include "tools/devserver/AccountLinks.h"
#include "tools/devserver/ApiCommands.h"
#include "tools/devserver/ApiHandler.h"
#include "tools/devserver/ControlEndpoints.h"
#include "tools/devserver/DevServerOptions.h"
#include "tools/devserver/FaultSwitches.h"
#include "tools/devserver/Listener.h"
#include "tools/devserver/LogUploads.h"
#include "tools/devserver/LoginHandler.h"
#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/PushHub.h"
#include "tools/devserver/RequestLog.h"
#include "tools/devserver/RequestRouter.h"
#include "tools/devserver/SampleData.h"
#include "tools/devserver/ServerAddresses.h"
#include "tools/devserver/ServerOverrides.h"
#include "tools/devserver/TutorSettings.h"
#include "tools/devserver/SignatureCheck.h"
#include "tools/devserver/WelcomePush.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include <memory>
#include <string>

namespace devserver {

class DevServer {
public:
    explicit DevServer(DevServerOptions options);

    // False, with the reason, when the data cannot be read or a port cannot be taken.
    bool Start(std::string& error);

    // "devserver listening http=P tcp=P ws=P", the line scripts wait for.
    std::string ListeningLine() const;

    void Run();

private:
    bool Listen(std::string& error);
    // The scenario's web farm, whose code a phone may type.
    void AddWebFarm();

    DevServerOptions _options;
    boost::asio::io_context _io;
    SampleData _data;
    std::unique_ptr<PlayerStore> _players;
    FaultSwitches _faults;
    ServerOverrides _overrides;
    NextAnswerKeys _nextKeys;
    TutorSettings _tutorSettings;
    RequestLog _requests;
    PushHub _hub;
    ServerAddresses _addresses;
    SignatureCheck _signature;
    std::unique_ptr<WelcomePush> _welcome;
    std::unique_ptr<ControlEndpoints> _control;
    AccountLinks _accountLinks;
    std::unique_ptr<ApiCommands> _commands;
    std::unique_ptr<ApiHandler> _api;
    std::unique_ptr<LoginHandler> _login;
    std::unique_ptr<LogUploads> _logs;
    std::unique_ptr<ContentFiles> _content;
    std::unique_ptr<RequestRouter> _router;
    Listener _http;
    Listener _tcp;
    Listener _ws;
    boost::asio::signal_set _signals;
};

} // namespace devserver
