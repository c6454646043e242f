#include "User/ActionsByRules/Actions/UserABRNoneAction.h"
