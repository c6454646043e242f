// The player opens the sample zoo against the development server: its
// aviaries in type order, only the next one to unlock with a state, and the
// camera on the lemur's, whose daily reward is due. Played by an input script,
// the player breeds the lemurs' boy from the incubator, speeds him up, confirms
// the hatch and watches him revealed in the lemurs' aviary.

#include "integration/FarmScriptRun.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapTouchController.h"
#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class ZooRoadTest : public GameStartFixture {
protected:
    ZooRoadTest() : GameStartFixture("zoo-road") {}

    // Lets the camera's opening flight end.
    void Wait(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
        }
    }
};

TEST_F(ZooRoadTest, TheZooOpensOnTheAviaryWhoseDailyRewardIsDue)
{
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserZoo()));
    auto* zoo = dynamic_cast<MapZoo*>(Game::Map());
    ASSERT_NE(zoo, nullptr);
    std::vector<int> types;
    for (const auto& aviary : zoo->zooAviaries) {
        types.push_back(aviary->zooAnimalType != nullptr ? aviary->zooAnimalType->Id : 0);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zoo->zooAviaries[1]->State, MapObjectAviary::STATE_NONE) << "only the next aviary to unlock has a state";
    Wait(40);
    const MapObject* lemur = zoo->GetById(732);
    ASSERT_NE(lemur, nullptr);
    const IsoCell centre = zoo->ViewPort->CenterPoint();
    EXPECT_LE(std::abs(centre.x - lemur->Position().x), 4) << "the camera is over the lemur's aviary";
    EXPECT_LE(std::abs(centre.y - lemur->Position().y), 4);
    // The start check's pointer at the aviary that can be unlocked brings the camera closer.
    EXPECT_LT(zoo->ViewPort->Zoom(), MapTouchController::ZOOM());
}

TEST_F(ZooRoadTest, TheLemursBoyIsBredSpedUpAndRevealedInTheirAviary)
{
    constexpr int LEMUR_BOY = 880;
    constexpr int CRYSTALS = 2;
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserZoo()));
    const int crystals = Saved(CRYSTALS);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zoo-breed-reveal.png";
    GameInputScriptView view;
    // The boy is the first page's first young one.
    const engine::InputScriptPlayer& script = host->PlayInputScript(
        engine::InputScript::Parse("wait 2\ntap-ui btnZooIncubator\nwait 1\n"
                                   "tap-ui Animal0/Timer/StartBtn\nwait 2\n"
                                   "tap-ui BtnStart\nwait 0.3\ntap-ui BtnStart\nwait-ui BtnOk\n"
                                   "tap-ui BtnOk\nwait 2.5\nscreenshot "
            + shot.string() + "\n"),
        view);
    ASSERT_TRUE(RunScript(script));

    const std::vector<std::string> sent = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "zooprodinit"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "zooprodforce"), 1);
    ASSERT_NE(Game::Windows()->GetOpenWindow<ZooAviaryWindow>(), nullptr) << "the hatch is confirmed on the zoo map";
    const UserExpedition& zoo = *Game::User->Expedition;
    EXPECT_NE(std::find(zoo.AllMyAnimalsIds.begin(), zoo.AllMyAnimalsIds.end(), LEMUR_BOY), zoo.AllMyAnimalsIds.end());
    EXPECT_EQ(zoo.ProductionTimeLeft(), 0);
    EXPECT_EQ(Game::User->Settings->ProducibleAnimalId(), 0) << "the breeding is over";
    EXPECT_EQ(MapZoo::NEW_ANIMAL_ID, 0) << "revealed";
    EXPECT_EQ(Saved(CRYSTALS), crystals - 5) << "the whole speed-up was paid";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
