// Two story island quests running side by side, played by an input script
// against the development server on the sample scenario "story-chest-rises":
// the second hides the chest and waits until the first has given its reward
// (the bush cleared and its reward taken, not merely the bush cleared); then
// it locks the player's taps while the camera shakes and a timer runs
// together, brings the chest up, waits until it shows, frees the taps and
// speaks a line.

#include "integration/StoryIslandScriptFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/Base/TouchLockAction.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class StoryChestRisesScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int CHEST = 4;

    StoryChestRisesScriptTest() : StoryIslandScriptFixture("story-chest-rises", "story-chest-rises") {}

    static bool ChestShown()
    {
        const MapObject* chest = Game::Map()->GetById(CHEST);
        const auto location = chest != nullptr ? std::dynamic_pointer_cast<UserMapLocationObject>(chest->UserMapObject) : nullptr;
        return location != nullptr && location->IsShowed.Value();
    }
    static bool TapsLocked() { return Game::Locker->IsLockedByKey(TouchLockAction::LOCKER_KEY); }
};

TEST_F(StoryChestRisesScriptTest, TheChestWaitsForTheFirstQuestsRewardThenRisesWhileTheTapsAreHeld)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);
    ASSERT_TRUE(Play(*host, "wait 3\n"));
    EXPECT_FALSE(ChestShown()) << "the second quest hides the chest at once";

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 4\n"));
    EXPECT_TRUE(WasSent("story_object_remove")) << "the bush is cleared";
    EXPECT_FALSE(ChestShown()) << "the first quest's reward is not taken yet";
    EXPECT_FALSE(TapsLocked());

    ASSERT_TRUE(Play(*host, "tap-ui getRewards\nwait 0.5\n"));
    EXPECT_TRUE(TapsLocked()) << "the taps are held while the ground shakes";
    EXPECT_FALSE(ChestShown()) << "the chest waits for the shake and the timer";

    ASSERT_TRUE(RunUntil([] { return PhraseText() == "The ground shook and a chest came up!"; }));
    EXPECT_TRUE(ChestShown());
    EXPECT_FALSE(TapsLocked()) << "the taps are free again before the line";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-chest-rises.png";
    ASSERT_TRUE(Play(*host, "wait 1\ncheck-window DialogueWindow\nscreenshot " + shot.string() + "\n"));
    ASSERT_TRUE(Play(*host, "tap-ui btnContinue\nwait 1.5\ntap-ui getRewards\nwait 2\n"));
    EXPECT_TRUE(WasSent("story_quest_end"));
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
