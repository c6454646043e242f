#pragma once
// The order of a party's room board, shared by the live board and the saved
// standings: progress highest first, then the earlier time; a missing progress
// ranks below every present one, a missing time above every present one. Used
// with a stable sort, so equal players keep the order they came in.

#include <cstdint>
#include <optional>

inline bool PartyBoardRanksAbove(const std::optional<std::int32_t>& progressA,
    const std::optional<std::int64_t>& timeA, const std::optional<std::int32_t>& progressB,
    const std::optional<std::int64_t>& timeB)
{
    if (progressA != progressB) {
        return progressA.has_value() && (!progressB.has_value() || *progressA > *progressB);
    }
    return timeA != timeB && (!timeA.has_value() || (timeB.has_value() && *timeA < *timeB));
}
