#pragma once
// The "files" object of a catalogue answer: one entry per catalogue file, each
// absent unless the answer line carries that file. Files whose catalogue
// records are not built yet are held as parsed JSON.

#include "Network/Queries/ServerObjects/StaticData/CrcJsonData.h"
#include "Network/Queries/ServerObjects/StaticData/ILocalDataBridge.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFileName.h"

#include "Static/Settings.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StaticDataFiles {
public:
    using Json = engine::json::Value;
    template <class T>
    using Entry = std::optional<CrcJsonData<T>>;

    // The catalogue files to ask for, in order; "bank_gmr_currency.json" only
    // on the network whose code is "gmr".
    static std::vector<std::string> Files(std::string_view network);

    // The present entries of the cached files (the catalogue files, not the
    // party's), by name, in member order.
    std::vector<std::pair<std::string_view, ILocalDataBridge*>> Data();

    Entry<Json> ItemsJson;
    Entry<Json> DropsJson;
    Entry<Json> ContractsJson;
    Entry<Json> AreasJson;
    Entry<Json> EntityJson;
    Entry<Json> ShopBookmarksJson;
    Entry<Json> LevelsJson;
    Entry<Json> ExpansionsJson;
    Entry<Json> CommunitiesJson;
    Entry<Settings> SettingsJson;
    Entry<Json> RaceAnimalsJson;
    Entry<Json> RacingLeagueJson;
    Entry<Json> SportTypesJson;
    Entry<Json> CarOrderSourceJson;
    Entry<Json> PersOrderJson;
    Entry<Json> MarketJson;
    Entry<Json> DeliveryJson;
    Entry<Json> TeletypeJson;
    Entry<Json> AchievementGroupsJson;
    Entry<Json> AchievementJson;
    Entry<Json> BeeHiveJson;
    Entry<Json> HedgeHogJson;
    Entry<Json> SquirrelsJson;
    Entry<Json> DogsJson;
    Entry<Json> ExpeditionJson;
    Entry<Json> LotteryJson;
    Entry<Json> PvpOfferFairJson;
    Entry<Json> AirshipOfferFairJson;
    Entry<Json> ZooAnimalTypeJson;
    Entry<Json> ZooAnimalsJson;
    Entry<Json> AcademyTreeJson;
    Entry<Json> CollectionBookmarkJson;
    Entry<Json> CollectionsJson;
    Entry<Json> FarmerPassJson;
    Entry<Json> BankGmrCurrencyJson;
    Entry<Json> CrashSettingsJson;
    Entry<Json> AdvertGuestsJson;
    Entry<Json> EstateFlightsJson;
    Entry<Json> EstateTaskSlotsJson;
    Entry<Json> PartyJsonData;
    Entry<Json> PartyStorageJsonData;
    Entry<Json> PartySubmarineSettingsJson;
    Entry<Json> PartySubmarineElementsJson;
    Entry<Json> PartySubmarineMapsJson;
    Entry<Json> PartySubmarinePresetsJson;
    Entry<Json> PartyForestToolsJson;
    Entry<Json> PartyForestSettingsJson;
    Entry<Json> PartyBeautySaloonJsonData;
};

