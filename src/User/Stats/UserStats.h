#pragma once
// The player's payment figures as the server counts them; the server-driven
// actions compare them against their bounds.

#include <cstdint>

struct ServerUserStats;

class UserStats {
public:
    // Each figure the section carries replaces the held one; none changes nothing.
    void Update(const ServerUserStats* stats);

    std::int32_t WeightUSD = 0;
    std::int32_t PayCount = 0;
};
