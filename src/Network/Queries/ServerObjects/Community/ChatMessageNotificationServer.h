#pragma once
// A notification of the community chat.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ChatMessageNotificationServer : ChatMessageServer {
    // Its arguments.
    std::optional<std::vector<std::string>> Data;
    // Uids of the friends concerned.
    std::optional<std::vector<std::string>> Friends;
    // Item concerned.
    std::optional<int> Item;
};

ENGINE_JSON_RECORD(ChatMessageNotificationServer);
