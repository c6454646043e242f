/*
 * Instantiates the codecs of the player record and its account-linking code.
 */
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "Network/Queries/ServerObjects/User/ServerUser.Mapping.h"

template struct engine::json::RecordCodec<ServerUser::MobileCodeData>;
// The later fields' reading stays out of this instantiation, through the extern declaration in the
// mapping header.
template struct engine::json::RecordCodec<ServerUser>;
