#pragma once
// The base of the rules that pass while a figure of the player lies within
// ["s", "e"], both ends included.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

class UserABRRangeRule : public UserABRRuleAbstract {
public:
    using UserABRRuleAbstract::UserABRRuleAbstract;

    void UpdateCurrent(const ServerABRRule& data) override;

protected:
    bool InRange(int value) const { return Inside(value, _start, _end); }

private:
    int _start = 0;
    int _end = 0;
};
