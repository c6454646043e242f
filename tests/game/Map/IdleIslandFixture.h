#pragma once
// The fixture's story island split by a hedge of jungle at x = 6 (ids 100 + y,
// two clicks each): the player's side opens on load, the far side with the
// road along x = 3 stays under the clouds. The player has story energy to
// spend, 100 unless a test says otherwise.

#include "game/Map/IslandSceneFixture.h"

#include "Map/MapIsland.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include <memory>
#include <string>

namespace test {

class IdleStoryEnergy : public UserStoryEnergy {
public:
    int Energy() const override { return Left; }
    void RemoveEnergy(int count) override { Left -= count; }
    void OpenEnergyWindow(bool) override {}

    int Left = 100;
};

class IdleIslandFixture : public IslandSceneFixture {
protected:
    static constexpr int HEDGE = 900;  // jungle, two clicks
    static constexpr int TUFT = 901;   // jungle, one click
    static constexpr int HEDGE_X = 6;

    IdleIslandFixture()
    {
        Game::User->StoryEnergy = Energy;
        DefineStory(HEDGE, "obstacle")->EnergyCount = 2;
        DefineStory(TUFT, "obstacle")->EnergyCount = 1;
    }

    static std::string HedgeRows()
    {
        std::string rows;
        for (int y = 0; y <= 19; ++y) {
            rows += (rows.empty() ? "" : ",") + std::string("[") + std::to_string(100 + y) + "," + std::to_string(HEDGE) + ","
                + std::to_string(HEDGE_X) + "," + std::to_string(y) + "]";
        }
        return rows;
    }

    // The hedge and the extra rows on the island, shown.
    MapIsland& ShowIsland(const std::string& extraRows = "")
    {
        Place(Island(), HedgeRows() + (extraRows.empty() ? "" : "," + extraRows));
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        auto& island = *dynamic_cast<MapIsland*>(Game::Map());
        if (island.UserStory == nullptr) {
            island.UserStory = &Story;
        }
        // Until the hedge has faded out of the clouds and takes taps.
        Frames(60);
        return island;
    }
    static MapObject* Object(int id) { return Game::Map()->GetById(id); }

    std::shared_ptr<IdleStoryEnergy> Energy = std::make_shared<IdleStoryEnergy>();
    ::UserStory Story{STORY_AREA};
};

} // namespace test
