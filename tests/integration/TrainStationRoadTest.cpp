// The railway station and the train played with input scripts against the
// development server's train player (`--train-station on`: the train's level,
// the station built on the farm). A tap on the station opens the train orders
// screen over the train the server made. Loading one box from stock and
// sending the train off confirms the unfilled wagons; filling a whole wagon
// and sending the train brings its reward window, whose take counts the
// boxes' and the wagon's coins once, as the server does, and the next train.

#include "integration/GameStartFixture.h"

#include "integration/FarmScriptRun.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int COINS = 1;
constexpr int WHEAT = 10;

// The station stands on 19..21 x 76..77, at the top left of the farm's first view;
// its far corner lies under the HUD's quests button, so the tap takes a cell of its near side.
const std::string OpenStationScript = "wait 1\ntap-cell 20 76\nwait 1.5\n";
// Each box of the first wagon through its info panel, which loads it from stock.
std::string FillBoxScript(int box)
{
    return "tap-ui row0/wagons/box" + std::to_string(box) + "/btn\nwait 0.5\ntap-ui infoPanel/btnSend\nwait 1.5\n";
}
// The right panel's send button, then the confirmation of the unfilled wagons.
const std::string SendTrainScript = "tap-ui arrivedContainer/btnSend\nwait 2\n"
                                    "tap-ui TrainSendScreen/Content/Panel/panel/btnSend\nwait 2\n";

class TrainStationRoadTest : public GameStartFixture {
protected:
    TrainStationRoadTest() : GameStartFixture("train-station")
    {
        _server.Stop();
        _server.Start({{"--train-station", "on"}, {}});
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    // Starts the game on screen, noting whether the train orders screen opens.
    void StartRecording()
    {
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        _screenSeen = Game::Windows()->WindowOpenEvent.Subscribe([this](AbstractWindow* window) {
            _stationOpened = _stationOpened || dynamic_cast<TrainOrdersScreen*>(window) != nullptr;
        });
    }

    ::testing::AssertionResult Play(const std::string& script)
    {
        return RunScript(_host->PlayInputScript(engine::InputScript::Parse(script), _view));
    }

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    // The train commands the server received, in order.
    std::vector<std::string> TrainCommands() const
    {
        std::vector<std::string> train;
        for (const std::string& command : FarmScriptRun::Commands(_server)) {
            if (command.rfind("train", 0) == 0) {
                train.push_back(command);
            }
        }
        return train;
    }

    bool _stationOpened = false;

private:
    std::unique_ptr<engine::EngineHost> _host;
    GameInputScriptView _view;
    engine::Disposable _pointer;
    engine::Disposable _screenSeen;
};

TEST_F(TrainStationRoadTest, ABoxIsLoadedAndTheTrainSentOffFromTheTappedStation)
{
    StartRecording();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "train station.png";
    std::filesystem::remove(shot);
    ASSERT_TRUE(Play(OpenStationScript + FillBoxScript(0) + "screenshot " + shot.string() + "\n" + SendTrainScript));

    EXPECT_TRUE(_stationOpened) << "the tap on the station opens the train orders screen";
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(RunUntil([] { return Game::User->TrainOrders->TimeLeftToStart() > 0; })) << "the next train is on its way";
    EXPECT_EQ(TrainCommands(), (std::vector<std::string>{"trainorderend", "trainorderdel"}));
}

TEST_F(TrainStationRoadTest, AFilledWagonsRewardIsTakenOnceAndTheNextTrainComes)
{
    StartRecording();
    const int wheat = Held(WHEAT);
    const int coins = Held(COINS);
    ASSERT_TRUE(Play(OpenStationScript + FillBoxScript(0) + FillBoxScript(1) + FillBoxScript(2) + SendTrainScript
        + "tap-ui getRwdBtn\nwait 3\n"));

    EXPECT_EQ(Held(WHEAT), wheat - 2) << "the wagon's boxes paid from stock";
    // The boxes pay 24, 12 and 24 coins, the wagon 60: each once, whatever flies.
    EXPECT_TRUE(UntilAnswered([this, coins] { return Saved(COINS) == coins + 120; })) << Saved(COINS);
    EXPECT_EQ(TrainCommands(), (std::vector<std::string>{"trainorderend", "trainorderend", "trainorderend", "trainorderrwrd"}));
    EXPECT_EQ(Held(COINS), coins + 120);
    EXPECT_EQ(Game::User->TrainOrders->CompletedGroupsCount(), 0) << "the next train's boxes are empty";
    EXPECT_GT(Game::User->TrainOrders->TimeLeftToStart(), 7000);
    EXPECT_FALSE(Game::User->TrainOrders->LockedByRequest);
}

// On its way, the train's face reads whole (the call-in price among it), and a
// double tap on that price brings the train in at once for its crystals.
TEST_F(TrainStationRoadTest, TheWaitingTrainIsCalledInForCrystalsWithADoubleTap)
{
    StartRecording();
    const std::string speedUp = "tap-ui waitContainer/btnSpeedup\n";
    ASSERT_TRUE(Play(OpenStationScript + SendTrainScript + OpenStationScript + "wait-ui waitContainer/btnSpeedup\n"
        + "check-window TrainOrdersScreen\n" + speedUp + "wait 0.3\n" + speedUp + "wait 2\n"));

    EXPECT_TRUE(UntilAnswered([] { return Game::User->TrainOrders->TimeLeftToStart() == 0; })) << "the train is in";
    EXPECT_EQ(TrainCommands(), (std::vector<std::string>{"trainorderdel", "trainorderup"}));
}

} // namespace
