#pragma once
// A request manager over the scripted server that reads back the game commands
// it sent, batches opened, and each command's own keys without the common ones.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "engine/json/Value.h"

#include <vector>

class SentCommandsFixture : public QueryManagerFixture {
protected:
    // In the order they reached the server.
    std::vector<engine::json::Value> SentCommands() const;
    static engine::json::Value Keys(const engine::json::Value& command);
};
