#pragma once
// Test helper: a main loop with the in-process hosting page behind the page
// bridge, a record of the log, and adapters made from page variables.

#include "game/GameLoopFixture.h"

#include "Localization/GameLocalization.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"
#include "Platform/Web/HostPageStandIn.h"

#include "engine/json/Value.h"

#include <memory>
#include <string>

namespace test {

class AdapterFixture : public GameLoopFixture {
protected:
    using Value = engine::json::Value;

    AdapterFixture() { ExternalInterface::SetPage(&Page); }
    ~AdapterFixture() override
    {
        ExternalInterface::SetPage(nullptr);
        Game::Social.reset();
        GameLocalization::Locale = "en";
    }

    static std::shared_ptr<SocialAdapterParams> Params(const Value& vars = Value::object())
    {
        auto params = std::make_shared<SocialAdapterParams>();
        params->AddIframeVars(&vars);
        return params;
    }

    // Sends the page's call of a callback that wants its answer back.
    void AskPage(const std::string& name, const Value& data = Value())
    {
        Page.SendToGame(Value{{"name", name}, {"data", data}, {"needResponse", true}}.dump());
    }

    // The answers the game sent back for the callback, in order.
    std::vector<Value> Answers(const std::string& name) const
    {
        std::vector<Value> answers;
        for (const auto& call : Page.CallsOf(std::string(ExternalInterface::RESPONSE_PREFIX) + name)) {
            answers.push_back(call.Arguments.empty() ? Value() : call.Arguments.front());
        }
        return answers;
    }

    HostPageStandIn Page;
    LogRecord Log;
};

} // namespace test
