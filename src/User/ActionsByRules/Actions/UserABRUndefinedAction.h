#pragma once
// An action of a type the client does not know: it always fails.

#include "User/ActionsByRules/UserABRActionAbstract.h"

class UserABRUndefinedAction : public UserABRActionAbstract {
public:
    using UserABRActionAbstract::UserABRActionAbstract;

    std::optional<std::string_view> Type() const override { return std::nullopt; }
    engine::Promise<void> Execute() override { return Failed("Undefined action"); }
    void UpdateCurrent(const ServerABRRule&) override {}
};
