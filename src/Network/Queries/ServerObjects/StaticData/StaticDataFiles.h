#pragma once
// The "files" object of a catalogue answer: one entry per catalogue file, each
// absent unless the answer line carries that file. Files whose catalogue
// records are not built yet are held as parts of the parsed answer, read into
// records when the catalogue is applied.

#include "Network/Queries/ServerObjects/StaticData/CrcJsonData.h"
#include "Network/Queries/ServerObjects/StaticData/ILocalDataBridge.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFileName.h"

#include "Static/Settings.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"
#include "engine/json/Subtree.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StaticDataFiles {
public:
    ENGINE_DECLARE_SPECIAL_MEMBERS(StaticDataFiles);

    using Json = engine::json::Subtree;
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

ENGINE_JSON_RECORD(StaticDataFiles);
