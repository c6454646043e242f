/*
 * Defines the features section's special members, which its header only declares.
 */
#include "Network/Queries/ServerObjects/User/ServerUserFeaturesSection.h"

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUserFeaturesSection);
