/*
 * Keeps no state: the server record is ignored, and the run hands back the base's passed result
 * without starting a wait or a listener, so there is nothing to end.
 */
#pragma once
// Does nothing and passes; its completion is not logged.

#include "User/ActionsByRules/UserABRActionAbstract.h"

class UserABRNoneAction : public UserABRActionAbstract {
public:
    static constexpr std::string_view TYPE = "none";

    using UserABRActionAbstract::UserABRActionAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    bool NeedSendLog() const override { return false; }
    engine::Promise<void> Execute() override { return Passed(); }
    void UpdateCurrent(const ServerABRRule&) override {}
};
