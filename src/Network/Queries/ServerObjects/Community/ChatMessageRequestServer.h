#pragma once
// An item request of a community member.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ChatMessageRequestServer : ChatMessageServer {
    // Start time.
    std::optional<int> stm;
    // End time.
    std::optional<int> etm;
    // Item id asked for.
    std::optional<int> item;
    // Count asked for.
    std::optional<int> cnt;
    // Time the request was taken.
    std::optional<int> end;
    // The contributions: entries joined by "|", each of parts joined by ":",
    // the second part the count contributed.
    std::optional<std::string> data;
};

ENGINE_JSON_RECORD(ChatMessageRequestServer);
