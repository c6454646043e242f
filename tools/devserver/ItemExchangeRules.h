#pragma once
// The game server's rule for trading items for experience ("to_exp": "item"
// {"id", "cnt"}): every piece of an item whose catalogue entry sells for
// experience ("to_exp" of "items.json") gives that much of the experience
// item. An item that sells for none, a count below 1 or more pieces than the
// player holds gets the error answer and changes nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class ItemExchangeRules {
public:
    // `items` is "items.json".
    explicit ItemExchangeRules(const Json& items) : _items(items) {}

    Json Exchange(Json& record, const Json& request) const;

private:
    const Json& _items;
};

} // namespace devserver
