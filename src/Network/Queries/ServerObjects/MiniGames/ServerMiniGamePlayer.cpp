/*
 * Instantiates the codec from the field list that the header holds, where derived players can
 * reuse it.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerMiniGamePlayer>;
