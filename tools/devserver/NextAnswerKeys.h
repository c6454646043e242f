#pragma once
// Keys a test puts on the next answer to a player's command ("show_adv",
// "events", ...), as the game server adds them to whichever answer comes
// next, merged over the answer's own as a JSON merge patch. They are handed out once; a new set replaces one not yet handed out.
// With "in_response" they go on the first element of a batch answer's
// "responses", which the client applies as a command's own answer; with
// "in_response" naming a command they wait for that command and go on its
// own answer, where the batch's later answers cannot overwrite them.

#include "tools/devserver/JsonFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class NextAnswerKeys {
public:
    // False, with the reason, unless the request is {"keys": {...}}, with "in_response" optional.
    bool Set(const Json& request, std::string& error);

    // Merges the keys over the answer's own and forgets them, unless they wait for a command.
    void ApplyTo(Json& answer);
    // Merges the keys over the first of a command's own answers and forgets
    // them, when they wait for that command.
    void ApplyToAnswerOf(std::string_view action, std::vector<Json>& answers);

private:
    void PutOver(Json& target);

    Json _keys = Json::object();
    bool _inResponse = false;
    // The command whose answer takes the keys; empty for whichever answer comes next.
    std::string _action;
};

} // namespace devserver
