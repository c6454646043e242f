/*
 * Keeps the window name from the server record and shares it with derived actions through a
 * read-only accessor, so that a variant needs to replace only the run step and its type name.
 */
#pragma once
// Replaces the server window queue with the window "win", and passes.

#include "User/ActionsByRules/UserABRActionAbstract.h"

#include <string>

class UserABRWinOpenAction : public UserABRActionAbstract {
public:
    static constexpr std::string_view TYPE = "winOpen";

    using UserABRActionAbstract::UserABRActionAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

protected:
    const std::string& ServerWindow() const { return _serverWindow; }

private:
    std::string _serverWindow;
};
