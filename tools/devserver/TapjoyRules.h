#pragma once
// The game server's rule for the offer wall's items ("tapjoy" {"item"}): one
// held item whose catalogue entry names a "tapjoy" target turns into one of
// that target. The answer carries "items" whole and the "reward" given. An
// item not held, or one without a target, gets the error answer and changes
// nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class TapjoyRules {
public:
    explicit TapjoyRules(const Json& items) : _items(items) {}

    Json Convert(Json& record, const Json& request) const;

private:
    const Json& _items; // "items.json"
};

} // namespace devserver
