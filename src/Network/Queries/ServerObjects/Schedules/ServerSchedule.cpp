/*
 * Compiles the plain schedule's codec; its Mapping stays in the header, where
 * ServerMiniGameSchedule reuses it.
 */
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerSchedule>;
