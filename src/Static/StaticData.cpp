/*
 * Runs a fixed table of steps over one answer part; each step picks out its own file, builds fresh
 * records from it and merges them over the catalogue held. The steps share the StaticData members,
 * because a catalogue may look up another while it is built or tied, so a step must stay behind
 * those it depends on in Rows. Data derived from a merged catalogue is rebuilt after its merge,
 * while the settings are prepared before theirs.
 */
#include "Static/StaticData.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/CatalogueApply.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Contracts/Contracts.h"
#include "Static/CrashSettingsData.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/Expansions/Expansions.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "Static/Market/Market.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Teletype/Teletype.h"

#include "engine/core/HeapGrowth.h"

#include <string>
#include <utility>
#include <vector>

// Merging a catalogue instantiates the merge of its whole record tree; each
// catalogue compiles its own in its source file, so this file does not compile
// them all at once.
extern template Areas& MergeUtil::Merge(Areas&, const Areas&);
extern template CarOrderSources& MergeUtil::Merge(CarOrderSources&, const CarOrderSources&);
extern template CommunitiesData& MergeUtil::Merge(CommunitiesData&, const CommunitiesData&);
extern template Contracts& MergeUtil::Merge(Contracts&, const Contracts&);
extern template Delivery& MergeUtil::Merge(Delivery&, const Delivery&);
extern template Drops& MergeUtil::Merge(Drops&, const Drops&);
extern template Entities& MergeUtil::Merge(Entities&, const Entities&);
extern template Expansions& MergeUtil::Merge(Expansions&, const Expansions&);
extern template GameLevels& MergeUtil::Merge(GameLevels&, const GameLevels&);
extern template Items& MergeUtil::Merge(Items&, const Items&);
extern template Market& MergeUtil::Merge(Market&, const Market&);
extern template PersOrders& MergeUtil::Merge(PersOrders&, const PersOrders&);
extern template Settings& MergeUtil::Merge(Settings&, const Settings&);
extern template ShopBookmarks& MergeUtil::Merge(ShopBookmarks&, const ShopBookmarks&);
extern template Teletype& MergeUtil::Merge(Teletype&, const Teletype&);

using namespace catalogue_apply;

engine::Promise<void> StaticData::LoadWithCrc(const StaticDataResponse& response)
{
    // Declared ahead of the loop so that it lives through all the rows, and is also destroyed in
    // order when one of them throws.
    engine::HeapGrowth growth(_heapKept);
    // Rows holds pointers to member functions, so each is called on this object. Nothing is caught
    // here: a throw ends the loop and the rows after it do not run.
    for (Row row : Rows) {
        (this->*row)(response.Files);
    }
    // The work is finished by now, so nobody has to wait on the promise. A failure leaves this
    // method as an exception and not as a rejected promise.
    return engine::Promise<void>::Resolved();
}

// The count is signed because the heap can also shrink while files are applied. A count of 4096 is
// answered as it is, but -4096 would turn into a huge number when cast to size_t, so it is
// answered as 0.
std::size_t StaticData::MemoryFootprint() const { return _heapKept > 0 ? static_cast<std::size_t>(_heapKept) : 0; }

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
        // Runs on the first load as well as on a reload, unlike the same call for the contracts
        // below.
        Entities->AfterMerge();
        Parsed("Entities parsed");
    }
}

// The tabs are grouped anew from the merged bookmarks.
void StaticData::ApplyShopBookmarks(const StaticDataFiles& files)
{
    ApplyCollectionThenTie(ShopBookmarks, files.ShopBookmarksJson, "ShopBookmarks parsed");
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
        // Must come before the merge: it works on the freshly read settings, which are given away
        // by std::move in the next statement.
        fresh->OnDeserialized();
        MergeInto(Settings, std::move(fresh));
        Parsed("Settings parsed");
    }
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

// A merge keeps the contracts held, with the results they derived from their
// old drops, so the merged catalogue derives them again.
void StaticData::ApplyContracts(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.ContractsJson)) {
        // Noted before MergeInto, which sets Contracts; afterwards the pointer would no longer
        // tell a reload from a first load.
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

// The list of texts is announced at once, for the logger to add to its own.
void StaticData::ApplyCrashSettings(const StaticDataFiles& files)
{
    const auto* data = DataOf(files.CrashSettingsJson);
    if (data == nullptr) {
        return;
    }
    auto settings = CatalogueReader::Read<CrashSettingsData>(data->Root(), "CrashSettings");
    // Either level may be missing from the file. The list held then stays and no event is sent,
    // though the file still counts as parsed. A Data that is present but empty does replace the
    // list, with an empty one, and is announced.
    if (settings.Skip && settings.Skip->Data) {
        std::vector<std::string> rules;
        rules.reserve(settings.Skip->Data->size());
        for (const auto& [id, rule] : *settings.Skip->Data) {
            rules.push_back(rule.Rule);
        }
        // The list is replaced and not merged: with texts A and B held, a file that has just C
        // leaves C alone. The copy must come before the move below, which gives the contents of
        // rules away, and it lets a listener that reads the member find the new list.
        CrashSkipSettings = rules;
        EventController::TriggerEvent(GameEvents::CrashSkipParsed(std::move(rules)));
    }
    Parsed("CrashSettings parsed");
}

void StaticData::UpdateMiniGames(
    std::string_view eventType, std::string_view gameType, std::string_view fileName, const nlohmann::ordered_json* data)
{
    // Dereferenced without a check, which relies on the constructor below having made the object.
    MiniGamesData->Update(eventType, gameType, fileName, data);
}

// The other catalogue pointers start null and wait for their files; this one is made at once
// because UpdateMiniGames may be called before any file is applied.
StaticData::StaticData() : MiniGamesData(std::make_shared<::MiniGamesData>()) {}
// A copy shares the catalogues with its source, since the members are shared pointers; the records
// themselves are not duplicated.
StaticData::StaticData(const StaticData&) = default;
StaticData::StaticData(StaticData&&) noexcept = default;
StaticData& StaticData::operator=(const StaticData&) = default;
// Moving empties the source's pointers, MiniGamesData included, so UpdateMiniGames must not be
// called on an object that has been moved from.
StaticData& StaticData::operator=(StaticData&&) noexcept = default;
StaticData::~StaticData() = default;
