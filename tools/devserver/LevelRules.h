#pragma once
// The game server's player level: when a command raises the player's
// experience item, the stored level ("info"/"level") rises to the highest
// level of the levels table whose experience ("exp", counted from the start)
// the player has reached, and the answer carries the new level.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class LevelRules {
public:
    // `levels` is "levels.json", `items` "items.json".
    LevelRules(const Json& levels, const Json& items) : _levels(levels), _items(items) {}

    std::int64_t Experience(const Json& record) const;
    // After an accepted command; `before` is the experience before it.
    void AfterCommand(Json& record, std::int64_t before, Json& answer) const;

private:
    const Json& _levels;
    const Json& _items;
};

} // namespace devserver
