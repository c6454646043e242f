#pragma once
// Keys a test puts over the "server" command's answer (another base address
// for a redirect, the fast-load switch, ...), applied after everything the
// server fills in itself. A new set replaces the old one; an empty object
// clears them.

#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class ServerOverrides {
public:
    // False, with the reason, for a key the answer does not have or a value
    // of the wrong type; the current overrides are then left as they were.
    bool Set(const Json& request, std::string& error);

    void ApplyTo(Json& answer) const;

private:
    Json _keys = Json::object();
};

} // namespace devserver
