#pragma once
// The energy storm ("estorm" in the record's "action"): while one runs ("tm"
// ahead) and is shown ("s" true, or no activation "time" at all), an energy
// cost is ceil((1 - "prc" / 100) × cost), computed in single precision as the
// client does.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class EnergyStormRules {
public:
    // The cost under the player's storm at `now`; the cost itself without one.
    static std::int64_t Cost(const Json& record, std::int64_t cost, std::int64_t now);
};

} // namespace devserver
