#pragma once
// Fault switches set by tests through the control endpoint. A set of faults
// applies to the next game request only, or to every one while sticky; with a
// "command", only to requests that carry that command (a batch does when one
// of its inner commands is it), others passing untouched. A new set replaces
// the old one and an empty object clears them.

#include "tools/devserver/Faults.h"
#include "tools/devserver/JsonFields.h"

#include <string>
#include <vector>

namespace devserver {

class FaultSwitches {
public:
    // False, with the reason, for unknown keys or values out of range; the
    // current faults are then left as they were.
    bool Set(const Json& request, std::string& error);

    // The faults for the request being answered now, which carries `commands`.
    Faults Take(const std::vector<std::string>& commands);

private:
    Faults _faults;
    bool _sticky = false;
    std::string _command; // empty: every request
};

} // namespace devserver
