// Parsing a location's static data into its map's components, one step a
// frame so that a large island does not hold a frame for long.

#include "Map/Story/StoryController.h"

#include "BuildSettings/BuildSettings.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityParty.h"
#include "Static/Entities/EntityStory.h"
#include "Static/StaticCollection.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/Map/Components/StaticComponents/UserMapItemGroupsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/StaticComponents/UserMapPartyEntitiesStatic.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Quests/UserMapQuestComponent.h"

#include "engine/core/Waits.h"
#include "engine/json/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ParseStep = std::function<void()>;

void LogParsed(const char* what) { GameLogger::debug(std::string("[StoryController] ") + what); }

bool HasScriptValues(const engine::json::Value& tree) { return !tree.is_null() && !tree.empty(); }

// The map's class picks both the component and the entity type, and the first matching cast wins.
// A map of none of these classes gets no entities component.
void ParseEntities(const ServerLocationData& data, UserMap& userMap)
{
    if (dynamic_cast<UserMapEstate*>(&userMap) != nullptr) {
        userMap.AddMapComponent<UserMapEstateEntitiesStatic>().Init(StaticCollection<EntityEstate>(&data.Entities));
    } else if (dynamic_cast<UserMapStory*>(&userMap) != nullptr) {
        userMap.AddMapComponent<UserMapStoryEntitiesStatic>().Init(StaticCollection<EntityStory>(&data.Entities));
    } else if (dynamic_cast<UserMapParty*>(&userMap) != nullptr) {
        userMap.AddMapComponent<UserMapPartyEntitiesStatic>().Init(StaticCollection<EntityParty>(&data.Entities));
    }
    LogParsed("Entities parsed");
}

void ParseItemGroups(const ServerLocationData& data, UserMap& userMap)
{
    // The model form takes precedence when both are present, which lets the catalogue set by the
    // editor win over groups in the text. With neither, no component is added.
    if (data.ItemGroupsModel) {
        userMap.AddMapComponent<UserMapItemGroupsStatic>().Init(*data.ItemGroupsModel);
    } else if (data.ItemGroups) {
        userMap.AddMapComponent<UserMapItemGroupsStatic>().Init(*data.ItemGroups);
    }
}

std::vector<ParseStep> ParseStepsOf(std::shared_ptr<const ServerLocationData> model, UserMap& userMap, bool wasParsed)
{
    // The steps refer to the model's data without owning it. This function's own pointer is gone
    // on return, so the run has to keep the model alive while steps remain.
    const ServerLocationData& data = *model;
    UserMap* map = &userMap;
    return {
        [&data, map] {
            // Runs on each load, as does the quest step after it; the steps that test wasParsed
            // leave the components from an earlier load in place.
            UserMapLocationStatic& location = map->AddMapComponent<UserMapLocationStatic>();
            location.Init(data);
            map->CatalogFile = location.CatalogFile();
            LogParsed("Area data parsed");
        },
        [&data, map] {
            map->AddMapComponent<UserMapQuestComponent>().Init(std::make_shared<LocationQuests>(map, data.Quests));
            LogParsed("Quests parsed");
        },
        [&data, map, wasParsed] {
            if (!wasParsed && dynamic_cast<UserMapStory*>(map) != nullptr) {
                map->AddMapComponent<UserMapStoryContractsStatic>().Init(
                    StaticCollection<StoryContract>(&data.Contracts));
                LogParsed("Contracts parsed");
            }
        },
        [&data, map, wasParsed] {
            if (!wasParsed) {
                ParseEntities(data, *map);
            }
        },
        [&data, map, wasParsed] {
            // A null or empty script tree adds no component.
            if (HasScriptValues(data.Scripts) && !wasParsed) {
                map->AddMapComponent<UserMapScriptsStatic>().Init(NPCScripts(engine::json::Node(data.Scripts)));
                LogParsed("Scripts parsed");
            }
        },
        [&data, map, wasParsed] {
            if (!wasParsed) {
                // Missing contracts become an empty map, so the component exists even on a
                // location without any.
                map->AddMapComponent<UserMapEnergyContractsComponent>().Init(
                    data.EnergyContracts.value_or(engine::json::OrderedMap<std::int32_t, EnergyContract>()));
                LogParsed("Energy contract parsed");
            }
        },
        [&data, map, wasParsed] {
            if (!wasParsed) {
                ParseItemGroups(data, *map);
            }
        },
        [map] {
            LogParsed("Parsed");
            // Marked as parsed only in the last step: if an earlier one throws, the map stays
            // unmarked.
            StoryController::AddParsed(*map);
        },
    };
}

// Shared by the frame callbacks, this keeps the model, the steps and the promise alive after Load
// has returned.
struct ParseRun {
    std::shared_ptr<const ServerLocationData> Model;
    std::vector<ParseStep> Steps;
    StoryController::Progress OnProgress;
    engine::Promise<void> Done;
};

// The first step runs at once, each further one a frame later, and the run
// ends on the frame after the last.
void RunParseStep(const std::shared_ptr<ParseRun>& run, std::size_t index)
{
    try {
        // A step that throws rejects the promise, and the steps after it do not run. If the first
        // one throws, Load returns a promise that is already rejected.
        run->Steps[index]();
    } catch (...) {
        run->Done.Reject(std::current_exception());
        return;
    }
    const std::size_t next = index + 1;
    if (run->OnProgress) {
        // Counts finished steps: with the eight above, the first reports 0.125 and the last 1, one
        // frame before the promise resolves.
        run->OnProgress(static_cast<float>(next) / static_cast<float>(run->Steps.size()));
    }
    engine::Waits::NextFrame().Then([run, next] {
        if (next == run->Steps.size()) {
            run->Done.Resolve();
        } else {
            RunParseStep(run, next);
        }
    });
}

} // namespace

engine::Promise<void> StoryController::Load(
    std::shared_ptr<const ServerLocationData> model, UserMap& userMap, Progress onProgress)
{
    // The farm editor parses everything anew on each load, since its catalogues can differ from
    // those of the last one.
    const bool wasParsed = !BuildSettings::IsFarmEditor() && WasParsed(userMap);
    auto run = std::make_shared<ParseRun>();
    // The steps are built before the model is moved into the run, as the move leaves this pointer
    // empty. The data itself stays in place, so the references held by the steps remain valid.
    run->Steps = ParseStepsOf(model, userMap, wasParsed);
    run->Model = std::move(model);
    run->OnProgress = std::move(onProgress);
    RunParseStep(run, 0);
    return run->Done;
}
