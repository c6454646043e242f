// The catalogues of the farm's features and events: races, achievements,
// animal helpers, expeditions, offers, the zoo, the academy, the museum and
// the estate. The loader and the farm's own catalogues are in StaticData.cpp;
// together they would need more than a compile job may use.

#include "Static/StaticData.h"

#include "Static/AcademyTreeData/AcademyTreeData.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/Achievements/Achievements.h"
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/AnimalCollectors/BeeData.h"
#include "Static/CatalogueApply.h"
#include "Static/Estate/EstateFlights.h"
#include "Static/Estate/EstateTaskSlotsCollection.h"
#include "Static/Expedition/Expedition.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/GMRCurrency/BankGMRCurrency.h"
#include "Static/GuestOrders/AdvertGuestsCollection.h"
#include "Static/Lottery/LotteryData.h"
#include "Static/Museum/MuseumData.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/SportTypes.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"

#include <memory>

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
extern template BankGMRCurrency& MergeUtil::Merge(BankGMRCurrency&, const BankGMRCurrency&);
extern template BeeData& MergeUtil::Merge(BeeData&, const BeeData&);
// The two halves of the museum are merged one by one below, so each has its own declaration here
// and MuseumData as a whole has none.
extern template CollectionBookmarks& MergeUtil::Merge(CollectionBookmarks&, const CollectionBookmarks&);
extern template Collections& MergeUtil::Merge(Collections&, const Collections&);
extern template EstateFlights& MergeUtil::Merge(EstateFlights&, const EstateFlights&);
extern template EstateTaskSlotsCollection& MergeUtil::Merge(EstateTaskSlotsCollection&, const EstateTaskSlotsCollection&);
extern template Expedition& MergeUtil::Merge(Expedition&, const Expedition&);
extern template FarmerPass& MergeUtil::Merge(FarmerPass&, const FarmerPass&);
extern template LotteryData& MergeUtil::Merge(LotteryData&, const LotteryData&);
extern template PVPOfferFair& MergeUtil::Merge(PVPOfferFair&, const PVPOfferFair&);
extern template RacingData& MergeUtil::Merge(RacingData&, const RacingData&);
extern template SportTypes& MergeUtil::Merge(SportTypes&, const SportTypes&);
extern template ZooAnimalTypes& MergeUtil::Merge(ZooAnimalTypes&, const ZooAnimalTypes&);
extern template ZooAnimalsData& MergeUtil::Merge(ZooAnimalsData&, const ZooAnimalsData&);

using namespace catalogue_apply;

namespace {

// The museum is made by the first of its two files; either may come alone.
MuseumData& MuseumOf(std::shared_ptr<MuseumData>& held)
{
    // The parameter is the StaticData member itself, by reference, so a museum made here is kept
    // and the row for the other file finds it. Making a new one on every call would drop the half
    // already applied.
    if (!held) {
        held = std::make_shared<MuseumData>();
    }
    return *held;
}

} // namespace

// The levels are tied to their properties anew after the merge.
void StaticData::ApplyRaceAnimals(const StaticDataFiles& files)
{
    ApplyCollectionThenTie(AnimalsData, files.RaceAnimalsJson, "AnimalsData parsed");
}

void StaticData::ApplyRacingLeagues(const StaticDataFiles& files)
{
    // Without its file in the part the catalogue stays as it was: null if none ever came, else the
    // one held.
    ApplyCollection(RacingData, files.RacingLeagueJson, "RacingData parsed");
}

void StaticData::ApplySportTypes(const StaticDataFiles& files)
{
    ApplyCollection(SportTypes, files.SportTypesJson, "SportTypes parsed");
}

// The groups find their prize buildings as they are built, so they come after the entities.
void StaticData::ApplyAchievementGroups(const StaticDataFiles& files)
{
    // On a first load Entities is null until ApplyEntities has run, so moving this row ahead of it
    // in Rows would leave the groups no buildings to find.
    ApplyCollection(AchievementGroups, files.AchievementGroupsJson, "AchievementGroups parsed");
}

