#pragma once
// Passes once the player spends story energy. Without the player's story energy
// (this client has no such model yet) it fails after a wait and the set retries.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

class UserABREnergySpendRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "energySpend";
    static constexpr float WAIT_TIME = 5.0f;

    using UserABRRuleAbstract::UserABRRuleAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override { return FailAfter(WAIT_TIME, "No story energy"); }
    void UpdateCurrent(const ServerABRRule&) override {}
};
