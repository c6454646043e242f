/*
 * Compiles the section's special members here, once for all its users.
 */
#include "Network/Queries/ServerObjects/User/ServerUserServicesSection.h"

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUserServicesSection);
