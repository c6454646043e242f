// The locker of the story island's old gate, opened by a tester against the
// development server: the screen stands its replay button, whose tap plays the
// entry again from the start; replaying sends nothing.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LockerScreenScriptTest : public ScreenScriptFixture {
protected:
    // The story-locker gate, for a player the server marks as a tester.
    LockerScreenScriptTest() : ScreenScriptFixture("locker-screen", "story-locker-replay") {}
};

TEST_F(LockerScreenScriptTest, ATestersReplayButtonPlaysTheEntryAgain)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-cell 6 4\nwait-ui debugButton\nwait 1\n"))
        << "a tester's locker shows the replay button";
    LockerScreen* screen = Open<LockerScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->btnPart);
    EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1) << "the entry has played";
    const std::size_t sent = FarmScriptRun::Commands(_server).size();

    ASSERT_TRUE(Play(*host, view, "tap-ui debugButton\n"));
    EXPECT_LT(screen->btnPart->Alpha(), 0.5f) << "the entry starts again";
    ASSERT_TRUE(Play(*host, view, "wait 1\n"));
    EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1);
    EXPECT_EQ(FarmScriptRun::Commands(_server).size(), sent);
}

} // namespace
