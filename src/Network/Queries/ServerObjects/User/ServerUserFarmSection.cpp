/*
 * Defines the farm section's special members, which its header only declares.
 */
#include "Network/Queries/ServerObjects/User/ServerUserFarmSection.h"

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUserFarmSection);
