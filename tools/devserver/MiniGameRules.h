#pragma once
// The game server's rules for entering the mini-game events of a stored player
// record. Each event ("submarine", "forest") keeps its schedules under
// "mini_games"/<event>/"time", keyed by id, with "stime", "etime",
// "game_type", "available" and "init_level". "<event>_init" ("tid") enters the
// schedule: it must be running, available and open at the player's level; the
// event's room ("Data") is made from it and the event is answered under
// "global". A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class MiniGameRules {
public:
    explicit MiniGameRules(std::string event) : _event(std::move(event)) {}

    Json Init(Json& record, const Json& request) const;

private:
    std::string _event;
};

} // namespace devserver
