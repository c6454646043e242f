/*
 * Keeps a record of calls, prepared answers by SDK and call name, and listeners by SDK. Invoke
 * records the call, picks its answers and queues an Emit for each, while Emit runs the listeners
 * of that SDK at once. Ask records too, but returns a preset boolean and emits nothing.
 */
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "Game.h"

FakeAdvertSdk& FakeAdvertSdk::Instance()
{
    // Never destroyed: listeners held by other process-wide objects end after it at exit.
    static auto* instance = new FakeAdvertSdk();
    return *instance;
}

engine::Disposable FakeAdvertSdk::Connect(const std::string& sdk, Handler handler)
{
    const int id = _nextListener++;
    // Handlers cannot be compared with each other, so the id is what finds this one again among
    // the SDK's listeners on dispose.
    _listeners.emplace(sdk, std::make_pair(id, std::move(handler)));
    return engine::Disposable([this, sdk, id] {
        auto [first, last] = _listeners.equal_range(sdk);
        for (auto it = first; it != last; ++it) {
            if (it->second.first == id) {
                _listeners.erase(it);
                return;
            }
        }
    });
}

void FakeAdvertSdk::Invoke(const std::string& sdk, const std::string& name, engine::json::Value arguments)
{
    Calls.push_back({sdk, name, arguments});
    std::vector<Answer> answers;
    // A script wins over an answerer for the same pair, even an empty script, which silences the
    // call.
    if (auto script = _scripts.find({sdk, name}); script != _scripts.end()) {
        answers = script->second;
    } else if (auto answerer = _answerers.find({sdk, name}); answerer != _answerers.end()) {
        answers = answerer->second(arguments);
    }
    for (const Answer& answer : answers) {
        Game::ExecuteOnUpdate([this, sdk, answer] { Emit(sdk, answer.Event, answer.Arguments); });
    }
}

void FakeAdvertSdk::Serve(const std::string& sdk, const std::string& name, Answerer answerer)
{
    _answerers[{sdk, name}] = std::move(answerer);
}

void FakeAdvertSdk::Script(const std::string& sdk, const std::string& name, std::vector<Answer> answers)
{
    _scripts[{sdk, name}] = std::move(answers);
}

void FakeAdvertSdk::Emit(const std::string& sdk, const std::string& event, const engine::json::Value& arguments)
{
    // Copied first because a handler may connect or dispose listeners while it runs, which could
    // break a walk over the map. A listener disposed during this loop still gets the event.
    std::vector<Handler> handlers;
    auto [first, last] = _listeners.equal_range(sdk);
    for (auto it = first; it != last; ++it) {
        handlers.push_back(it->second.second);
    }
    for (const Handler& handler : handlers) {
        handler(event, arguments);
    }
}

bool FakeAdvertSdk::Ask(const std::string& sdk, const std::string& name)
{
    Calls.push_back({sdk, name, {}});
    const auto found = _answers.find({sdk, name});
    return found != _answers.end() && found->second;
}

void FakeAdvertSdk::SetAnswer(const std::string& sdk, const std::string& name, bool value)
{
    _answers[{sdk, name}] = value;
}

std::vector<FakeAdvertSdk::Call> FakeAdvertSdk::CallsOf(const std::string& sdk, const std::string& name) const
{
    std::vector<Call> calls;
    for (const Call& call : Calls) {
        if (call.Sdk == sdk && call.Name == name) {
            calls.push_back(call);
        }
    }
    return calls;
}

void FakeAdvertSdk::Reset()
{
    Calls.clear();
    _scripts.clear();
    _answerers.clear();
    _answers.clear();
    // The id counter is not reset, so a handle from before cannot remove a listener added
    // afterwards.
    _listeners.clear();
}
