#pragma once
// The two-way bridge to the web page hosting the game. The game calls named
// functions of the page's script; the page calls back with one JSON text naming
// a registered callback, and may ask for the callback's result, which goes back
// as a call of the page function "Response_" + the name. Main thread only.

#include "Platform/Web/IHostPage.h"
#include "Utils/Singleton.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ExternalInterface : public Singleton<ExternalInterface> {
public:
    using Value = engine::json::Value;
    // What a callback gives back: nothing, a value, or a promise of a value.
    using Result = std::variant<std::monostate, Value, engine::Promise<Value>>;
    // Receives the message's "data" unchanged.
    using Handler = std::function<Result(const Value& data)>;

    static constexpr std::string_view RESPONSE_PREFIX = "Response_";

    // Made by Singleton's Create; public only for the scene's AddComponent.
    ExternalInterface() = default;

    static bool IsAvailable() { return true; }
    // Replaces an earlier callback of that name.
    static void AddCallback(const std::string& name, Handler callback);
    static void CallFromIframe(const std::string& functionName, const std::vector<Value>& args = {});
    // The page's "console.log", "console.warn" and "console.error".
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    // Registers the callback as "onGameLoaded", then calls the page's "onGameLoaded".
    static void OnGameLoaded(Handler callback);
    // The page's "refreshPage".
    static void ReloadGame();

    // Where page calls go; null (the start) logs them instead, as a build
    // without a hosting page has nowhere to send them.
    static void SetPage(IHostPage* page) { _page = page; }

    // The page's entry point: a JSON object with "name", "data" and an optional
    // boolean "needResponse". A message that is not such an object is logged and dropped.
    void Callback(std::string_view message);

private:
    static void Reply(const std::string& name, Result result);

    static inline std::map<std::string, Handler, std::less<>> _callbacks;
    static inline IHostPage* _page = nullptr;
};
