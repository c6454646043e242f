/*
 * Describes the catalogue's data files in three matching tables: Files gives the names to request,
 * the Mapping ties each name in the answer to a typed entry, and Data lists the entries that are
 * present as ILocalDataBridge pointers. Through those pointers a caller can cache or load every
 * listed entry with SaveOrLoadData, without knowing its data type. A new catalogue file needs its
 * name in StaticDataFileName, a member in StaticDataFiles and a line in each of the three tables.
 */
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

#include "engine/json/RecordCodec.h"

namespace {

// The network for which Files adds the bank currency file; the comparison is exact, so "GMR" does
// not match.
constexpr std::string_view GmrNetwork = "gmr";

// Erases the entry's data type: entries of different T end up in one list through their common
// base ILocalDataBridge. The name is stored as a view, so the text behind it must outlive the
// list, as the StaticDataFileName constants do.
template <class T>
void AddPresent(std::vector<std::pair<std::string_view, ILocalDataBridge*>>& entries, std::string_view name,
    StaticDataFiles::Entry<T>& entry)
{
    // An absent entry is skipped, so the list holds no null pointers and its users need no check.
    if (entry) {
        // The pointer refers to the entry inside the StaticDataFiles object and owns nothing; it
        // must not be used once that object or the entry is gone.
        entries.emplace_back(name, &*entry);
    }
}

} // namespace

std::vector<std::string> StaticDataFiles::Files(std::string_view network)
{
    using N = StaticDataFileName;
    // The names are copied into owning strings, the type that KeepRequestedFiles takes for its
    // list of requested names. A file left out here would be dropped from an answer filtered by
    // this list.
    std::vector<std::string> files{
        std::string(N::ITEMS),
        std::string(N::DROPS),
        std::string(N::CONTRACTS),
        std::string(N::AREAS),
        std::string(N::ENTITY),
        std::string(N::SHOP_BOOKMARKS),
        std::string(N::LEVELS),
        std::string(N::EXPANSIONS),
        std::string(N::COMMUNITIES),
        std::string(N::SETTINGS),
        std::string(N::RACE_ANIMALS),
        std::string(N::RACING_LEAGUES),
        std::string(N::SPORT_TYPES),
        std::string(N::CAR_ORDER_SOURCES),
        std::string(N::PERS_ORDERS),
        std::string(N::MARKET),
        std::string(N::DELIVERY),
        std::string(N::TELETYPE),
        std::string(N::ACHIEVEMENT_GROUPS),
        std::string(N::ACHIEVEMENTS),
        std::string(N::BEE_HIVE),
        std::string(N::HEDGEHOGS),
        std::string(N::SQUIRRELS),
        std::string(N::DOGS),
        std::string(N::EXPEDITION),
        std::string(N::LOTTERY),
        std::string(N::PVP_OFFER_FAIR),
        std::string(N::AIRSHIP_OFFER_FAIR),
        std::string(N::ZOO_ANIMAL_TYPES),
        std::string(N::ZOO_ANIMALS),
        std::string(N::ACADEMY_TREE),
        std::string(N::COLLECTION_BOOKMARKS),
        std::string(N::COLLECTIONS),
        std::string(N::FARMER_PASS),
        std::string(N::CRASH_SETTINGS),
        std::string(N::ADVERT_GUESTS),
        std::string(N::ESTATE_FLIGHTS),
        std::string(N::ESTATE_TASK_SLOTS)};
    // Appended after the common names, so their order is the same for every network.
    if (network == GmrNetwork) {
        files.emplace_back(N::BANK_GMR_CURRENCY);
    }
    return files;
}

