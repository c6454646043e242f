#pragma once
// One level of a race animal's property: its value, how long the upgrade to
// it takes and what it costs. Its property and its 1-based place are set once
// the catalogue is merged.

#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

class RacingType;

class AnimalLevel {
public:
    // The premium-currency price of finishing the upgrade with `timeLeft`
    // seconds to go: a share of the force price, rounded up; 0 without a force
    // price or for an upgrade that takes no time.
    int GetMoney2ForSpeedUp(std::int64_t timeLeft) const;

    const std::vector<ItemCount>& Prices() const { return prices; }
    // The first upgrade price; none without prices.
    const ItemCount* Price() const { return prices.empty() ? nullptr : &prices.front(); }

    int Value = 0;
    // Seconds the upgrade to this level takes.
    int Time = 0;
    std::vector<ItemCount> prices;
    std::optional<ItemCount> ForcePrice;
    // The owning property, inside its animal; valid until the next merge, which sets it again.
    const RacingType* Data = nullptr;
    int Level = 0;
};

ENGINE_JSON_RECORD(AnimalLevel);

template <>
struct MergeMembers<AnimalLevel> {
    using T = AnimalLevel;
    static constexpr std::string_view Name = "AnimalLevel";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Value", &T::Value, MergeType::REWRITE),
        ParamDecorator("Time", &T::Time, MergeType::REWRITE), ParamDecorator("prices", &T::prices, MergeType::REWRITE),
        ParamDecorator("ForcePrice", &T::ForcePrice, MergeType::REWRITE));
};
