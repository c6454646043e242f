#pragma once
// A community notice for the player.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "engine/json/Mapper.h"

struct ChatMessageNoticeServer : ChatMessageServer {
    // The community the notice is about. Kept as sent until its record is built.
    engine::json::Value cmmnt;
    // The player it is about.
    ServerUserRef User;
};

ENGINE_JSON_RECORD(ChatMessageNoticeServer);
