#pragma once
// What a finished submarine run hands to the event, in the order the result
// command carries it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SubmarineGameResult {
    using Counts = std::map<std::string, std::int32_t>;

    std::int32_t Distance = 0;
    std::int32_t Battery = 0;
    std::int32_t TapCount = 0;
    // False when the battery counter was tampered with during the run.
    bool Integrity = true;
    Counts Collected;
    Counts Generated;
    std::vector<std::int32_t> UsedMiddlePatterns;
    std::vector<std::int32_t> UsedBottomPatterns;
};
