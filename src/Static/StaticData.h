#pragma once
// The root of the game catalogue (Game.Static): one catalogue per file of the
// "getfiles" answer. LoadWithCrc applies the files of one answer part in a
// fixed order, each merged over the catalogue already held, so that records
// keep their identity across a soft load. A catalogue whose file never
// arrived stays null.

#include "engine/core/Promise.h"
#include "engine/core/SpecialMembers.h"
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AcademyTreeData;
class AchievementGroups;
class Achievements;
class AdvertGuestsCollection;
class AirshipOfferFair;
class AnimalsData;
class Areas;
class BankGMRCurrency;
class CarOrderSources;
class CommunitiesData;
class Contracts;
class Delivery;
class Drops;
class Entities;
class EstateFlights;
class EstateTaskSlotsCollection;
class Expansions;
class Expedition;
class FarmerPass;
class GameLevels;
class Items;
class MiniGamesData;
class MuseumData;
class PVPOfferFair;
class PersOrders;
class RacingData;
class Settings;
class ShopBookmarks;
class SportTypes;
class ZooAnimalTypes;
class ZooAnimalsData;
struct AnimalCollectorsStaticData;
struct BeeData;
struct LotteryData;
struct Market;
struct Teletype;
class StaticDataFiles;
struct StaticDataResponse;

class StaticData {
public:
    ENGINE_DECLARE_SPECIAL_MEMBERS(StaticData);

    // Applies the files present in the part, in order, and answers a resolved
    // promise. A file that does not convert or merge throws (already logged);
    // the files applied before it stay applied.
    engine::Promise<void> LoadWithCrc(const StaticDataResponse& response);
    // The heap the applied files' records hold, as it grew while they were applied.
    std::size_t MemoryFootprint() const;

    // Hands one downloaded mini-game file to MiniGamesData.Update unchanged
    // (`data` none for a file that did not come).
    void UpdateMiniGames(std::string_view eventType, std::string_view gameType, std::string_view fileName,
        const nlohmann::ordered_json* data);

    std::shared_ptr<::Items> Items;
    std::shared_ptr<::Entities> Entities;
    std::shared_ptr<::ShopBookmarks> ShopBookmarks;
    std::shared_ptr<::GameLevels> GameLevels;
    std::shared_ptr<::Areas> Areas;
    std::shared_ptr<::Drops> Drops;
    std::shared_ptr<::Contracts> Contracts;
    std::shared_ptr<::Expansions> Expansions;
    std::shared_ptr<::Settings> Settings;
    std::shared_ptr<::CarOrderSources> CarOrderSources;
    std::shared_ptr<::Market> Market;
    std::shared_ptr<::Delivery> Delivery;
    std::shared_ptr<::Teletype> Teletype;
    std::shared_ptr<::PersOrders> PersOrders;
    std::shared_ptr<::AchievementGroups> AchievementGroups;
    std::shared_ptr<::Achievements> Achievements;
    std::shared_ptr<::CommunitiesData> CommunitiesData;
    std::shared_ptr<::AnimalsData> AnimalsData;
    std::shared_ptr<::SportTypes> SportTypes;
    std::shared_ptr<::RacingData> RacingData;
    std::shared_ptr<::BeeData> BeeData;
    std::shared_ptr<AnimalCollectorsStaticData> HedgehogsData;
    std::shared_ptr<AnimalCollectorsStaticData> SquirrelsData;
    std::shared_ptr<AnimalCollectorsStaticData> DogsData;
    std::shared_ptr<PVPOfferFair> PVPOffer;
    std::shared_ptr<AirshipOfferFair> AirshipOffer;
    std::shared_ptr<::LotteryData> LotteryData;
    std::shared_ptr<ZooAnimalTypes> ZooTypes;
    std::shared_ptr<ZooAnimalsData> ZooData;
    std::shared_ptr<::AcademyTreeData> AcademyTreeData;
    std::shared_ptr<::Expedition> Expedition;
    std::shared_ptr<::FarmerPass> FarmerPass;
    std::shared_ptr<::MuseumData> MuseumData;
    // Only on the web portal whose prices are in roubles.
    std::shared_ptr<::BankGMRCurrency> BankGMRCurrency;
    // The crash texts the logger does not report.
    std::optional<std::vector<std::string>> CrashSkipSettings;
    std::shared_ptr<AdvertGuestsCollection> AdvertGuests;
    std::shared_ptr<::EstateFlights> EstateFlights;
    std::shared_ptr<EstateTaskSlotsCollection> EstateTaskSlots;
    // The mini-game events' own files, downloaded when an event first needs
    // them; created with the root.
    std::shared_ptr<::MiniGamesData> MiniGamesData;

private:
    using Row = void (StaticData::*)(const StaticDataFiles&);

