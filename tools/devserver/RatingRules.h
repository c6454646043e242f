#pragma once
// The game server's rules for the player ratings on a stored player record:
// "inforatings" answers the three pages of the record's "ratings" (the global
// "winners", "leaders", "list" and "data" by page) and the player's own lines
// by page ("rating": "rank", "rank_old", "score", "score_old"). Nothing changes.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class RatingRules {
public:
    Json Info(Json& record, const Json& request) const;
};

} // namespace devserver
