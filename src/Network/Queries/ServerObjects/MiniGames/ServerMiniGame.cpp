/*
 * Instantiates the mini-game codec; its field table sits in the header, where ServerForest reuses
 * it.
 */
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerMiniGame>;
