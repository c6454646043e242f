/*
 * Reads a worker house with the fields of EntityProduction; the minimum level is not among those
 * added here.
 */
#include "Static/Entities/EntityWorkerHouse.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>

void EntityWorkerHouse::UpdateMinLevel(int index)
{
    // From the initial 1, calls with 3 and then 2 leave 3.
    _minLevelIndex = std::max(_minLevelIndex, index);
}

template <>
struct engine::json::Mapping<EntityWorkerHouse> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};

template struct engine::json::RecordCodec<EntityWorkerHouse>;
