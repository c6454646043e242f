// The player clears an object of the sample island against the development
// server: the input script taps the crate next to the island's start, the
// removal goes out as "story_object_remove", and the server's answer takes the
// crate off the island's rows.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives a headless client through one removal and checks it from three sides: the operation
// queued by the client, the server's saved file and the client's own island data. The test loads
// the game, travels to the island and finds the crate, and only then builds the tap from the
// crate's cell. SavedOnIsland reads the server's file afresh on each call, so it can be polled
// until the answer has been stored.
class IslandClearTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;
    // The crate: a container that opens at a tap, next to the island's start.
    static constexpr int CRATE_ENTITY = 504;

    IslandClearTest() : GameStartFixture("island-clear") {}

    // Whether the server's saved island still lists the object among its rows.
    bool SavedOnIsland(int objectId) const
    {
        // A missing, unreadable or incomplete file counts as "still listed", so a false result
        // means that the island's rows were read and none carried the id. Only the first saved
        // player is looked at.
        std::ifstream file(_server.DataFolder() / "players.json");
        std::stringstream text;
        text << file.rdbuf();
        auto saved = engine::json::Parse(text.str());
        if (!saved || !saved->contains("players") || (*saved)["players"].empty()) {
            return true;
        }
        const auto& maps = (*saved)["players"][0]["record"]["maps"];
        const std::string key = std::to_string(SAMPLE_ISLAND);
        if (!maps.contains(key) || !maps[key].contains("map")) {
            return true;
        }
        for (const auto& row : maps[key]["map"]) {
            // A row is an array led by the object's id: for objectId 7, a row starting with 7
            // matches.
            if (row.is_array() && !row.empty() && row[0].get<int>() == objectId) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(IslandClearTest, ATappedCrateIsRemovedOnTheServer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    auto* island = dynamic_cast<MapIsland*>(Game::Map());
    ASSERT_NE(island, nullptr);
    const MapObjectStory* crate = nullptr;
    // Polled until the crate turns up, since it may not be among the objects on the first pass.
    // Objects without a user record or entity are skipped, and with several crates the last one is
    // taken.
    const auto findCrate = [&crate, island] {
        for (const MapObjectStory* object : island->StoryObjects()) {
            if (object->UserMapObject != nullptr && object->UserMapObject->Entity != nullptr
                && object->UserMapObject->Entity->Id == CRATE_ENTITY) {
                crate = object;
            }
        }
        return crate != nullptr;
    };
    ASSERT_TRUE(RunUntil(findCrate)) << "the crate stands on the island";
    // Id and cell are copied while the crate still stands; the checks after the removal use the
    // copies, not the object.
    const int crateId = crate->UserMapObject->Id;
    const IsoCell cell = crate->Position();
    ASSERT_TRUE(SavedOnIsland(crateId));

    std::vector<std::string> sent;
    // Subscribed before the script plays, so the tap's operation is not missed. Other actions and
    // other objects are filtered out, and a repeated removal would make the count 2.
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent, crateId](const std::shared_ptr<IOperation>& operation) {
            const auto record = operation->RequestObject()->Write();
            if (record.value("action", "") == "story_object_remove" && record.value("object_id", 0) == crateId) {
                sent.push_back(record.value("action", ""));
            }
        });
    GameInputScriptView view;
    // A crate on cell 5, 4 gives the step "tap-cell 5 4".
    const engine::InputScriptPlayer& script =
        host->PlayInputScript(engine::InputScript::Parse("wait 1\ntap-cell " + std::to_string(cell.x) + " "
                                  + std::to_string(cell.y) + "\nwait 1\n"),
            view);

    ASSERT_TRUE(RunScript(script));
    EXPECT_EQ(sent.size(), 1u) << "one removal on the wire";
    EXPECT_TRUE(UntilAnswered([this, crateId] { return !SavedOnIsland(crateId); })) << "the server took the crate off";
    // Looked up after the wait on the server's file, this covers the client's own copy of the
    // island.
    EXPECT_EQ(island->UserMap()[crateId], nullptr);
}

} // namespace
