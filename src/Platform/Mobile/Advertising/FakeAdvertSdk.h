#pragma once
// The advert SDKs as this machine has them (AdMob, the Huawei ads kit, the
// IronSource mediation and its ad-quality kit): one
// stand-in that records every call a partner makes and delivers the events a
// test scripts (load, fill, failure, show, reward, close, revenue). A call
// with scripted answers delivers them on the next frame, as an SDK answers
// from its own thread; Emit delivers one at once. Without a script or a
// server of answers no SDK event ever comes, as on a desktop without the SDK.

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeAdvertSdk {
public:
    using Handler = std::function<void(const std::string& event, const engine::json::Value& arguments)>;

    struct Call {
        std::string Sdk;
        std::string Name;
        engine::json::Value Arguments;
    };
    struct Answer {
        std::string Event;
        engine::json::Value Arguments;
    };

    static FakeAdvertSdk& Instance();

    // The partner's listener of one SDK's events, until the handle is disposed.
    engine::Disposable Connect(const std::string& sdk, Handler handler);
    // A partner calls the SDK.
    void Invoke(const std::string& sdk, const std::string& name, engine::json::Value arguments = {});
    // Every later call of that name answers with these events, in order.
    void Script(const std::string& sdk, const std::string& name, std::vector<Answer> answers);
    // Every later call of that name without a script answers with the events
    // `answerer` makes of the call's arguments when it is made.
    using Answerer = std::function<std::vector<Answer>(const engine::json::Value& arguments)>;
    void Serve(const std::string& sdk, const std::string& name, Answerer answerer);
    // The SDK reports an event now.
    void Emit(const std::string& sdk, const std::string& event, const engine::json::Value& arguments = {});
    // A partner asks the SDK a yes-or-no question ("is_interstitial_ready");
    // recorded as a call, answered as the test set it (false until then).
    bool Ask(const std::string& sdk, const std::string& name);
    void SetAnswer(const std::string& sdk, const std::string& name, bool value);
    // The calls of one SDK's name, in order.
    std::vector<Call> CallsOf(const std::string& sdk, const std::string& name) const;
    // Forgets calls, scripts, servers of answers, answers and listeners.
    void Reset();

    std::vector<Call> Calls;

private:
    std::map<std::pair<std::string, std::string>, std::vector<Answer>> _scripts;
    std::map<std::pair<std::string, std::string>, Answerer> _answerers;
    std::map<std::pair<std::string, std::string>, bool> _answers;
    std::multimap<std::string, std::pair<int, Handler>> _listeners;
    int _nextListener = 0;
};
