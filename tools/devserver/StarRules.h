#pragma once
// The game server's rules for the entity stars and the drop boxes on a stored
// player record: "objgetstar" ("eid" the production entity, "c" the crystals
// paid) reaches the entity's next star, kept under "objst" (entity id ->
// {"tm", "s"}); "dropbox" ("id" the kind) opens an available drop box, whose
// flag under "dbox" then clears. A refused command changes nothing and gets
// the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class StarRules {
public:
    explicit StarRules(const Json& entities) : _entities(entities) {}

    Json BuyStar(Json& record, const Json& request) const;
    Json OpenDropBox(Json& record, const Json& request) const;

private:
    // The star list of the production entity; none for another entity.
    const Json* StarsOf(std::int64_t entityId) const;
    // The player's items and the named section, as an answer's changed player.
    static Json Answer(const Json& record, const char* section);

    const Json& _entities;
};

} // namespace devserver
