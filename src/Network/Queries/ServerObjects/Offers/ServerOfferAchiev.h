#pragma once
// An offer of steps with rewards. Its "time" is the offer's duration, so the
// base record's Time stays empty here; the base record read from the same
// object still has it.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferAchiev : ServerOffer {
    // Kind of window to show.
    std::string WindowType;
    // Seconds.
    std::optional<std::int64_t> Duration;
    // Current step.
    std::optional<int> Step;
    std::optional<int> BankPos;
    std::optional<std::vector<ItemCount>> Items;
    std::string SaleText;
    // Whether the offer's tutorial is to run.
    std::optional<bool> NeedTutor;
};

ENGINE_JSON_RECORD(ServerOfferAchiev);
