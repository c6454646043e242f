#include "Static/StaticData.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/Achievements/Achievements.h"
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/AnimalCollectors/BeeData.h"
#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/CatalogueReader.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Contracts/Contracts.h"
#include "Static/CrashSettingsData.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/Estate/EstateFlights.h"
#include "Static/Estate/EstateTaskSlotsCollection.h"
#include "Static/Expansions/Expansions.h"
#include "Static/Expedition/Expedition.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/GMRCurrency/BankGMRCurrency.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/GuestOrders/AdvertGuestsCollection.h"
#include "Static/Items/Items.h"
#include "Static/Lottery/LotteryData.h"
#include "Static/Market/Market.h"
#include "Static/Museum/MuseumData.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/SportTypes.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Teletype/Teletype.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "Utils/MergeUtil/MergeUtil.h"
#include "Utils/TypeName.h"

#include "engine/core/Log.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Merging a catalogue instantiates the merge of its whole record tree; each
// catalogue compiles its own in its source file, so this file does not compile
// them all at once.
extern template AcademyTreeData& MergeUtil::Merge(AcademyTreeData&, const AcademyTreeData&);
extern template AchievementGroups& MergeUtil::Merge(AchievementGroups&, const AchievementGroups&);
extern template Achievements& MergeUtil::Merge(Achievements&, const Achievements&);
extern template AdvertGuestsCollection& MergeUtil::Merge(AdvertGuestsCollection&, const AdvertGuestsCollection&);
extern template AirshipOfferFair& MergeUtil::Merge(AirshipOfferFair&, const AirshipOfferFair&);
extern template AnimalCollectorsStaticData& MergeUtil::Merge(AnimalCollectorsStaticData&, const AnimalCollectorsStaticData&);
extern template AnimalsData& MergeUtil::Merge(AnimalsData&, const AnimalsData&);
extern template Areas& MergeUtil::Merge(Areas&, const Areas&);
extern template BankGMRCurrency& MergeUtil::Merge(BankGMRCurrency&, const BankGMRCurrency&);
extern template BeeData& MergeUtil::Merge(BeeData&, const BeeData&);
extern template CarOrderSources& MergeUtil::Merge(CarOrderSources&, const CarOrderSources&);
extern template CollectionBookmarks& MergeUtil::Merge(CollectionBookmarks&, const CollectionBookmarks&);
extern template Collections& MergeUtil::Merge(Collections&, const Collections&);
extern template CommunitiesData& MergeUtil::Merge(CommunitiesData&, const CommunitiesData&);
extern template Contracts& MergeUtil::Merge(Contracts&, const Contracts&);
extern template Delivery& MergeUtil::Merge(Delivery&, const Delivery&);
extern template Drops& MergeUtil::Merge(Drops&, const Drops&);
extern template Entities& MergeUtil::Merge(Entities&, const Entities&);
extern template EstateFlights& MergeUtil::Merge(EstateFlights&, const EstateFlights&);
extern template EstateTaskSlotsCollection& MergeUtil::Merge(EstateTaskSlotsCollection&, const EstateTaskSlotsCollection&);
extern template Expansions& MergeUtil::Merge(Expansions&, const Expansions&);
extern template Expedition& MergeUtil::Merge(Expedition&, const Expedition&);
extern template FarmerPass& MergeUtil::Merge(FarmerPass&, const FarmerPass&);
extern template GameLevels& MergeUtil::Merge(GameLevels&, const GameLevels&);
extern template Items& MergeUtil::Merge(Items&, const Items&);
extern template LotteryData& MergeUtil::Merge(LotteryData&, const LotteryData&);
extern template Market& MergeUtil::Merge(Market&, const Market&);
extern template PVPOfferFair& MergeUtil::Merge(PVPOfferFair&, const PVPOfferFair&);
extern template PersOrders& MergeUtil::Merge(PersOrders&, const PersOrders&);
extern template RacingData& MergeUtil::Merge(RacingData&, const RacingData&);
extern template Settings& MergeUtil::Merge(Settings&, const Settings&);
extern template ShopBookmarks& MergeUtil::Merge(ShopBookmarks&, const ShopBookmarks&);
extern template SportTypes& MergeUtil::Merge(SportTypes&, const SportTypes&);
extern template Teletype& MergeUtil::Merge(Teletype&, const Teletype&);
extern template ZooAnimalTypes& MergeUtil::Merge(ZooAnimalTypes&, const ZooAnimalTypes&);
extern template ZooAnimalsData& MergeUtil::Merge(ZooAnimalsData&, const ZooAnimalsData&);

