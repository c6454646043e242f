#pragma once
// One player as the server sends it: the changed players of an answer ("users",
// uid -> record) and the other players named inside community, rating, market
// and wish records. The record is a delta: every section is absent unless the
// server sent it, and an absent section leaves that part of the model alone.
// Sections meant for the signed-in player only are the updater's to skip for
// others.
//
// The members are grouped in four bases: copying, moving and destroying every
// member's tree is more code than one source compiles quickly, and each
// group's compiles in a source of its own, in parallel with the others.

#include "Network/Queries/ServerObjects/User/ServerUserEventsSection.h"
#include "Network/Queries/ServerObjects/User/ServerUserFarmSection.h"
#include "Network/Queries/ServerObjects/User/ServerUserFeaturesSection.h"
#include "Network/Queries/ServerObjects/User/ServerUserServicesSection.h"

#include "engine/json/Mapper.h"

struct ServerUser : ServerUserFarmSection, ServerUserServicesSection, ServerUserEventsSection, ServerUserFeaturesSection {};

ENGINE_JSON_RECORD(ServerUser::MobileCodeData);

ENGINE_JSON_RECORD(ServerUser);
