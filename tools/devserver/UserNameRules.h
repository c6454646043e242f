#pragma once
// The game server's rule for the player's profile ("uname"): a first name
// ("fn", at least two characters), a last name ("ln") and an avatar address
// ("avatar") replace the record's "info" ones (an empty first name is none); "pers" (1 or 2) is the chosen
// character; "clothes" ({"guy": {group: number}, "girl": {...}}) replaces the
// packs it names. Keys the request leaves out keep their stored values. A short
// name, an unknown character or a malformed outfit refuse the whole command,
// which then changes nothing. The answer carries "info" whole.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class UserNameRules {
public:
    static constexpr std::size_t MinNameLength = 2;

    Json Save(Json& record, const Json& request) const;
};

} // namespace devserver
