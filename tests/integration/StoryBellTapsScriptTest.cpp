// The story island's quest that binds actions to the taps on an object,
// played by an input script against the development server on the sample
// scenario "story-bell-taps": a tap on the old bell shakes it, waits for the
// shake and then speaks a line; a tap while that runs starts nothing more,
// the next tap after it runs it all again, and once the quest is done (the
// bush beside the bell cleared) its post-action takes the bell's taps away.

#include "integration/StoryIslandScriptFixture.h"

#include "Game.h"
#include "Map/Components/MapObjectsClickActionsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class StoryBellTapsScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int BELL = 7;
    static constexpr const char* LINE = "Ding! Somebody must hear that.";

    StoryBellTapsScriptTest() : StoryIslandScriptFixture("story-bell-taps", "story-bell-taps") {}

    static bool BellTakesTaps() { return Game::Map()->GetById(BELL)->HasMapComponent<MapObjectsClickActionsComponent>(); }
};

TEST_F(StoryBellTapsScriptTest, EachTapOnTheBellRunsItsActionsOnceThroughUntilTheQuestTakesThemAway)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);
    ASSERT_TRUE(Play(*host, "wait 3\n"));
    ASSERT_TRUE(BellTakesTaps()) << "the quest binds its actions to the bell on arrival";

    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait 0.2\ntap-cell 6 4\nwait 0.1\n"));
    EXPECT_EQ(PhraseText(), "") << "the line waits for the bell's shake";
    ASSERT_TRUE(RunUntil([] { return PhraseText() == LINE; }));
    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnContinue\nwait 1.5\n"));
    EXPECT_EQ(PhraseText(), "") << "the tap made while the actions ran started nothing";

    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait 2\n"));
    EXPECT_EQ(PhraseText(), LINE) << "the next tap runs the actions again";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-bell-taps.png";
    ASSERT_TRUE(Play(*host, "screenshot " + shot.string() + "\ncheck-window DialogueWindow\ntap-ui btnContinue\nwait 1.5\n"));

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 4\ntap-ui getRewards\nwait 2\n"));
    EXPECT_TRUE(WasSent("story_object_remove")) << "the bush is cleared";
    EXPECT_FALSE(BellTakesTaps()) << "the quest's post-action takes the bell's actions away";
    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait 2\n"));
    EXPECT_EQ(PhraseText(), "");
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
