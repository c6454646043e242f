#pragma once
// The game server's rules for a friend's help with fruit-tree wishes
// ("frndobjhelp") on stored player records. A player's wishes live in the
// record's "wish" section: "trees" → "data" lists the tree wishes ("area_id",
// "obj_id", "status": 1 posted, 2 helped, and "user", the helper's record).
// The help is checked against the friend's record (a posted wish for the tree,
// or for object 0 in area 1 at least one posted wish), applied by marking the
// wishes helped by the caller, and answered with the friend's changed wishes;
// a refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class WishRules {
public:
    // The tree is the request's "id" in its "areaid"; `helper` is the caller's record.
    Json HelpTrees(Json& friendRecord, const Json& helper, const Json& request) const;
};

} // namespace devserver
