#pragma once
// An entry of the race journal. Its own "type" and "uid" replace the chat
// message's members of those keys.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ChatMessageLogServer : ChatMessageServer {
    // Kind of the race event; read in place of the message's "type".
    int type = 0;
    // The player; read in place of the message's "uid".
    std::string uid;
    // Task slot.
    int slot = 0;
    // Item id of the task.
    std::optional<int> item;
    std::optional<int> cnt;
    // Task time.
    int time = 0;
    // Reward.
    int rwrd = 0;
    // Item id and count joined by ":", used when "item" is absent.
    std::string its;
    // Time of the entry.
    int logTime = 0;
};

ENGINE_JSON_RECORD(ChatMessageLogServer);