template <>
struct engine::json::Mapping<StaticDataFiles> {
    using R = StaticDataFiles;
    static constexpr auto Fields = std::make_tuple(
        Field(StaticDataFileName::ITEMS, &R::ItemsJson),
        Field(StaticDataFileName::DROPS, &R::DropsJson),
        Field(StaticDataFileName::CONTRACTS, &R::ContractsJson),
        Field(StaticDataFileName::AREAS, &R::AreasJson),
        Field(StaticDataFileName::ENTITY, &R::EntityJson),
        Field(StaticDataFileName::SHOP_BOOKMARKS, &R::ShopBookmarksJson),
        Field(StaticDataFileName::LEVELS, &R::LevelsJson),
        Field(StaticDataFileName::EXPANSIONS, &R::ExpansionsJson),
        Field(StaticDataFileName::COMMUNITIES, &R::CommunitiesJson),
        Field(StaticDataFileName::SETTINGS, &R::SettingsJson),
        Field(StaticDataFileName::RACE_ANIMALS, &R::RaceAnimalsJson),
        Field(StaticDataFileName::RACING_LEAGUES, &R::RacingLeagueJson),
        Field(StaticDataFileName::SPORT_TYPES, &R::SportTypesJson),
        Field(StaticDataFileName::CAR_ORDER_SOURCES, &R::CarOrderSourceJson),
        Field(StaticDataFileName::PERS_ORDERS, &R::PersOrderJson),
        Field(StaticDataFileName::MARKET, &R::MarketJson),
        Field(StaticDataFileName::DELIVERY, &R::DeliveryJson),
        Field(StaticDataFileName::TELETYPE, &R::TeletypeJson),
        Field(StaticDataFileName::ACHIEVEMENT_GROUPS, &R::AchievementGroupsJson),
        Field(StaticDataFileName::ACHIEVEMENTS, &R::AchievementJson),
        Field(StaticDataFileName::BEE_HIVE, &R::BeeHiveJson),
        Field(StaticDataFileName::HEDGEHOGS, &R::HedgeHogJson),
        Field(StaticDataFileName::SQUIRRELS, &R::SquirrelsJson),
        Field(StaticDataFileName::DOGS, &R::DogsJson),
        Field(StaticDataFileName::EXPEDITION, &R::ExpeditionJson),
        Field(StaticDataFileName::LOTTERY, &R::LotteryJson),
        Field(StaticDataFileName::PVP_OFFER_FAIR, &R::PvpOfferFairJson),
        Field(StaticDataFileName::AIRSHIP_OFFER_FAIR, &R::AirshipOfferFairJson),
        Field(StaticDataFileName::ZOO_ANIMAL_TYPES, &R::ZooAnimalTypeJson),
        Field(StaticDataFileName::ZOO_ANIMALS, &R::ZooAnimalsJson),
        Field(StaticDataFileName::ACADEMY_TREE, &R::AcademyTreeJson),
        Field(StaticDataFileName::COLLECTION_BOOKMARKS, &R::CollectionBookmarkJson),
        Field(StaticDataFileName::COLLECTIONS, &R::CollectionsJson),
        Field(StaticDataFileName::FARMER_PASS, &R::FarmerPassJson),
        Field(StaticDataFileName::BANK_GMR_CURRENCY, &R::BankGmrCurrencyJson),
        Field(StaticDataFileName::CRASH_SETTINGS, &R::CrashSettingsJson),
        Field(StaticDataFileName::ADVERT_GUESTS, &R::AdvertGuestsJson),
        Field(StaticDataFileName::ESTATE_FLIGHTS, &R::EstateFlightsJson),
        Field(StaticDataFileName::ESTATE_TASK_SLOTS, &R::EstateTaskSlotsJson),
        Field(StaticDataFileName::PARTY, &R::PartyJsonData),
        Field(StaticDataFileName::PARTY_STORAGE_LEVELS, &R::PartyStorageJsonData),
        Field(StaticDataFileName::PARTY_SUBMARINE_SETTINGS, &R::PartySubmarineSettingsJson),
        Field(StaticDataFileName::PARTY_SUBMARINE, &R::PartySubmarineElementsJson),
        Field(StaticDataFileName::PARTY_SUBMARINE_MAPS, &R::PartySubmarineMapsJson),
        Field(StaticDataFileName::PARTY_SUBMARINE_PRESETS, &R::PartySubmarinePresetsJson),
        Field(StaticDataFileName::PARTY_FOREST_TOOLS, &R::PartyForestToolsJson),
        Field(StaticDataFileName::PARTY_FOREST_SETTINGS, &R::PartyForestSettingsJson),
        Field(StaticDataFileName::PARTY_BEAUTY_SALOON, &R::PartyBeautySaloonJsonData));
};
