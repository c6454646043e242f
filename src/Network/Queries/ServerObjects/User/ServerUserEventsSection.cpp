/*
 * Defines the events section's special members, which its header only declares.
 */
#include "Network/Queries/ServerObjects/User/ServerUserEventsSection.h"

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUserEventsSection);