namespace {

using Json = StaticDataFiles::Json;

// The file's data, or none when the part does not carry the file.
template <class T>
const T* DataOf(const StaticDataFiles::Entry<T>& entry)
{
    return entry && entry->Data ? &*entry->Data : nullptr;
}

void Parsed(std::string_view line)
{
    engine::Log::Write(engine::LogLevel::Debug, line);
}

template <class C>
void MergeInto(std::shared_ptr<C>& held, std::shared_ptr<C> fresh)
{
    held = MergeUtil::Merge(held, std::move(fresh));
}

// A catalogue read from its part of the answer where it reads from a node,
// else from a copy of that part.
template <class C>
std::shared_ptr<C> Build(const Json& data)
{
    if constexpr (std::is_constructible_v<C, const Json*>) {
        return std::make_shared<C>(&data);
    } else {
        return std::make_shared<C>(&data.AsValue());
    }
}

// For the files that are a map of id to record.
template <class C>
void ApplyCollection(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, Build<C>(*data));
        Parsed(line);
    }
}

// For the files that are one record, merged as read.
template <class C>
void ApplyRecord(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, std::make_shared<C>(CatalogueReader::Read<C>(data->Root(), ShortTypeName(typeid(C)))));
        Parsed(line);
    }
}

} // namespace

engine::Promise<void> StaticData::LoadWithCrc(const StaticDataResponse& response)
{
    for (Row row : Rows) {
        (this->*row)(response.Files);
    }
    return engine::Promise<void>::Resolved();
}

void StaticData::ApplyItems(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.ItemsJson)) {
        MergeInto(Items, std::make_shared<::Items>(ItemsByTypeData::Read(data->Root())));
        Parsed("Items parsed");
    }
}

void StaticData::ApplyDrops(const StaticDataFiles& files)
{
    ApplyCollection(Drops, files.DropsJson, "Drops parsed");
}

void StaticData::ApplyAreas(const StaticDataFiles& files)
{
    ApplyCollection(Areas, files.AreasJson, "Areas parsed");
}

// Initialised once merged: buildings find their contracts, worker houses and
// academy items through the catalogues applied before.
void StaticData::ApplyEntities(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.EntityJson)) {
        MergeInto(Entities, std::make_shared<::Entities>(EntitiesServerData::Read(data->Root())));
        Entities->AfterMerge();
        Parsed("Entities parsed");
    }
}

// The tabs are grouped anew from the merged bookmarks.
void StaticData::ApplyShopBookmarks(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.ShopBookmarksJson)) {
        MergeInto(ShopBookmarks, Build<::ShopBookmarks>(*data));
        ShopBookmarks->AfterMerge();
        Parsed("ShopBookmarks parsed");
    }
}

void StaticData::ApplyLevels(const StaticDataFiles& files)
{
    ApplyCollection(GameLevels, files.LevelsJson, "GameLevels parsed");
}

void StaticData::ApplyCommunities(const StaticDataFiles& files)
{
    ApplyRecord(CommunitiesData, files.CommunitiesJson, "CommunitiesData parsed");
}

void StaticData::ApplySettings(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.SettingsJson)) {
        auto fresh = std::make_shared<::Settings>(*data);
        fresh->OnDeserialized();
        MergeInto(Settings, std::move(fresh));
        Parsed("Settings parsed");
    }
}

