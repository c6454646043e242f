#pragma once
// One level of a party submarine element: its effect is the mean of its
// values in percent.

#include "Static/MiniGames/SubmarineElementLevel.h"

#include <cstdint>
#include <memory>
#include <vector>

class PartySubmarineElementLevel : public SubmarineElementLevel {
public:
    PartySubmarineElementLevel(std::int32_t levelId, const std::shared_ptr<SubmarineElement>& element,
        std::vector<std::int32_t> values, std::vector<ItemCount> inItems);

    // The mean of Values, truncated toward zero; 0 without values.
    std::int32_t Value() const override;
    // The element's level numbered one higher, or none.
    std::shared_ptr<PartySubmarineElementLevel> NextLevel() const;

    std::vector<std::int32_t> Values;
};
