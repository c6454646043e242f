#pragma once
// The base of the actions by rules: their completion is logged to the server.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

class UserABRActionAbstract : public UserABRRuleAbstract {
public:
    using UserABRRuleAbstract::UserABRRuleAbstract;

    bool NeedSendLog() const override { return true; }
    void DebugLogRun() override;
};
