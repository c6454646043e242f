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

template <>
struct engine::json::Mapping<ModelResponse> {
    using R = ModelResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<DataResponse>::Fields,
        std::make_tuple(Field("Items", &R::Items), Field("Entities", &R::Entities),
            Field("ShopBookmarks", &R::ShopBookmarks), Field("GameLevels", &R::GameLevels), Field("Areas", &R::Areas),
            Field("Contracts", &R::Contracts), Field("Drops", &R::Drops), Field("Expansions", &R::Expansions),
            Field("Settings", &R::Settings), Field("CarOrderSources", &R::CarOrderSources),
            Field("PersOrders", &R::PersOrders), Field("Delivery", &R::Delivery), Field("Teletype", &R::Teletype),
            Field("Market", &R::Market), Field("AchievementGroups", &R::AchievementGroups),
            Field("Achievements", &R::Achievements), Field("CommunitiesData", &R::CommunitiesData),
            Field("AnimalsData", &R::AnimalsData), Field("SportTypes", &R::SportTypes),
            Field("RacingData", &R::RacingData), Field("BeeHiveData", &R::BeeHiveData),
            Field("HedgehogsData", &R::HedgehogsData), Field("SquirrelsData", &R::SquirrelsData),
            Field("DogsData", &R::DogsData), Field("PVPOfferFair", &R::PVPOfferFair),
            Field("AirshipOfferFair", &R::AirshipOfferFair), Field("LotteryData", &R::LotteryData),
            Field("ZooTypes", &R::ZooTypes), Field("ZooData", &R::ZooData),
            Field("AcademyTreeData", &R::AcademyTreeData), Field("ExpeditionData", &R::ExpeditionData),
            Field("FarmerPass", &R::FarmerPass), Field("CollectionBookmarks", &R::CollectionBookmarks),
            Field("Collections", &R::Collections)));
};
