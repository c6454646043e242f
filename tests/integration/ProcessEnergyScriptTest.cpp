// The process-energy window on the sample island against the development
// server, played by an input script: the HUD's plane button opens it, slot 1
// starts its contract on one shovel, the start goes out as
// "story_energy_start_contract" and the server records the running slot; a
// screenshot shows the window.

#include "integration/GameStartFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapIsland.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergySlotView.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergyWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ProcessEnergyScriptTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr int SHOVEL = 70;

    // The sample player with one bought energy slot, the island's story running
    // on the island's rows, and one shovel there: slot 1's contract.
    ProcessEnergyScriptTest() : GameStartFixture("process-energy")
    {
        _server.Stop();
        const std::filesystem::path data = _server.DataFolder();
        const auto island = ReadJson(data / "static" / ("island_" + std::to_string(SAMPLE_ISLAND) + ".json"));
        auto player = ReadJson(data / "player.json");
        const std::string area = std::to_string(SAMPLE_ISLAND);
        player["expdtn"]["slots"] = 1;
        player["story_data"][area] = {{"s", "active"}};
        player["maps"][area] = {{"map", island["map"]}, {"objects", engine::json::Value::object()}};
        player["story_items"][area] = {{std::to_string(SHOVEL), 1}};
        std::ofstream(data / "player.json", std::ios::binary | std::ios::trunc) << player.dump();
        _server.Start();
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    static engine::json::Value ReadJson(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return engine::json::Parse(text.str()).value_or(engine::json::Value::object());
    }

    // Slot 1's end time as the server saved it; -1 while there is none.
    std::int64_t SavedSlotEnd() const
    {
        const auto saved = ReadJson(_server.DataFolder() / "players.json");
        if (!saved.contains("players") || saved["players"].empty()) {
            return -1;
        }
        const auto& maps = saved["players"][0]["record"]["maps"];
        const std::string area = std::to_string(SAMPLE_ISLAND);
        if (!maps.contains(area) || !maps[area].contains("energy_slots") || !maps[area]["energy_slots"].contains("1")) {
            return -1;
        }
        return maps[area]["energy_slots"]["1"].value("energy", std::int64_t{-1});
    }
};

TEST_F(ProcessEnergyScriptTest, ThePlaneButtonOpensTheWindowAndSlotOneStartsOnTheServer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    ASSERT_NE(dynamic_cast<MapIsland*>(Game::Map()), nullptr);

    std::vector<engine::json::Value> sent;
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent](const std::shared_ptr<IOperation>& operation) {
            const auto record = operation->RequestObject()->Write();
            if (record.value("action", "") == "story_energy_start_contract") {
                sent.push_back(record);
            }
        });
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "process-energy-start.png";
    GameInputScriptView view;
    // A second after arriving, the island's automatic tap holds input for a moment: tap after it.
    const engine::InputScriptPlayer& script = host->PlayInputScript(
        engine::InputScript::Parse("wait 2\ntap-ui btnPlane\nwait 1\ntap-ui slot1/startCollectButton\n"
                                   "wait 1\nscreenshot "
            + shot.string() + "\n"),
        view);
    ASSERT_TRUE(RunScript(script));

    auto* window = Game::Windows() != nullptr ? Game::Windows()->GetOpenWindow<ProcessEnergyWindow>() : nullptr;
    ASSERT_NE(window, nullptr) << "the plane button opens the window";
    EXPECT_EQ(window->slots.at(0)->CurrentState(), ProcessEnergySlotView::State::working);
    EXPECT_EQ(window->slots.at(1)->CurrentState(), ProcessEnergySlotView::State::needToBuy);
    ASSERT_EQ(sent.size(), 1u) << "one start on the wire";
    EXPECT_EQ(sent[0].value("id", 0), SAMPLE_ISLAND);
    EXPECT_EQ(sent[0].value("sid", 0), 1);
    EXPECT_TRUE(UntilAnswered([this] { return SavedSlotEnd() > 0; })) << "the server runs slot 1";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
