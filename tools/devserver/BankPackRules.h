#pragma once
// The game server's rule for taking a bank pack ("bankpack" with the pack's
// "id"; the packs are the player record's "bank_packs": bank kind to tile size
// to a list of packs). A pack sold for in-game currency (a crystal pack, or a
// "submarine" or "forest" mini-game pack) costs its "price", an
// advert pack needs a watched advert, a free pack is taken once and leaves its
// bank; packs sold through the store are refused here. The pack's "items"
// are added and shown as the answer's drop. A refused command changes nothing
// and gets the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class BankPackRules {
public:
    Json Take(Json& record, const Json& request) const;
};

} // namespace devserver
