#include "User/ActionsByRules/Rules/UserABREnergySpendRule.h"
