// The story island with an old well whose stones stay once its rubble is
// cleared, played by an input script against the development server: the
// HUD's map button and the island's pin take the player there; two taps on
// the well spend its energy ("story_object_remove"). The well gives its coins
// and stays on the island, locked against further taps.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class StoryRuinScriptTest : public GameStartFixture {
protected:
    static constexpr int ISLAND = 101;
    static constexpr int WELL = 7;
    static constexpr int COINS = 1;
    static constexpr int WELL_COINS = 15;

    StoryRuinScriptTest() : GameStartFixture("story-ruin", "story-ruin") {}
};

TEST_F(StoryRuinScriptTest, AClearedWellGivesItsCoinsAndStaysWhereItStood)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    std::vector<std::string> sent;
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent](const std::shared_ptr<IOperation>& operation) {
            sent.push_back(operation->RequestObject()->Write().value("action", ""));
        });
    GameInputScriptView view;
    const engine::InputScriptPlayer& travel = host->PlayInputScript(
        engine::InputScript::Parse("wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"), view);
    ASSERT_TRUE(RunScript(travel));
    ASSERT_NE(Game::Map(), nullptr);
    ASSERT_EQ(Game::Map()->Id(), ISLAND);
    ASSERT_NE(Game::Map()->GetById(WELL), nullptr);
    const int coins = Game::User->Items->GetCountFromAreaAndMain(COINS, true, ISLAND);

    const engine::InputScriptPlayer& clear =
        host->PlayInputScript(engine::InputScript::Parse("tap-cell 6 4\nwait 1\ntap-cell 6 4\nwait 0.5\n"), view);
    ASSERT_TRUE(RunScript(clear));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "story_object_remove"), sent.end()) << "the well's rubble is cleared";

    const engine::InputScriptPlayer& later = host->PlayInputScript(engine::InputScript::Parse("wait 5\n"), view);
    ASSERT_TRUE(RunScript(later));

    MapObject* well = Game::Map()->GetById(WELL);
    ASSERT_NE(well, nullptr) << "the well stays on the island";
    const auto* locks = well->GetMapComponent<MapObjectLockKeysComponent>();
    ASSERT_NE(locks, nullptr);
    EXPECT_TRUE(locks->HasKey("removed"));
    EXPECT_FALSE(well->IsTouchAvailable());
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(COINS, true, ISLAND), coins + WELL_COINS) << "its coins, once";
}

} // namespace
