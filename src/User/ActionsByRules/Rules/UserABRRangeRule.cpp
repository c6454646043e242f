/*
 * Takes the bounds unchecked from the record; a derived rule with fields of its own must call this
 * too.
 */
#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"

void UserABRRangeRule::UpdateCurrent(const ServerABRRule& data)
{
    _start = data.StartValue;
    _end = data.EndValue;
}
