#pragma once
// Passes at once while the player's level is within the bounds.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

class UserABRLevelRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "level";

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
};
