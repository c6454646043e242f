#pragma once
// Passes at once while the player's farm amount of the item, items still flying
// to their counter included, is within the bounds.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

class UserABRItemRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "item";

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

private:
    int _itemId = 0;
};
