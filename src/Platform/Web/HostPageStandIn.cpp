/*
 * Records each call before running its scripted reaction, so the reaction already finds that call
 * in Calls. A reaction may use SendToGame, which enters the bridge directly and can lead back into
 * Call before the first one returns.
 */
#include "Platform/Web/HostPageStandIn.h"

#include "Platform/Web/ExternalInterface.h"

#include <utility>

void HostPageStandIn::Call(const std::string& functionName, const std::vector<engine::json::Value>& arguments)
{
    _calls.push_back({functionName, arguments});
    auto reaction = _reactions.find(functionName);
    if (reaction != _reactions.end()) {
        // Run from a copy, since the reaction may replace itself through Answer.
        Reaction run = reaction->second;
        run(*this, arguments);
    }
}

void HostPageStandIn::Answer(const std::string& functionName, Reaction reaction)
{
    _reactions[functionName] = std::move(reaction);
}

void HostPageStandIn::SendToGame(std::string_view message) { ExternalInterface::Create().Callback(message); }

std::vector<HostPageStandIn::PageCall> HostPageStandIn::CallsOf(const std::string& functionName) const
{
    std::vector<PageCall> calls;
    for (const PageCall& call : _calls) {
        if (call.Function == functionName) {
            calls.push_back(call);
        }
    }
    return calls;
}
