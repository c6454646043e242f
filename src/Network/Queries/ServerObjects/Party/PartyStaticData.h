#pragma once
// The party's static sets from its own catalogue files: its settings, the
// storage levels and the three mini-games' sets. A file an answer does not
// carry leaves its set as it was; the settings, the levels and the salon stay
// none until their file arrives.

#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"

#include "engine/json/OrderedMap.h"

#include <memory>

struct PartyStatic;
struct PartyStorageStatic;
class PartyBeautySaloonStatic;
struct StaticDataResponse;

class PartyStaticData {
public:
    using StorageLevels = engine::json::OrderedMap<int, std::shared_ptr<::PartyStorageStatic>>;

    std::shared_ptr<::PartyStatic> PartyStatic;
    // Level number to level.
    std::shared_ptr<StorageLevels> PartyStorageStatic;
    std::shared_ptr<PartySubmarineStatic> SubmarineStatic = std::make_shared<PartySubmarineStatic>();
    std::shared_ptr<PartyForestStatic> ForestStatic = std::make_shared<PartyForestStatic>();
    std::shared_ptr<PartyBeautySaloonStatic> BeautySaloonStatic;

    // A file that does not convert throws, as the game catalogue's do (already logged).
    void LoadWithCrc(const StaticDataResponse& response);
};