// Pairs each entry that is present with its file name, in the fixed order below and not in the
// order of the answer. If only DogsJson and ItemsJson are set, the result is items.json, then
// dogs.json; with nothing set it is empty. The pointers allow changes to this object, since
// SaveOrLoadData may fill in an entry's Data.
std::vector<std::pair<std::string_view, ILocalDataBridge*>> StaticDataFiles::Data()
{
    using N = StaticDataFileName;
    std::vector<std::pair<std::string_view, ILocalDataBridge*>> entries;
    // Name and member must belong together on each line. Every entry converts to the same pointer
    // type, so a swapped pair would compile, and SaveOrLoadData would then cache one file's text
    // under the other's name.
    AddPresent(entries, N::ITEMS, ItemsJson);
    AddPresent(entries, N::DROPS, DropsJson);
    AddPresent(entries, N::CONTRACTS, ContractsJson);
    AddPresent(entries, N::AREAS, AreasJson);
    AddPresent(entries, N::ENTITY, EntityJson);
    AddPresent(entries, N::SHOP_BOOKMARKS, ShopBookmarksJson);
    AddPresent(entries, N::LEVELS, LevelsJson);
    AddPresent(entries, N::EXPANSIONS, ExpansionsJson);
    AddPresent(entries, N::COMMUNITIES, CommunitiesJson);
    AddPresent(entries, N::SETTINGS, SettingsJson);
    AddPresent(entries, N::RACE_ANIMALS, RaceAnimalsJson);
    AddPresent(entries, N::RACING_LEAGUES, RacingLeagueJson);
    AddPresent(entries, N::SPORT_TYPES, SportTypesJson);
    AddPresent(entries, N::CAR_ORDER_SOURCES, CarOrderSourceJson);
    AddPresent(entries, N::PERS_ORDERS, PersOrderJson);
    AddPresent(entries, N::MARKET, MarketJson);
    AddPresent(entries, N::DELIVERY, DeliveryJson);
    AddPresent(entries, N::TELETYPE, TeletypeJson);
    AddPresent(entries, N::ACHIEVEMENT_GROUPS, AchievementGroupsJson);
    AddPresent(entries, N::ACHIEVEMENTS, AchievementJson);
    AddPresent(entries, N::BEE_HIVE, BeeHiveJson);
    AddPresent(entries, N::HEDGEHOGS, HedgeHogJson);
    AddPresent(entries, N::SQUIRRELS, SquirrelsJson);
    AddPresent(entries, N::DOGS, DogsJson);
    AddPresent(entries, N::EXPEDITION, ExpeditionJson);
    AddPresent(entries, N::LOTTERY, LotteryJson);
    AddPresent(entries, N::PVP_OFFER_FAIR, PvpOfferFairJson);
    AddPresent(entries, N::AIRSHIP_OFFER_FAIR, AirshipOfferFairJson);
    AddPresent(entries, N::ZOO_ANIMAL_TYPES, ZooAnimalTypeJson);
    AddPresent(entries, N::ZOO_ANIMALS, ZooAnimalsJson);
    AddPresent(entries, N::ACADEMY_TREE, AcademyTreeJson);
    AddPresent(entries, N::COLLECTION_BOOKMARKS, CollectionBookmarkJson);
    AddPresent(entries, N::COLLECTIONS, CollectionsJson);
    AddPresent(entries, N::FARMER_PASS, FarmerPassJson);
    // No network check is needed here: when the answer did not bring this file, the entry is unset
    // and AddPresent skips it.
    AddPresent(entries, N::BANK_GMR_CURRENCY, BankGmrCurrencyJson);
    AddPresent(entries, N::CRASH_SETTINGS, CrashSettingsJson);
    AddPresent(entries, N::ADVERT_GUESTS, AdvertGuestsJson);
    AddPresent(entries, N::ESTATE_FLIGHTS, EstateFlightsJson);
    AddPresent(entries, N::ESTATE_TASK_SLOTS, EstateTaskSlotsJson);
    return entries;
}

// Has to stand before the codec's instantiation below, which needs this specialization to know the
// fields.
template <>
struct engine::json::Mapping<StaticDataFiles> {
    using R = StaticDataFiles;
    // The keys are the file names themselves, so the JSON object is read as file name -> entry.
    // The table has 48 fields: the 39 that Data can list, then nine party files that neither Data
    // nor Files mentions. A party entry is thus reached through its member, not through the list
    // from Data.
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

// Compiles the codec for the whole table here, so the work for all the entry types is done in this
// one place.
template struct engine::json::RecordCodec<StaticDataFiles>;

ENGINE_DEFAULT_SPECIAL_MEMBERS(StaticDataFiles);
