#pragma once
// Passes while the shown map's area is within the bounds; without a map it
// fails after a wait.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

class UserABRAreaRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "area";
    static constexpr float WAIT_TIME = 2.0f;

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
};