    std::ptrdiff_t _heapKept = 0;

    void ApplyItems(const StaticDataFiles& files);
    void ApplyDrops(const StaticDataFiles& files);
    void ApplyAreas(const StaticDataFiles& files);
    void ApplyEntities(const StaticDataFiles& files);
    void ApplyShopBookmarks(const StaticDataFiles& files);
    void ApplyLevels(const StaticDataFiles& files);
    void ApplyCommunities(const StaticDataFiles& files);
    void ApplySettings(const StaticDataFiles& files);
    void ApplyRaceAnimals(const StaticDataFiles& files);
    void ApplyRacingLeagues(const StaticDataFiles& files);
    void ApplySportTypes(const StaticDataFiles& files);
    void ApplyCarOrderSources(const StaticDataFiles& files);
    void ApplyPersOrders(const StaticDataFiles& files);
    void ApplyMarket(const StaticDataFiles& files);
    void ApplyDelivery(const StaticDataFiles& files);
    void ApplyTeletype(const StaticDataFiles& files);
    void ApplyAchievementGroups(const StaticDataFiles& files);
    void ApplyAchievements(const StaticDataFiles& files);
    void ApplyBeeHive(const StaticDataFiles& files);
    void ApplyHedgehogs(const StaticDataFiles& files);
    void ApplySquirrels(const StaticDataFiles& files);
    void ApplyDogs(const StaticDataFiles& files);
    void ApplyExpedition(const StaticDataFiles& files);
    void ApplyLottery(const StaticDataFiles& files);
    void ApplyPvpOfferFair(const StaticDataFiles& files);
    void ApplyAirshipOfferFair(const StaticDataFiles& files);
    void ApplyZooAnimalTypes(const StaticDataFiles& files);
    void ApplyZooAnimals(const StaticDataFiles& files);
    void ApplyAcademyTree(const StaticDataFiles& files);
    void ApplyCollectionBookmarks(const StaticDataFiles& files);
    void ApplyCollections(const StaticDataFiles& files);
    void ApplyBankGmrCurrency(const StaticDataFiles& files);
    void ApplyCrashSettings(const StaticDataFiles& files);
    void ApplyContracts(const StaticDataFiles& files);
    void ApplyExpansions(const StaticDataFiles& files);
    void ApplyFarmerPass(const StaticDataFiles& files);
    void ApplyAdvertGuests(const StaticDataFiles& files);
    void ApplyEstateFlights(const StaticDataFiles& files);
    void ApplyEstateTaskSlots(const StaticDataFiles& files);

    // In the order the files must be applied: items and drops before the
    // catalogues that look them up while they are built.
    static constexpr std::array Rows{&StaticData::ApplyItems, &StaticData::ApplyDrops,
        &StaticData::ApplyContracts, &StaticData::ApplyAreas, &StaticData::ApplyEntities,
        &StaticData::ApplyShopBookmarks, &StaticData::ApplyLevels,
        &StaticData::ApplyExpansions,
        &StaticData::ApplyCommunities, &StaticData::ApplySettings,
        &StaticData::ApplyRaceAnimals, &StaticData::ApplyRacingLeagues, &StaticData::ApplySportTypes,
        &StaticData::ApplyCarOrderSources, &StaticData::ApplyPersOrders, &StaticData::ApplyMarket,
        &StaticData::ApplyDelivery, &StaticData::ApplyTeletype,
        &StaticData::ApplyAchievementGroups, &StaticData::ApplyAchievements, &StaticData::ApplyBeeHive,
        &StaticData::ApplyHedgehogs,
        &StaticData::ApplySquirrels, &StaticData::ApplyDogs, &StaticData::ApplyExpedition, &StaticData::ApplyLottery,
        &StaticData::ApplyPvpOfferFair, &StaticData::ApplyAirshipOfferFair,
        &StaticData::ApplyZooAnimalTypes, &StaticData::ApplyZooAnimals, &StaticData::ApplyAcademyTree,
        &StaticData::ApplyCollectionBookmarks,
        &StaticData::ApplyCollections, &StaticData::ApplyFarmerPass, &StaticData::ApplyBankGmrCurrency,
        &StaticData::ApplyCrashSettings, &StaticData::ApplyAdvertGuests, &StaticData::ApplyEstateFlights,
        &StaticData::ApplyEstateTaskSlots};
};
