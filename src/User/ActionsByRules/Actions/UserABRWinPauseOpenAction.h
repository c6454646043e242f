#pragma once
// Queues the server window "win" for the player's next idle moment, and passes.

#include "User/ActionsByRules/Actions/UserABRWinOpenAction.h"

class UserABRWinPauseOpenAction : public UserABRWinOpenAction {
public:
    static constexpr std::string_view TYPE = "winPauseOpen";

    using UserABRWinOpenAction::UserABRWinOpenAction;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
};
