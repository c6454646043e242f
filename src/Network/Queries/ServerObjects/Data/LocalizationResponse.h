#pragma once
// A data answer carrying translations: localisation key -> text.

#include "Network/Queries/ServerObjects/Data/DataResponse.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <string>

struct LocalizationResponse : DataResponse {
    engine::json::OrderedMap<std::string, std::string> All;
};

ENGINE_JSON_RECORD(LocalizationResponse);
