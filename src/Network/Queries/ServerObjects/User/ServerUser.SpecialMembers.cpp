// The player's copy, move and destruction, apart from its reader: each takes
// over a gigabyte to compile, together more than a compile job may use.
#include "Network/Queries/ServerObjects/User/ServerUser.h"

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUser);
