#pragma once
// Passes on the first command handed to the request manager with the name
// "request" whose fields hold every top-level field of "post" (when given) with
// an equal value.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>

class BaseApiRequest;

class UserABRRequestRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "request";

    using UserABRRuleAbstract::UserABRRuleAbstract;
    ~UserABRRequestRule() override { _operationListener.Dispose(); }

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;
    void End() override;

    // Every top-level field of `part` is in `whole` with an equal value.
    static bool IsPartOf(const engine::json::Value& part, const engine::json::Value& whole);

private:
    bool Matches(const BaseApiRequest& request) const;
    bool CheckPost(const BaseApiRequest& request) const;

    std::string _request;
    engine::json::Value _post;
    engine::Disposable _operationListener;
    std::optional<engine::Promise<void>> _addRequestPromise;
};
