#include "User/ActionsByRules/Rules/UserABREnergyWithFreeRule.h"
