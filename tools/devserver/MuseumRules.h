#pragma once
// The game server's rule for turning a museum collection in ("collrwrd", "id"
// the collection of "colls.json"): the player must hold one of every part, and
// a collection that is not renewable is turned in once; one of each part is
// taken, the "rwrd_drop" drop given and the record's "colls" entry marked
// "end". The answer carries "items" and "colls" whole; a refused command
// changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class MuseumRules {
public:
    MuseumRules(const Json& collections, const Json& drops) : _collections(collections), _drops(drops) {}

    Json TakeReward(Json& record, const Json& request) const;

private:
    const Json& _collections;
    const Json& _drops;
};

} // namespace devserver
