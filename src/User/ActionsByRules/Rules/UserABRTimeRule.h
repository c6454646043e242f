#pragma once
// Passes half a second after it starts when, at the start, the game time had
// reached "tm" (Unix seconds); otherwise fails then.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include <cstdint>

class UserABRTimeRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "time";
    static constexpr float CHECK_DELAY = 0.5f;

    using UserABRRuleAbstract::UserABRRuleAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    bool NeedSendLog() const override { return true; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

private:
    std::int64_t _timestamp = 0;
};
