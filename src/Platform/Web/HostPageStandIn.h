#pragma once
// An in-process hosting page for builds and tests without a browser: it records
// every call the game makes, answers the calls it was scripted to answer, and
// hands message texts to the game's bridge as the page's script would.

#include "Platform/Web/IHostPage.h"

#include "engine/json/Value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class HostPageStandIn : public IHostPage {
public:
    struct PageCall {
        std::string Function;
        std::vector<engine::json::Value> Arguments;
    };
    // Runs when the game calls the function it was set for.
    using Reaction = std::function<void(HostPageStandIn& page, const std::vector<engine::json::Value>& arguments)>;

    void Call(const std::string& functionName, const std::vector<engine::json::Value>& arguments) override;

    // Scripts the page's answer to one function; replaces an earlier one.
    void Answer(const std::string& functionName, Reaction reaction);
    // Delivers one message text to the bridge (made if needed), as the page does.
    void SendToGame(std::string_view message);

    const std::vector<PageCall>& Calls() const { return _calls; }
    // The calls of one function, in order.
    std::vector<PageCall> CallsOf(const std::string& functionName) const;

private:
    std::vector<PageCall> _calls;
    std::map<std::string, Reaction> _reactions;
};
