#pragma once
// Fault switches set by tests through the control endpoint. A set of faults
// applies to the next game request only, or to every one while sticky; a new
// set replaces the old one and an empty object clears them.

#include "tools/devserver/Faults.h"
#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class FaultSwitches {
public:
    // False, with the reason, for unknown keys or values out of range; the
    // current faults are then left as they were.
    bool Set(const Json& request, std::string& error);

    // The faults for the request being answered now.
    Faults Take();

private:
    Faults _faults;
    bool _sticky = false;
};

} // namespace devserver