// The levels are tied to their properties anew after the merge.
void StaticData::ApplyRaceAnimals(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.RaceAnimalsJson)) {
        MergeInto(AnimalsData, Build<::AnimalsData>(*data));
        AnimalsData->AfterMerge();
        Parsed("AnimalsData parsed");
    }
}

void StaticData::ApplyRacingLeagues(const StaticDataFiles& files)
{
    ApplyCollection(RacingData, files.RacingLeagueJson, "RacingData parsed");
}

void StaticData::ApplySportTypes(const StaticDataFiles& files)
{
    ApplyCollection(SportTypes, files.SportTypesJson, "SportTypes parsed");
}

void StaticData::ApplyCarOrderSources(const StaticDataFiles& files)
{
    ApplyCollection(CarOrderSources, files.CarOrderSourceJson, "CarOrderSources parsed");
}

void StaticData::ApplyPersOrders(const StaticDataFiles& files)
{
    ApplyCollection(PersOrders, files.PersOrderJson, "PersOrders parsed");
}

void StaticData::ApplyMarket(const StaticDataFiles& files)
{
    ApplyRecord(Market, files.MarketJson, "Market parsed");
}

void StaticData::ApplyDelivery(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.DeliveryJson)) {
        MergeInto(Delivery, std::make_shared<::Delivery>(data->AsValue()));
        Parsed("Delivery parsed");
    }
}

void StaticData::ApplyTeletype(const StaticDataFiles& files)
{
    ApplyRecord(Teletype, files.TeletypeJson, "Teletype parsed");
}

// The groups find their prize buildings as they are built, so they come after the entities.
void StaticData::ApplyAchievementGroups(const StaticDataFiles& files)
{
    ApplyCollection(AchievementGroups, files.AchievementGroupsJson, "AchievementGroups parsed");
}

// The ranks are tied to their achievements anew after the merge.
void StaticData::ApplyAchievements(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.AchievementJson)) {
        MergeInto(Achievements, Build<::Achievements>(*data));
        Achievements->AfterMerge();
        Parsed("Achievements parsed");
    }
}

void StaticData::ApplyBeeHive(const StaticDataFiles& files)
{
    ApplyRecord(BeeData, files.BeeHiveJson, "BeeHiveData parsed");
}

void StaticData::ApplyHedgehogs(const StaticDataFiles& files)
{
    ApplyRecord(HedgehogsData, files.HedgeHogJson, "HedgehogsData parsed");
}

void StaticData::ApplySquirrels(const StaticDataFiles& files)
{
    ApplyRecord(SquirrelsData, files.SquirrelsJson, "SquirrelsData parsed");
}

void StaticData::ApplyDogs(const StaticDataFiles& files)
{
    ApplyRecord(DogsData, files.DogsJson, "DogsData parsed");
}

void StaticData::ApplyExpedition(const StaticDataFiles& files)
{
    ApplyRecord(Expedition, files.ExpeditionJson, "Expedition parsed");
}

void StaticData::ApplyLottery(const StaticDataFiles& files)
{
    ApplyRecord(LotteryData, files.LotteryJson, "LotteryData parsed");
}

// Its prices are built after the merge, from the merged amounts.
void StaticData::ApplyPvpOfferFair(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.PvpOfferFairJson)) {
        MergeInto(
            PVPOffer, std::make_shared<PVPOfferFair>(CatalogueReader::Read<PVPOfferFair>(data->Root(), "PVPOfferFair")));
        PVPOffer->init();
        Parsed("OfferFair parsed");
    }
}

void StaticData::ApplyAirshipOfferFair(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.AirshipOfferFairJson)) {
        MergeInto(AirshipOffer, std::make_shared<AirshipOfferFair>(data->AsValue()));
        Parsed("AirshipOfferFair parsed");
    }
}

void StaticData::ApplyZooAnimalTypes(const StaticDataFiles& files)
{
    ApplyCollection(ZooTypes, files.ZooAnimalTypeJson, "ZooAnimalTypes parsed");
}

