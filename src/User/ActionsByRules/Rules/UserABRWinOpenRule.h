/*
 * Adds to the window wait a class name that UpdateCurrent stores and Execute compares.
 */
#pragma once
// Passes when a window of the class "win" opens.

#include "User/ActionsByRules/Rules/UserABRWindowRule.h"

#include <string>

class UserABRWinOpenRule : public UserABRWindowRule {
public:
    static constexpr std::string_view TYPE = "winOpen";

    using UserABRWindowRule::UserABRWindowRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

private:
    // An empty name has no special meaning here, unlike in the close rule.
    std::string _windowName;
};
