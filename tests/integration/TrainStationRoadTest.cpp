// The railway station played with the input script against the development
// server: the station screen opens over the train the server made (the
// sample farm has no station building to tap), a box is loaded from stock
// through its info panel, a screenshot of the station is saved, and the train
// is sent off, confirming the unfilled wagons.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TrainStationRoadTest : public GameStartFixture {
protected:
    TrainStationRoadTest() : GameStartFixture("train-station") {}

};

TEST_F(TrainStationRoadTest, ABoxIsLoadedAndTheTrainSentOffFromTheStationScreen)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    bool opened = false;
    TrainOrdersScreen::Of(*Game::User->TrainOrders, false).Done([&opened](TrainOrdersScreen* screen) {
        opened = screen != nullptr;
    });
    ASSERT_TRUE(RunUntil([&opened] { return opened; }));

    std::vector<std::string> sent;
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent](const std::shared_ptr<IOperation>& operation) {
            const std::string action = operation->RequestObject()->Write().value("action", "");
            if (action.rfind("train", 0) == 0) {
                sent.push_back(action);
            }
        });
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "train station.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& script = host->PlayInputScript(
        engine::InputScript::Parse(std::string("wait 1\ntap-ui row0/wagons/box0/btn\nwait 0.5\ntap-ui infoPanel/btnSend\nwait 2\n")
            + "screenshot " + shot.string()
            + "\ntap-ui arrivedContainer/btnSend\nwait 2\ntap-ui TrainSendScreen/Content/Panel/panel/btnSend\nwait 3\n"),
        view);

    ASSERT_TRUE(RunScript(script));
    EXPECT_EQ(sent, (std::vector<std::string>{"trainorderend", "trainorderdel"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(RunUntil([] { return Game::User->TrainOrders->TimeLeftToStart() > 0; })) << "the next train is on its way";
}

} // namespace
