#pragma once
// The game server's rule for taking a waiting gift ("gift" with "type"): the
// record's "gifts" holds the gifts by type, each type a list of gift objects
// ({"id", "its", "user"}) as the client reads them; the first gift of that
// type gives its items ("its") and leaves the list. A type with no gift is
// refused and changes nothing. The answer carries "gifts" and the drop.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class GiftRules {
public:
    Json Take(Json& record, const Json& request) const;
};

} // namespace devserver
