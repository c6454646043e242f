#pragma once
// Keys a test puts on the next answer to a player's command ("show_adv",
// "events", ...), as the game server adds them to whichever answer comes
// next. They are handed out once; a new set replaces one not yet handed out.
// With "in_response" they go on the first element of a batch answer's
// "responses", which the client applies as a command's own answer.

#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class NextAnswerKeys {
public:
    // False, with the reason, unless the request is {"keys": {...}}, with "in_response" optional.
    bool Set(const Json& request, std::string& error);

    // Puts the keys over the answer's own and forgets them.
    void ApplyTo(Json& answer);

private:
    Json _keys = Json::object();
    bool _inResponse = false;
};

} // namespace devserver
