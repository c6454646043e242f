#include "User/ActionsByRules/Rules/UserABREnergyRule.h"
