#pragma once
// The party submarine's settings file: the plain submarine's sections, the
// ingredient weights and the advert point of the free fuel.

#include "Static/MiniGames/SubmarineSettingsModel.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>

struct IngredientProbabilityModel {
    std::int32_t ItemId = 0;
    float Value = 0.0F;
};

ENGINE_JSON_RECORD(IngredientProbabilityModel);

struct PartySubmarineProbabilityModel {
    std::optional<engine::json::OrderedMap<int, IngredientProbabilityModel>> Data;
};

ENGINE_JSON_RECORD(PartySubmarineProbabilityModel);

struct PartySubmarineAdPointModel {
    std::optional<std::int32_t> Value;
};

ENGINE_JSON_RECORD(PartySubmarineAdPointModel);

struct PartySubmarineSettingsModel : SubmarineSettingsModel {
    std::optional<PartySubmarineProbabilityModel> Probability;
    std::optional<PartySubmarineAdPointModel> AdpId;
};

ENGINE_JSON_RECORD(PartySubmarineSettingsModel);