// The ranks are tied to their achievements anew after the merge.
void StaticData::ApplyAchievements(const StaticDataFiles& files)
{
    ApplyCollectionThenTie(Achievements, files.AchievementJson, "Achievements parsed");
}

void StaticData::ApplyBeeHive(const StaticDataFiles& files)
{
    ApplyRecord(BeeData, files.BeeHiveJson, "BeeHiveData parsed");
}

void StaticData::ApplyHedgehogs(const StaticDataFiles& files)
{
    // Hedgehogs, squirrels and dogs share one record type but have a file and a member each, so
    // one of them can be reloaded while the other two stay as they are. The single
    // AnimalCollectorsStaticData declaration above serves all three.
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
    // Null when the part has no such file; the offer held and the prices built for it then stay
    // untouched.
    if (const auto* data = DataOf(files.PvpOfferFairJson)) {
        // The whole tree is converted before MergeInto is entered, so a file that does not convert
        // throws while the offer held is still unchanged.
        MergeInto(
            PVPOffer, std::make_shared<PVPOfferFair>(CatalogueReader::Read<PVPOfferFair>(data->Root(), "PVPOfferFair")));
        // Called on the member and not on the freshly read offer: after a reload the member is
        // what the game goes on using, and only there are the merged amounts found. It relies on
        // MergeInto leaving PVPOffer set, on a first load too.
        PVPOffer->init();
        Parsed("OfferFair parsed");
    }
}

void StaticData::ApplyAirshipOfferFair(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.AirshipOfferFairJson)) {
        // This offer is built by its own constructor from the tree as a Value, and no step follows
        // its merge, unlike the PVP offer above.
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
    ApplyCollectionThenTie(AcademyTreeData, files.AcademyTreeJson, "AcademyTreeData parsed");
}

void StaticData::ApplyCollectionBookmarks(const StaticDataFiles& files)
{
    // Tested before MuseumOf is called, so a part without this file does not create an empty
    // museum. MuseumData thus stays null until one of its two files has come.
    if (const auto* data = DataOf(files.CollectionBookmarkJson)) {
        auto& museum = MuseumOf(MuseumData);
        // The fresh bookmarks are merged over those the museum holds and the result is handed back
        // through the setter. A museum made a moment ago takes the same path as one that is being
        // reloaded.
        museum.SetCollectionBookmarks(
            MergeUtil::Merge(museum.CollectionBookmarks(), Build<::CollectionBookmarks>(*data)));
        Parsed("CollectionBookmarks parsed");
    }
}

void StaticData::ApplyCollections(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.CollectionsJson)) {
        // When both files come in one part, the bookmarks row has run first and this call finds
        // the museum it made. When the collections come alone, the museum is made here and its
        // bookmarks are filled by a later part.
        auto& museum = MuseumOf(MuseumData);
        museum.SetCollections(MergeUtil::Merge(museum.Collections(), Build<::Collections>(*data)));
        Parsed("Collections parsed");
    }
}

void StaticData::ApplyBankGmrCurrency(const StaticDataFiles& files)
{
    // Where this file is never sent the member stays null, so code that reads it has to check for
    // that.
    if (const auto* data = DataOf(files.BankGmrCurrencyJson)) {
        // Inside StaticData the member BankGMRCurrency hides the class of the same name, so the
        // type has to be written with a leading "::".
        MergeInto(BankGMRCurrency, std::make_shared<::BankGMRCurrency>(::BankGMRCurrency::Read(data->AsValue())));
        Parsed("BankGMRCurrency parsed");
    }
}

void StaticData::ApplyFarmerPass(const StaticDataFiles& files)
{
    // The place of a definition in the source has no effect on when it runs; Rows decides that.
    // This step, for one, runs before ApplyBankGmrCurrency, though it is defined after it.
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
    // The last entry of Rows: the other files of the part have been applied by now, and a throw
    // here leaves them in place.
    ApplyCollection(EstateTaskSlots, files.EstateTaskSlotsJson, "EstateTaskSlotsJson parsed");
}
