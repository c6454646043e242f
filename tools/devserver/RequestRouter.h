#pragma once
// Picks the handler of a request by its file ("api.php", "reg_guest.php", ...),
// checks the signature of signed files, and turns answers into JSON lines.
// Paths under "/devserver/" are the unsigned control endpoints for tests.

#include "tools/devserver/ApiHandler.h"
#include "tools/devserver/ContentFiles.h"
#include "tools/devserver/FaultSwitches.h"
#include "tools/devserver/HttpReply.h"
#include "tools/devserver/LogUploads.h"
#include "tools/devserver/LoginHandler.h"
#include "tools/devserver/PushHub.h"
#include "tools/devserver/RequestTarget.h"
#include "tools/devserver/SignatureCheck.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class RequestRouter {
public:
    RequestRouter(const SignatureCheck& signature, LoginHandler& login, ApiHandler& api, LogUploads& logs,
        FaultSwitches& faults, PushHub& hub, const ContentFiles& content);

    static bool IsControl(const RequestTarget& target);

    HttpReply Control(const RequestTarget& target, bool isPost, std::string_view body);
    HttpReply Game(const RequestTarget& target, bool isPost, std::string_view body, const Faults& faults);
    // Content files are not spoiled by the fault switches.
    HttpReply Content(const RequestTarget& target, bool isGet) const { return _content.Answer(target, isGet); }

private:
    struct Route {
        bool Signed = true;
        bool Stamped = true; // answers get the server time and the version fault
        std::function<std::vector<Json>(const Json& request, std::string_view body, const Faults& faults)> Handle;
    };

    std::vector<Json> Answer(const Route& route, std::string_view file, std::string_view body, const Faults& faults);
    HttpReply Push(std::string_view body);
    HttpReply SetFaults(std::string_view body);

    const SignatureCheck& _signature;
    FaultSwitches& _faults;
    PushHub& _hub;
    const ContentFiles& _content;
    std::map<std::string, Route, std::less<>> _routes;
};

} // namespace devserver
