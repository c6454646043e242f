#pragma once
// The game server's rule for taking a waiting gift ("gift" with "type"): the
// record's "gifts" list holds each gift once ({"type", "user", "items"}); the
// gift of that type gives its items and leaves the list. An unknown or already
// taken type is refused and changes nothing. The answer carries "gifts" and
// the drop of the items.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class GiftRules {
public:
    Json Take(Json& record, const Json& request) const;
};

} // namespace devserver
