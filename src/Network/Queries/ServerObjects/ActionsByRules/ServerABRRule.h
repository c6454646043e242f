#pragma once
// One rule of a server action by rules: a condition the player's play must
// meet, or, with the type "action", what to do then. The player model tells
// the known types and actions apart from undefined ones.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>

struct ServerABRRule {
    // Rule kind ("winOpen", "request", "level", ..., "action").
    std::string Type;
    // Command name to send.
    std::string Request;
    // Data of that command.
    engine::json::Value Post;
    // Window to open.
    std::string WindowName;
    int StartValue = 0;
    int EndValue = 0;
    std::int64_t Time = 0;
    // Bank tab.
    int BankType = 0;
    // The rule is met by a payment.
    bool ResolveOnPayment = false;
    // Kind of action of an "action" rule ("winOpen", "setStatus", ...).
    std::string ActionType;
    // Action id.
    int Action = 0;
    // Item id.
    int Item = 0;
    // Entity id.
    int Entity = 0;
    engine::json::Value Data;
};

ENGINE_JSON_RECORD(ServerABRRule);
