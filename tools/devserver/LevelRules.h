#pragma once
// The game server's player level: when a command raises the player's
// experience item to a level's "exp", the stored level ("info"/"level") rises
// and that "exp" is taken off, once for every level so completed; the answer
// carries the new level and the experience left. The experience item counts
// within the current level, as the client counts it.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>

namespace devserver {

class LevelRules {
public:
    // `levels` is "levels.json", `items` "items.json".
    LevelRules(const Json& levels, const Json& items) : _levels(levels), _items(items) {}

    std::int64_t Experience(const Json& record) const;
    // After an accepted command; `before` is the experience before it.
    void AfterCommand(Json& record, std::int64_t before, Json& answer) const;

private:
    // The experience that completes the level; none for the last level.
    std::optional<std::int64_t> NeedOf(std::int64_t level) const;

    const Json& _levels;
    const Json& _items;
};

} // namespace devserver
