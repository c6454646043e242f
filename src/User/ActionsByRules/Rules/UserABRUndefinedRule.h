#pragma once
// A rule of a type the client does not know: the set holding it never runs.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

class UserABRUndefinedRule : public UserABRRuleAbstract {
public:
    using UserABRRuleAbstract::UserABRRuleAbstract;

    std::optional<std::string_view> Type() const override { return std::nullopt; }
    engine::Promise<void> Execute() override { return Failed("Undefined rule"); }
    void UpdateCurrent(const ServerABRRule&) override {}
};
