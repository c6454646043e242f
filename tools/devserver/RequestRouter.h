#pragma once
// Picks the handler of a request by its file ("api.php", "reg_guest.php", ...),
// checks the signature of signed files, turns answers into JSON lines and
// notes every game request in the request log. Paths under "/devserver/" are
// the unsigned control endpoints for tests.

#include "tools/devserver/ApiHandler.h"
#include "tools/devserver/ContentFiles.h"
#include "tools/devserver/ControlEndpoints.h"
#include "tools/devserver/FaultSwitches.h"
#include "tools/devserver/HttpReply.h"
#include "tools/devserver/LogUploads.h"
#include "tools/devserver/LoginHandler.h"
#include "tools/devserver/RequestLog.h"
#include "tools/devserver/RequestTarget.h"
#include "tools/devserver/SignatureCheck.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct GameHandlers {
    LoginHandler& Login;
    ApiHandler& Api;
    LogUploads& Logs;
};

class RequestRouter {
public:
    RequestRouter(const SignatureCheck& signature, GameHandlers handlers, FaultSwitches& faults, RequestLog& requests,
        ControlEndpoints& control, const ContentFiles& content);

    static bool IsControl(const RequestTarget& target);

    HttpReply Control(const RequestTarget& target, bool isPost, std::string_view body);
    // The faults switched on for this game request, taken from the switches.
    Faults TakeFaults(const RequestTarget& target, std::string_view body);
    // None when the request is to be dropped without an answer.
    std::optional<HttpReply> Game(
        const RequestTarget& target, bool isPost, std::string_view body, const Faults& faults);
    // Content files are not spoiled by the fault switches.
    HttpReply Content(const RequestTarget& target, bool isGet) const { return _content.Answer(target, isGet); }

private:
    struct Route {
        bool Signed = true;
        bool Stamped = true; // answers get the server time and the version fault
        std::function<std::vector<Json>(const Json& request, std::string_view body, const Faults& faults)> Handle;
    };

    // The request's JSON, an empty object for unsigned files; none, with the
    // answer line saying why, for a bad signature or a body that is no object.
    std::optional<Json> Read(const Route& route, std::string_view body, Json& refusal) const;
    std::vector<Json> Answer(const Route& route, std::string_view file, const Json& request, std::string_view body,
        const Faults& faults);
    // The support desk's page for a posted form, which the request log keeps.
    HttpReply SupportPage(bool isPost, std::string_view body);
    // Logs a request that a drop or status fault keeps from its handler.
    void NoteUnanswered(const RequestTarget& target, std::string_view body, const Faults& faults);

    const SignatureCheck& _signature;
    FaultSwitches& _faults;
    RequestLog& _requests;
    ControlEndpoints& _control;
    const ContentFiles& _content;
    std::map<std::string, Route, std::less<>> _routes;
};

} // namespace devserver
