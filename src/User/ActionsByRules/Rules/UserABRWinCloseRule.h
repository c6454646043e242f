#pragma once
// Passes when a window of the class "win" closes; with no class named, once no
// window is open any more (at once when none is).

#include "User/ActionsByRules/Rules/UserABRWindowRule.h"

#include <string>

class UserABRWinCloseRule : public UserABRWindowRule {
public:
    static constexpr std::string_view TYPE = "winClose";

    using UserABRWindowRule::UserABRWindowRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

protected:
    // Whether this closing window of the named class counts.
    virtual bool Counts(const IServerLogsClip&) const { return true; }

private:
    engine::Promise<void> WhenAllClosed();

    std::string _windowName;
};
