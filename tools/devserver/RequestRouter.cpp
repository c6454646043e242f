/*
 * Turns a game request into an HTTP reply through a table that maps file names to handlers.
 * TakeFaults yields the faults that Game expects as its argument; Game applies drop and status
 * faults first, then checks the file and the method, reads the body, runs the handler and notes
 * the result in the request log. Read and Answer report failures as error lines, so a refused or
 * failed request still gets status 200. Control requests bypass all this and go to the control
 * endpoints.
 */
#include "tools/devserver/RequestRouter.h"

#include "tools/devserver/SupportDesk.h"

#include "engine/core/Log.h"

#include <chrono>
#include <exception>

namespace devserver {

namespace {

// Cut short like a connection lost halfway through an answer.
constexpr const char* MalformedLine = "{\"responses\":[{\"users\":{\"";

HttpReply JsonReply(unsigned status, const Json& body)
{
    return {status, Dump(body) + "\n"};
}

HttpReply TextReply(unsigned status, std::string text)
{
    return {status, std::move(text) + "\n", "text/plain"};
}

std::string JsonLines(const std::vector<Json>& lines)
{
    std::string body;
    for (const auto& line : lines) {
        body += Dump(line);
        body += '\n';
    }
    return body;
}

void Stamp(Json& line, const Faults& faults)
{
    // A "tm" the handler set itself is kept, while "fv" is overwritten whenever a required version
    // is switched on.
    if (!line.contains("tm")) {
        line["tm"] = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch()).count();
    }
    if (!faults.RequiredVersion.empty()) {
        line["fv"] = faults.RequiredVersion;
    }
}

void LogRequest(std::string_view file, const Json& request, const std::vector<Json>& lines)
{
    std::string text = "[devserver] ";
    text += file;
    // A batch shows only its outer action here, and only errors at the top level of a line are
    // picked up.
    const std::string action = TextField(request, "action");
    if (!action.empty()) {
        text += " action=" + action;
    }
    for (const auto& line : lines) {
        const std::string error = TextField(line, "error");
        if (!error.empty()) {
            text += " error=\"" + error + "\"";
        }
    }
    engine::Log::Write(engine::LogLevel::Info, text);
}

// Takes the lines by value and stamps the objects among them; arrays and other values pass
// unchanged. Logging comes last and sees the finished lines.
std::vector<Json> Finish(
    std::string_view file, const Json& request, std::vector<Json> lines, bool stamped, const Faults& faults)
{
    for (auto& line : lines) {
        if (stamped && line.is_object()) {
            Stamp(line, faults);
        }
    }
    LogRequest(file, request, lines);
    return lines;
}

} // namespace

RequestRouter::RequestRouter(const SignatureCheck& signature, GameHandlers handlers, FaultSwitches& faults,
    RequestLog& requests, ControlEndpoints& control, const ContentFiles& content)
    : _signature(signature)
    , _faults(faults)
    , _requests(requests)
    , _control(control)
    , _content(content)
{
    // Adapts a handler that needs only the request to the three-argument form a Route calls.
    const auto signedBy = [](auto handle) {
        return Route{true, true, [handle](const Json& request, std::string_view, const Faults&) { return handle(request); }};
    };
    // The capture binds to the handler object itself, not to the parameter, so the routes stay
    // valid after the constructor returns for as long as the handler objects live.
    const auto upload = [&logs = handlers.Logs](std::string kind) {
        return Route{false, true, [&logs, kind](const Json&, std::string_view body, const Faults&) {
            return logs.Store(kind, body);
        }};
    };
    LoginHandler& login = handlers.Login;
    _routes = {
        {"api.php", {true, true, [&api = handlers.Api](const Json& request, std::string_view, const Faults& faults) {
            return api.Handle(request, faults);
        }}},
        {"reg_guest.php", signedBy([&login](const Json& request) { return login.RegisterGuest(request); })},
        {"auth.php", signedBy([&login](const Json& request) { return login.Authorize(request); })},
        {"get_profile.php", signedBy([&login](const Json& request) { return login.GetProfile(request); })},
        {"authpkey.php", signedBy([&login](const Json& request) { return login.ExchangeAccountCode(request); })},
        {"get_model.php", {true, false, [&login](const Json& request, std::string_view, const Faults&) {
            return login.GetModel(request); // the line is the model file itself
        }}},
        {"gamelog.php", upload("gamelog")},
        {"crash_log.php", upload("crash_log")},
    };
}

bool RequestRouter::IsControl(const RequestTarget& target)
{
    return target.Path.starts_with(ControlEndpoints::Prefix);
}

