/*
 * Carries calls both ways through one callback table and one page pointer, both static. Every
 * outgoing call passes through CallFromIframe. An incoming message enters at Callback, which
 * parses it, runs the named handler and, if asked, hands the result to Reply, which goes out
 * through CallFromIframe again. A callback must be registered before the page names it, since an
 * unknown name gets no reply.
 */
#include "Platform/Web/ExternalInterface.h"

#include "GameLogger.h"

#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"

#include <optional>
#include <utility>

namespace {

constexpr std::string_view TAG = "[ExternalInterface] ";

void DropPageMessage(std::string_view why, std::string_view message)
{
    GameLogger::warning(std::string(TAG) + std::string(why) + ": " + std::string(message));
}

} // namespace

void ExternalInterface::AddCallback(const std::string& name, Handler callback)
{
    _callbacks[name] = std::move(callback);
}

void ExternalInterface::CallFromIframe(const std::string& functionName, const std::vector<Value>& args)
{
    if (_page == nullptr) {
        GameLogger::debug(std::string(TAG) + "No page to call " + functionName + " with "
            + engine::json::ToText(Value(args)));
        return;
    }
    _page->Call(functionName, args);
}

void ExternalInterface::Info(const std::string& text) { CallFromIframe("console.log", {Value(text)}); }
void ExternalInterface::Warning(const std::string& text) { CallFromIframe("console.warn", {Value(text)}); }
void ExternalInterface::Error(const std::string& text) { CallFromIframe("console.error", {Value(text)}); }

void ExternalInterface::OnGameLoaded(Handler callback)
{
    // Registered before the call, because a page may answer while the call is still running and
    // must find the callback in place.
    AddCallback("onGameLoaded", std::move(callback));
    CallFromIframe("onGameLoaded");
}

void ExternalInterface::ReloadGame() { CallFromIframe("refreshPage"); }

void ExternalInterface::Callback(std::string_view message)
{
    engine::json::Problems problems;
    std::optional<Value> parsed = engine::json::Parse(message, &problems);
    if (!parsed || !parsed->is_object()) {
        DropPageMessage("The page's message is not a JSON object", message);
        return;
    }
    auto name = parsed->find("name");
    if (name == parsed->end() || !name->is_string()) {
        DropPageMessage("The page's message names no callback", message);
        return;
    }
    auto data = parsed->find("data");
    auto needResponse = parsed->find("needResponse");
    // Only a JSON true asks for a reply; a missing key, 1 or the text "true" counts as no.
    bool replyWanted = needResponse != parsed->end() && needResponse->is_boolean() && needResponse->get<bool>();
    GameLogger::info("callback " + std::string(message));

    std::string callbackName = name->get<std::string>();
    auto found = _callbacks.find(callbackName);
    if (found == _callbacks.end()) {
        return;
    }
    // A copy: the callback may replace itself while it runs.
    Handler handler = found->second;
    // A message without "data" still runs the handler, with a default-made Value.
    Result result = handler(data == parsed->end() ? Value() : *data);
    if (replyWanted) {
        Reply(callbackName, std::move(result));
    }
}

void ExternalInterface::Reply(const std::string& name, Result result)
{
    // A callback named "login" is answered through "Response_login". A result that holds nothing
    // matches neither branch below, so the page gets no call even if it asked for one.
    std::string function = std::string(RESPONSE_PREFIX) + name;
    if (auto* value = std::get_if<Value>(&result)) {
        CallFromIframe(function, {*value});
    } else if (auto* promise = std::get_if<engine::Promise<Value>>(&result)) {
        // A rejected promise sends no reply and is not reported.
        promise->Then([function](const Value& resolved) { CallFromIframe(function, {resolved}); });
    }
}
