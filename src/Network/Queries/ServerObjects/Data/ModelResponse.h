#pragma once
// The whole catalogue as one data answer; each key is the member's name.
// Catalogue records that are not built yet are held as parsed JSON, tables of
// them as id -> JSON.

#include "Network/Queries/ServerObjects/Data/DataResponse.h"
#include "Static/Settings.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>

struct ModelResponse : DataResponse {
    using Json = engine::json::Value;
    using Table = engine::json::OrderedMap<std::int32_t, Json>;

    Table Items;
    Table Entities;
    Table ShopBookmarks;
    Table GameLevels;
    Table Areas;
    Json Contracts;
    Json Drops;
    Table Expansions;
    ::Settings Settings;
    Table CarOrderSources;
    Table PersOrders;
    Json Delivery;
    Json Teletype;
    Json Market;
    Json AchievementGroups;
    Table Achievements;
    Json CommunitiesData;
    Table AnimalsData;
    Table SportTypes;
    Table RacingData;
    Json BeeHiveData;
    Json HedgehogsData;
    Json SquirrelsData;
    Json DogsData;
    Json PVPOfferFair;
    Json AirshipOfferFair;
    Json LotteryData;
    Table ZooTypes;
    Table ZooData;
    Json AcademyTreeData;
    Json ExpeditionData;
    Json FarmerPass;
    Table CollectionBookmarks;
    Table Collections;
};

ENGINE_JSON_RECORD(ModelResponse);
