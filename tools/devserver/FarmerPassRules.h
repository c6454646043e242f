#pragma once
// The game server's rules for the farmer pass of a stored player record: the
// pass is the "fp" offer of the record's "action" section. "actionrwrs" takes
// one prize ("id") or every prize the held tokens reach, and with "close" 1
// ends the pass, keeping its totals for the season history; "actionstep"
// starts the pass ("stp" 1); "actionfporder" spends a ticket for a pass order:
// the car ticket adds a pass token to the first board order without one, the
// train ticket adds a free train order. Only the premium prizes of a bought
// pass ("s" above 0) can be taken. A refused command changes nothing and gets
// the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class FarmerPassRules {
public:
    struct Catalogue {
        const Json& Items; // "items.json"
    };

    explicit FarmerPassRules(Catalogue catalogue) : _catalogue(catalogue) {}

    Json TakePrizes(Json& record, const Json& request) const;
    Json Start(Json& record, const Json& request) const;
    Json MakeOrder(Json& record, const Json& request) const;

private:
    Catalogue _catalogue;
};

} // namespace devserver
