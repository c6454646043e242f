/*
 * Numbers a property's levels and looks them up by that 1-based number.
 */
#include "Static/Racing/RacingType.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

#include <cstddef>

void RacingType::UpdateLevelsData()
{
    int level = 0;
    for (auto& entry : Levels) {
        // A raw address: if the property is copied or moved, its levels keep pointing at the old
        // object until this runs again.
        entry.Data = this;
        entry.Level = ++level;
    }
}

const AnimalLevel* RacingType::GetLevelById(int id) const
{
    // Testing for below 1 first keeps a negative id out of the unsigned cast. With three levels,
    // ids 1 to 3 map to positions 0 to 2.
    if (id < 1 || static_cast<std::size_t>(id) > Levels.size()) {
        return nullptr;
    }
    return &Levels[static_cast<std::size_t>(id) - 1];
}

const AnimalLevel* RacingType::MaxLevel() const
{
    return Levels.empty() ? nullptr : &Levels.back();
}

std::string RacingType::Name() const
{
    return Game::Localize("race_type_" + std::to_string(PropertyId));
}

template <>
struct engine::json::Mapping<RacingType> {
    static constexpr auto Fields = std::make_tuple(Field("levels", &RacingType::Levels));
};

template struct engine::json::RecordCodec<RacingType>;
