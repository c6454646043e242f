#pragma once
// The root of the game catalogue (Game.Static): one catalogue per file of the
// "getfiles" answer. LoadWithCrc applies the files of one answer part in a
// fixed order, each merged over the catalogue already held, so that records
// keep their identity across a soft load. A catalogue whose file never
// arrived stays null.

#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Drops/Drops.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "Static/Market/Market.h"
#include "Static/Settings.h"

#include "engine/core/Promise.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class StaticDataFiles;
struct StaticDataResponse;

class StaticData {
public:
    // Applies the files present in the part, in order, and answers a resolved
    // promise. A file that does not convert or merge throws (already logged);
    // the files applied before it stay applied.
    engine::Promise<void> LoadWithCrc(const StaticDataResponse& response);

    std::shared_ptr<::Items> Items;
    std::shared_ptr<::GameLevels> GameLevels;
    std::shared_ptr<::Areas> Areas;
    std::shared_ptr<::Drops> Drops;
    std::shared_ptr<::Settings> Settings;
    std::shared_ptr<::CarOrderSources> CarOrderSources;
    std::shared_ptr<::Market> Market;
    std::shared_ptr<::Delivery> Delivery;
    std::shared_ptr<::CommunitiesData> CommunitiesData;
    // The crash texts the logger does not report.
    std::optional<std::vector<std::string>> CrashSkipSettings;

private:
    using Row = void (StaticData::*)(const StaticDataFiles&);

    void ApplyItems(const StaticDataFiles& files);
    void ApplyDrops(const StaticDataFiles& files);
    void ApplyAreas(const StaticDataFiles& files);
    void ApplyLevels(const StaticDataFiles& files);
    void ApplyCommunities(const StaticDataFiles& files);
    void ApplySettings(const StaticDataFiles& files);
    void ApplyCarOrderSources(const StaticDataFiles& files);
    void ApplyMarket(const StaticDataFiles& files);
    void ApplyDelivery(const StaticDataFiles& files);
    void ApplyCrashSettings(const StaticDataFiles& files);

    // In the order the files must be applied: items and drops before the
    // catalogues that look them up while they are built.
    static constexpr std::array<Row, 10> Rows{&StaticData::ApplyItems, &StaticData::ApplyDrops,
        &StaticData::ApplyAreas, &StaticData::ApplyLevels, &StaticData::ApplyCommunities, &StaticData::ApplySettings,
        &StaticData::ApplyCarOrderSources, &StaticData::ApplyMarket, &StaticData::ApplyDelivery,
        &StaticData::ApplyCrashSettings};
};