HttpReply RequestRouter::Control(const RequestTarget& target, bool isPost, std::string_view body)
{
    // The path must have passed IsControl: substr throws when the path is shorter than the prefix.
    return _control.Answer(std::string_view(target.Path).substr(ControlEndpoints::Prefix.size()), isPost, body);
}

Faults RequestRouter::TakeFaults(const RequestTarget& target, std::string_view body)
{
    const auto route = _routes.find(target.File());
    Json refusal;
    // The commands have to be known before the faults can be picked, so the body is read here and
    // again in Game. An unknown file or an unreadable body asks with an empty list, and the
    // refusal is dropped because Game builds its own.
    const auto request = route == _routes.end() ? std::nullopt : Read(route->second, body, refusal);
    return _faults.Take(request ? RequestLog::Commands(*request) : std::vector<std::string>());
}

std::optional<HttpReply> RequestRouter::Game(
    const RequestTarget& target, bool isPost, std::string_view body, const Faults& faults)
{
    // Both faults act before the handler, so it does not run; with both set, drop wins. A Status
    // of 0 means no status fault.
    if (faults.Drop || faults.Status != 0) {
        NoteUnanswered(target, body, faults);
        if (faults.Drop) {
            return std::nullopt;
        }
        return TextReply(faults.Status, "devserver: status " + std::to_string(faults.Status) + " as asked");
    }
    if (target.File() == SupportDesk::File) {
        return SupportPage(isPost, body);
    }
    const auto route = _routes.find(target.File());
    if (route == _routes.end()) {
        return JsonReply(404, ErrorAnswer("no such request file"));
    }
    if (!isPost) {
        return JsonReply(405, ErrorAnswer("request files take POST"));
    }
    Json refusal;
    const auto request = Read(route->second, body, refusal);
    std::vector<Json> lines;
    // A sequence fault skips the handler and Finish, so its line gets neither stamp nor log text,
    // and it takes the place of a refusal.
    if (faults.SequenceError) {
        lines = {ErrorAnswer("Err seq")};
    } else if (!request) {
        lines = Finish(route->first, Json::object(), {refusal}, true, faults);
    } else {
        lines = Answer(route->second, route->first, *request, body, faults);
    }
    // The lines are noted before the malformed fault replaces the body: the handler has run and
    // the log shows the full answer, though the client gets a broken line. A refused request is
    // noted as an empty object and so without commands.
    _requests.Add(route->first, request.value_or(Json::object()), lines);
    if (faults.SequenceError) {
        return HttpReply{200, lines.front().dump() + "\n"};
    }
    return HttpReply{200, faults.Malformed ? std::string(MalformedLine) + "\n" : JsonLines(lines)};
}

HttpReply RequestRouter::SupportPage(bool isPost, std::string_view body)
{
    if (!isPost) {
        return JsonReply(405, ErrorAnswer("the support desk takes POST"));
    }
    const Json form = SupportDesk::ReadForm(body);
    _requests.AddForm(SupportDesk::File, form);
    engine::Log::Write(engine::LogLevel::Info, "[devserver] support.php form");
    return SupportDesk::Page(form);
}

std::optional<Json> RequestRouter::Read(const Route& route, std::string_view body, Json& refusal) const
{
    // An unsigned body is not parsed here; the handler gets the raw text as its second argument.
    if (!route.Signed) {
        return Json::object();
    }
    const auto json = _signature.Verify(body);
    if (!json) {
        refusal = ErrorAnswer("bad signature");
        return std::nullopt;
    }
    auto parsed = ParseObject(*json);
    if (!parsed) {
        refusal = ErrorAnswer("the request is not a JSON object");
    }
    return parsed;
}

std::vector<Json> RequestRouter::Answer(
    const Route& route, std::string_view file, const Json& request, std::string_view body, const Faults& faults)
{
    try {
        return Finish(file, request, route.Handle(request, body, faults), route.Stamped, faults);
    } catch (const std::exception& exception) {
        engine::Log::Write(engine::LogLevel::Error, std::string("[devserver] ") + exception.what());
        // This line is stamped even for a route that is not, since it is the server's own and not
        // a file's contents.
        return Finish(file, request, {ErrorAnswer("devserver failed on this request")}, true, faults);
    }
}

void RequestRouter::NoteUnanswered(const RequestTarget& target, std::string_view body, const Faults& faults)
{
    const auto route = _routes.find(target.File());
    if (route == _routes.end()) {
        return;
    }
    Json refusal;
    // An unreadable body is still noted, with the file and the fault but no commands.
    const auto request = Read(route->second, body, refusal);
    _requests.AddUnanswered(route->first, request.value_or(Json::object()), faults.Drop ? "drop" : "status");
}

} // namespace devserver