void StaticData::ApplyZooAnimals(const StaticDataFiles& files)
{
    ApplyCollection(ZooData, files.ZooAnimalsJson, "ZooAnimalData parsed");
}

void StaticData::ApplyAcademyTree(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.AcademyTreeJson)) {
        MergeInto(AcademyTreeData, Build<::AcademyTreeData>(*data));
        AcademyTreeData->AfterMerge();
        Parsed("AcademyTreeData parsed");
    }
}

// The museum is made by the first of its two files; either may come alone.
void StaticData::ApplyCollectionBookmarks(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.CollectionBookmarkJson)) {
        auto& museum = MuseumData ? *MuseumData : *(MuseumData = std::make_shared<::MuseumData>());
        museum.SetCollectionBookmarks(
            MergeUtil::Merge(museum.CollectionBookmarks(), Build<::CollectionBookmarks>(*data)));
        Parsed("CollectionBookmarks parsed");
    }
}

void StaticData::ApplyCollections(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.CollectionsJson)) {
        auto& museum = MuseumData ? *MuseumData : *(MuseumData = std::make_shared<::MuseumData>());
        museum.SetCollections(MergeUtil::Merge(museum.Collections(), Build<::Collections>(*data)));
        Parsed("Collections parsed");
    }
}

void StaticData::ApplyBankGmrCurrency(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.BankGmrCurrencyJson)) {
        MergeInto(BankGMRCurrency, std::make_shared<::BankGMRCurrency>(::BankGMRCurrency::Read(data->AsValue())));
        Parsed("BankGMRCurrency parsed");
    }
}

// A merge keeps the contracts held, with the results they derived from their
// old drops, so the merged catalogue derives them again.
void StaticData::ApplyContracts(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.ContractsJson)) {
        bool held = Contracts != nullptr;
        MergeInto(Contracts, Build<::Contracts>(*data));
        if (held) {
            Contracts->AfterMerge();
        }
        Parsed("Contracts parsed");
    }
}

void StaticData::ApplyExpansions(const StaticDataFiles& files)
{
    ApplyCollection(Expansions, files.ExpansionsJson, "Expansions parsed");
}

void StaticData::ApplyFarmerPass(const StaticDataFiles& files)
{
    ApplyCollection(FarmerPass, files.FarmerPassJson, "FarmerPass parsed");
}

void StaticData::ApplyAdvertGuests(const StaticDataFiles& files)
{
    ApplyCollection(AdvertGuests, files.AdvertGuestsJson, "AdvertGuestsJson parsed");
}

void StaticData::ApplyEstateFlights(const StaticDataFiles& files)
{
    ApplyRecord(EstateFlights, files.EstateFlightsJson, "EstateFlightsJson parsed");
}

void StaticData::ApplyEstateTaskSlots(const StaticDataFiles& files)
{
    ApplyCollection(EstateTaskSlots, files.EstateTaskSlotsJson, "EstateTaskSlotsJson parsed");
}

// The list of texts is announced at once, for the logger to add to its own.
void StaticData::ApplyCrashSettings(const StaticDataFiles& files)
{
    const auto* data = DataOf(files.CrashSettingsJson);
    if (data == nullptr) {
        return;
    }
    auto settings = CatalogueReader::Read<CrashSettingsData>(data->Root(), "CrashSettings");
    if (settings.Skip && settings.Skip->Data) {
        std::vector<std::string> rules;
        rules.reserve(settings.Skip->Data->size());
        for (const auto& [id, rule] : *settings.Skip->Data) {
            rules.push_back(rule.Rule);
        }
        CrashSkipSettings = rules;
        EventController::TriggerEvent(GameEvents::CrashSkipParsed(std::move(rules)));
    }
    Parsed("CrashSettings parsed");
}

ENGINE_DEFAULT_SPECIAL_MEMBERS(StaticData);
