#pragma once
// The game server's rules for the mini-game events of a stored player record.
// Each event ("submarine", "forest") keeps its state under
// "mini_games"/<event>: the schedules under "time", keyed by id, with "stime",
// "etime", "game_type", "available" and "init_level"; once entered, the room
// id ("id"), its push channel ("ch") and the room itself ("Data": times,
// players, rewards by place). The event travels in every answer's "global"
// section under its name. "<event>_init" ("tid") enters the schedule: it must
// be running, available and open at the player's level; the event's room is
// made from it. A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class MiniGameRules {
public:
    explicit MiniGameRules(std::string event) : _event(std::move(event)) {}

    const std::string& Event() const { return _event; }
    // The event's global section for the record, with the room's channel once
    // there is a room; null when the record holds no such event.
    Json Section(const Json& record) const;
    Json Init(Json& record, const Json& request) const;
    // A room entry's "user": the room keeps only the player's own uid, so their
    // entry takes the name, level and picture it lacks from the player's own card.
    static Json OwnUser(const Json& player, const Json& record);

private:
    std::string _event;
};

} // namespace devserver
