#include "tools/devserver/RequestRouter.h"

#include "engine/core/Log.h"

#include <chrono>
#include <exception>

namespace devserver {

namespace {

constexpr const char* ControlPrefix = "/devserver/";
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

RequestRouter::RequestRouter(const SignatureCheck& signature, LoginHandler& login, ApiHandler& api,
    LogUploads& logs, FaultSwitches& faults, PushHub& hub, const ContentFiles& content)
    : _signature(signature)
    , _faults(faults)
    , _hub(hub)
    , _content(content)
{
    const auto signedBy = [](auto handle) {
        return Route{true, true, [handle](const Json& request, std::string_view, const Faults&) { return handle(request); }};
    };
    const auto upload = [&logs](std::string kind) {
        return Route{false, true, [&logs, kind](const Json&, std::string_view body, const Faults&) {
            return logs.Store(kind, body);
        }};
    };
    _routes = {
        {"api.php", {true, true, [&api](const Json& request, std::string_view, const Faults& faults) {
            return api.Handle(request, faults);
        }}},
        {"reg_guest.php", signedBy([&login](const Json& request) { return login.RegisterGuest(request); })},
        {"auth.php", signedBy([&login](const Json& request) { return login.Authorize(request); })},
        {"get_profile.php", signedBy([&login](const Json& request) { return login.GetProfile(request); })},
        {"authpkey.php", signedBy([](const Json& request) { return LoginHandler::ExchangeAccountCode(request); })},
        {"get_model.php", {true, false, [&login](const Json& request, std::string_view, const Faults&) {
            return login.GetModel(request); // the line is the model file itself
        }}},
        {"gamelog.php", upload("gamelog")},
        {"crash_log.php", upload("crash_log")},
    };
}

bool RequestRouter::IsControl(const RequestTarget& target)
{
    return target.Path.starts_with(ControlPrefix);
}

HttpReply RequestRouter::Control(const RequestTarget& target, bool isPost, std::string_view body)
{
    const std::string_view name = std::string_view(target.Path).substr(std::string_view(ControlPrefix).size());
    if (name != "push" && name != "fault") {
        return JsonReply(404, ErrorAnswer("no such control endpoint"));
    }
    if (!isPost) {
        return JsonReply(405, ErrorAnswer("control endpoints take POST"));
    }
    return name == "push" ? Push(body) : SetFaults(body);
}

HttpReply RequestRouter::Game(const RequestTarget& target, bool isPost, std::string_view body, const Faults& faults)
{
    if (faults.Status != 0) {
        return TextReply(faults.Status, "devserver: status " + std::to_string(faults.Status) + " as asked");
    }
    const auto route = _routes.find(target.File());
    if (route == _routes.end()) {
        return JsonReply(404, ErrorAnswer("no such request file"));
    }
    if (!isPost) {
        return JsonReply(405, ErrorAnswer("request files take POST"));
    }
    if (faults.SequenceError) {
        return {200, ErrorAnswer("Err seq").dump() + "\n"};
    }
    const std::vector<Json> lines = Answer(route->second, route->first, body, faults);
    return {200, faults.Malformed ? std::string(MalformedLine) + "\n" : JsonLines(lines)};
}

std::vector<Json> RequestRouter::Answer(
    const Route& route, std::string_view file, std::string_view body, const Faults& faults)
{
    Json request = Json::object();
    if (route.Signed) {
        const auto json = _signature.Verify(body);
        if (!json) {
            return Finish(file, request, {ErrorAnswer("bad signature")}, true, faults);
        }
        auto parsed = ParseObject(*json);
        if (!parsed) {
            return Finish(file, request, {ErrorAnswer("the request is not a JSON object")}, true, faults);
        }
        request = std::move(*parsed);
    }
    try {
        return Finish(file, request, route.Handle(request, body, faults), route.Stamped, faults);
    } catch (const std::exception& exception) {
        engine::Log::Write(engine::LogLevel::Error, std::string("[devserver] ") + exception.what());
        return Finish(file, request, {ErrorAnswer("devserver failed on this request")}, true, faults);
    }
}

HttpReply RequestRouter::Push(std::string_view body)
{
    const auto request = ParseObject(body);
    const std::string channel = request ? TextField(*request, "channel") : std::string();
    if (channel.empty() || !request->contains("payload")) {
        return JsonReply(400, ErrorAnswer("push needs \"channel\" and \"payload\""));
    }
    const Json& payload = (*request)["payload"];
    const std::string message = payload.is_string() ? payload.get<std::string>() : Dump(payload);
    return JsonReply(200, Json{{"delivered", _hub.Publish(channel, message)}});
}

HttpReply RequestRouter::SetFaults(std::string_view body)
{
    const auto request = ParseObject(body);
    std::string error = "faults must be a JSON object";
    if (!request || !_faults.Set(*request, error)) {
        return JsonReply(400, ErrorAnswer(error));
    }
    return JsonReply(200, Json{{"ok", true}});
}

} // namespace devserver
