// The story island whose end quest gives a bench, against the development
// server: arriving ends the story, its window shows the bench large with the
// coins beside it, and the bench is marked new for the shop.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/Screens/Story/StoryCompleteWithItemsWindow.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StoryEndRewardScriptTest : public ScreenScriptFixture {
protected:
    // Serves both as the key for the static entity lookup and as the id expected in the window's
    // main reward.
    static constexpr int BENCH = 400;

    StoryEndRewardScriptTest() : ScreenScriptFixture("story-end-reward", "story-end-bench") {}
};

TEST_F(StoryEndRewardScriptTest, ABenchWonIsShownLargeAndMarkedNew)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    // Passes the host's input events on to the shared pointer state. Declared after the host, the
    // handle is destroyed before it.
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    // Looked up only once loading has finished; the same entity is then checked before and after
    // the story ends.
    const auto bench = Game::Static->Entities->Get(BENCH);
    ASSERT_NE(bench, nullptr);
    // Without this starting check, a bench already marked at load would let the last expectation
    // pass for nothing.
    ASSERT_FALSE(Game::User->Settings->HasEntityNotif(*bench)) << "not new before the story ends";
    GameInputScriptView view;
    // The script ends without closing the window, so the lookup below can still find it open.
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-ui StoryCompleteWithItemsWindow\nwait 2\ncheck-window StoryCompleteWithItemsWindow\n"));
    const auto* window = Open<StoryCompleteWithItemsWindow>();
    ASSERT_NE(window, nullptr);
    // The main reward is optional, so the test stops here rather than dereference an empty one on
    // the next line.
    ASSERT_TRUE(window->Shown().Main.has_value());
    EXPECT_EQ(window->Shown().Main->EntityId, BENCH) << "the bench is the main reward";
    EXPECT_TRUE(Game::User->Settings->HasEntityNotif(*bench)) << "the shop marks the bench new";
}

} // namespace
