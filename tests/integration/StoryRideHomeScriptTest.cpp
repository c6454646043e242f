// The story island's second quest that takes the player home, played by an
// input script against the development server on the sample scenario
// "story-ride-home": clearing the bush gives the shovel and ends the first
// quest; the second puts the island's music on, takes the shovel out of the
// bag, speaks a line and then rides the player back to the farm, its end
// sent on the way.

#include "integration/StoryIslandScriptFixture.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "UI/MapLoaderView.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class StoryRideHomeScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int SHOVEL = 70;
    static constexpr int FARM = 1;

    StoryRideHomeScriptTest() : StoryIslandScriptFixture("story-ride-home", "story-ride-home") {}

    static int Shovels() { return Game::User->Items->Get(SHOVEL, ISLAND); }
};

TEST_F(StoryRideHomeScriptTest, TheSecondQuestTakesTheShovelAndRidesThePlayerHome)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);
    const int held = Shovels();
    ASSERT_TRUE(Play(*host, "wait 3\ntap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 4\n"));
    EXPECT_TRUE(WasSent("story_object_remove")) << "the bush is cleared";
    EXPECT_EQ(Shovels(), held + 1) << "the bush gave its shovel";

    ASSERT_TRUE(Play(*host, "tap-ui getRewards\nwait 3\ntap-ui btnClose\n"));
    ASSERT_TRUE(RunUntil([] { return PhraseText() == "I will leave the shovel here for the next visitor. Time to go home!"; }));
    EXPECT_EQ(Shovels(), held) << "the second quest took the shovel out of the bag";
    EXPECT_EQ(Game::Map()->Id(), ISLAND);

    _sent.clear();
    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnContinue\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return Game::Map() != nullptr && Game::Map()->Id() == FARM && !MapLoaderView::IsVisible().Value(); }))
        << "the quest's last step rides the player home";
    EXPECT_TRUE(WasSent("story_quest_end")) << "the second quest ends as the player leaves";
    EXPECT_TRUE(WasSent("change_area"));
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-ride-home.png";
    ASSERT_TRUE(Play(*host, "wait 2\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
