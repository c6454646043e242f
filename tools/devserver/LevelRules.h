#pragma once
// The game server's player level: when a command raises the player's
// experience item, the stored level ("info"/"level") rises past every level
// whose experience ("exp", counted from the start, that completes the level)
// the player has reached, and the answer carries the new level. The client
// reads "exp" the same way.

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
    bool CompletedBy(std::int64_t level, std::int64_t experience) const;

    const Json& _levels;
    const Json& _items;
};

} // namespace devserver
