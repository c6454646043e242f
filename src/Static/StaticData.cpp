#include "Static/StaticData.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/CatalogueReader.h"
#include "Static/CrashSettingsData.h"
#include "Utils/MergeUtil/MergeUtil.h"
#include "Utils/TypeName.h"

#include "engine/core/Log.h"

#include <string_view>
#include <typeinfo>
#include <utility>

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

// For the files that are a map of id to record.
template <class C>
void ApplyCollection(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, std::make_shared<C>(data));
        Parsed(line);
    }
}

// For the files that are one record, merged as read.
template <class C>
void ApplyRecord(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, std::make_shared<C>(CatalogueReader::Read<C>(*data, ShortTypeName(typeid(C)))));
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
        MergeInto(Items, std::make_shared<::Items>(ItemsByTypeData::Read(*data)));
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

void StaticData::ApplyCarOrderSources(const StaticDataFiles& files)
{
    ApplyCollection(CarOrderSources, files.CarOrderSourceJson, "CarOrderSources parsed");
}

void StaticData::ApplyMarket(const StaticDataFiles& files)
{
    ApplyRecord(Market, files.MarketJson, "Market parsed");
}

void StaticData::ApplyDelivery(const StaticDataFiles& files)
{
    if (const auto* data = DataOf(files.DeliveryJson)) {
        MergeInto(Delivery, std::make_shared<::Delivery>(*data));
        Parsed("Delivery parsed");
    }
}

// The list of texts is announced at once, for the logger to add to its own.
void StaticData::ApplyCrashSettings(const StaticDataFiles& files)
{
    const auto* data = DataOf(files.CrashSettingsJson);
    if (data == nullptr) {
        return;
    }
    auto settings = CatalogueReader::Read<CrashSettingsData>(*data, "CrashSettings");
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
