#include "User/ActionsByRules/Actions/UserABRUndefinedAction.h"
