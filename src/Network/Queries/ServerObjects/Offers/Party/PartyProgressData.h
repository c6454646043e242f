#pragma once
// The party's stage progress as the party record sends it ("progress"); every
// key is optional and a missing one changes nothing.

#include "User/Offers/Party/PartyStage.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct PartyProgressData {
    std::optional<PartyStage> Stage;
    std::optional<std::int32_t> Stars;
    std::optional<std::int32_t> NeedStars;
    // Collecting: where the star loss counts from; timed stages: their end.
    std::optional<std::int64_t> LastRemoveTime;
    std::optional<std::int32_t> RemoveInterval;
    std::optional<std::int32_t> RemoveStarsCount;
};

ENGINE_JSON_RECORD(PartyProgressData);
