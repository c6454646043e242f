#pragma once
// Test helper for the web adapters: the stand-in page answers a page function
// through "apiCallback" with the call id the game appended, and delivers the
// page's own callbacks.

#include "game/Platform/Adapter/AdapterFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

class WebAdapterFixture : public AdapterFixture {
protected:
    // Gives the "data" the page answers with for a call's arguments.
    using Responder = std::function<Value(const std::vector<Value>& arguments)>;

    void AnswerThroughCallback(const std::string& function, Responder responder)
    {
        Page.Answer(function, [responder](HostPageStandIn& page, const std::vector<Value>& arguments) {
            page.SendToGame(
                Value{{"name", "apiCallback"}, {"data", {{"id", arguments.back()}, {"data", responder(arguments)}}}}
                    .dump());
        });
    }

    void PageCallback(const std::string& name, const Value& data = Value())
    {
        Page.SendToGame(Value{{"name", name}, {"data", data}}.dump());
    }

    // The calls of the page function "api" for one method.
    std::size_t ApiCalls(const std::string& method) const
    {
        std::size_t count = 0;
        for (const auto& call : Page.CallsOf("api")) {
            count += !call.Arguments.empty() && call.Arguments.front() == method ? 1 : 0;
        }
        return count;
    }
};

} // namespace test
