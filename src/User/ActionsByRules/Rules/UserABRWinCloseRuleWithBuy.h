#pragma once
// As the close rule, but a closing purchase window counts only when the player
// bought in it exactly as "payment" asks (or did not buy, for false).

#include "User/ActionsByRules/Rules/UserABRWinCloseRule.h"

class UserABRWinCloseRuleWithBuy : public UserABRWinCloseRule {
public:
    static constexpr std::string_view TYPE = "winCloseBuy";

    using UserABRWinCloseRule::UserABRWinCloseRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    void UpdateCurrent(const ServerABRRule& data) override;

protected:
    bool Counts(const IServerLogsClip& window) const override;

private:
    bool _resolveOnlyOnBuy = false;
};
