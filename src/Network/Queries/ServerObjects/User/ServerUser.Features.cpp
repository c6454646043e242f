// The reading of the player record's later fields: the state of the
// features and events (see ServerUser.Mapping.h).

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "Network/Queries/ServerObjects/User/ServerUser.Mapping.h"

template void
engine::json::RecordCodec<ServerUser>::ReadFields<engine::json::Mapping<ServerUser>::ReadSplit, ServerUserFieldCount>(
    const engine::json::CollectedMember*, const std::uint64_t*, ServerUser&, engine::json::ReadContext&);
