/*
 * Declares a rule whose Execute waits as long as the last UpdateCurrent told it to.
 */
#pragma once
// Passes after "tm" seconds (at once for 0).

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include <cstdint>

class UserABRWaitRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "wait";

    using UserABRRuleAbstract::UserABRRuleAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

private:
    // A duration in seconds, not a point in time as in the time rule.
    std::int64_t _timestamp = 0;
};
