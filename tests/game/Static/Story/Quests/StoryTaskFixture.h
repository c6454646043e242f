#pragma once
// The map fixture's story island loaded as the current map, with quests read
// from quest-file text; process-wide story state starts afresh.

#include "game/Map/IslandSceneFixture.h"

#include "Map/MapIsland.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/LocationTask.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Value.h"

#include <memory>
#include <string>

namespace test {

class StoryTaskFixture : public IslandSceneFixture {
protected:
    StoryTaskFixture()
    {
        AbstractAction::ResetStatics();
        Game::User->Settings = std::make_shared<UserSettings>();
    }
    ~StoryTaskFixture() override { AbstractAction::ResetStatics(); }

    bool LoadIsland(const std::string& rows = "")
    {
        if (!rows.empty()) {
            Place(Island(), rows);
        }
        return Load(Island(), MapKind::MapIsland);
    }

    // Quest 1 of a file holding it alone, with this one task node.
    LocationTask& TaskOf(const std::string& taskNode)
    {
        Quests = std::make_shared<LocationQuests>(
            &Island(), engine::json::Value::parse(R"({"1": {"id": 1, "tasks": [)" + taskNode + "]}}"));
        return dynamic_cast<LocationTask&>(*(*Quests)[1]->Tasks.front());
    }

    std::shared_ptr<LocationQuests> Quests;
};

} // namespace test
