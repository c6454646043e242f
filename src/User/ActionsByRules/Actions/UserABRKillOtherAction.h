#pragma once
// Ends the action by rules "action" for good (an empty, done set when there is
// none under that id), and passes.

#include "User/ActionsByRules/UserABRActionAbstract.h"

class UserABRKillOtherAction : public UserABRActionAbstract {
public:
    static constexpr std::string_view TYPE = "kill";

    using UserABRActionAbstract::UserABRActionAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

private:
    int _actionId = 0;
};
