#pragma once
// A file-list answer whose files are kept as parsed JSON: file name -> entry.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/StaticData/CrcJsonData.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <string>

struct GetFilesJSONResponse : BaseApiResponse {
    engine::json::OrderedMap<std::string, CrcJsonData<engine::json::Value>> Files;
};

ENGINE_JSON_RECORD(GetFilesJSONResponse);
