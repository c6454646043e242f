#include "User/ActionsByRules/Rules/UserABRUndefinedRule.h"
