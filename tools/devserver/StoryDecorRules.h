#pragma once
// The game server's rule for buying a finished story's decorations
// ("story_decor_buy": "id" the story area, "num" one decoration of its
// "story_decor" entry, or no "num" for all that are still locked). Each bought
// decoration's shop entry loses its lock and its count goes to the "store".
// One decoration costs its own "cost" and lowers the area's buy-all "cost" by
// that price less the area's "sale" percent (dropped below 1); all cost the
// buy-all price. A decoration already bought, nothing left to buy, or a player
// who cannot pay gets the error answer and changes nothing. The answer carries
// "items", "shop", "store" and "story_decor" whole.
// A story quest unlocks one decoration for sale ("story_decor_unlock", the
// same "id" and "num"): its locked shop entry loses the lock, and the answer
// carries "shop" and "story_decor" whole; an unknown decoration or one
// unlocked already is refused.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class StoryDecorRules {
public:
    Json Buy(Json& record, const Json& request) const;
    Json Unlock(Json& record, const Json& request) const;
};

} // namespace devserver
