#pragma once
// Passes while the player's story energy, energy still flying to its counter
// included, is within the bounds. It needs the HUD's drop controller and the
// player's story energy; this client has no story energy model yet, so the rule
// takes its path for missing models: it fails after a wait and the set retries.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

class UserABREnergyRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "energy";
    static constexpr float WAIT_TIME = 2.0f;

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override { return FailAfter(WAIT_TIME, "No story energy"); }
};
