#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

namespace {

constexpr std::string_view GmrNetwork = "gmr";

template <class T>
void AddPresent(std::vector<std::pair<std::string_view, ILocalDataBridge*>>& entries, std::string_view name,
    StaticDataFiles::Entry<T>& entry)
{
    if (entry) {
        entries.emplace_back(name, &*entry);
    }
}

} // namespace

std::vector<std::string> StaticDataFiles::Files(std::string_view network)
{
    using N = StaticDataFileName;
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
    if (network == GmrNetwork) {
        files.emplace_back(N::BANK_GMR_CURRENCY);
    }
    return files;
}

std::vector<std::pair<std::string_view, ILocalDataBridge*>> StaticDataFiles::Data()
{
    using N = StaticDataFileName;
    std::vector<std::pair<std::string_view, ILocalDataBridge*>> entries;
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
    AddPresent(entries, N::BANK_GMR_CURRENCY, BankGmrCurrencyJson);
    AddPresent(entries, N::CRASH_SETTINGS, CrashSettingsJson);
    AddPresent(entries, N::ADVERT_GUESTS, AdvertGuestsJson);
    AddPresent(entries, N::ESTATE_FLIGHTS, EstateFlightsJson);
    AddPresent(entries, N::ESTATE_TASK_SLOTS, EstateTaskSlotsJson);
    return entries;
}
