#pragma once
// Passes while the player's payment count is within the bounds; without the
// player's stats it fails after a wait.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

class UserABRPayCountRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "paycnt";
    static constexpr float WAIT_TIME = 2.0f;

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
};
