// The story island's collect-items quest, gathered before the player arrives,
// played by an input script against the development server: the prize icon in
// the HUD opens the quest's window, which pays the wheat task's quest, then the
// main prize, closes and shows the items won. The server hears the task quest
// end before the reward quest, once each, and keeps both rewards.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int COLLECT_STORY_AREA = 101;
constexpr int COLLECT_WHEAT_QUEST = 1;
constexpr int COLLECT_PRIZE_QUEST = 2;
// The sample player's coins and crystals, and the two quests' rewards.
constexpr int COLLECT_COINS = 1500 + 30;
constexpr int COLLECT_CRYSTALS = 25 + 5;

TEST(StoryCollectItemsScriptTest, TheWindowPaysTheGatheredTaskThenTheMainPrizeAndShowsIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-collect-done"}, {}});
    const FarmScriptRun farm("story-collect-done");
    const std::string script = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                               "wait-ui QuestsCollectIcon/button\nwait 1\ntap-ui QuestsCollectIcon/button\n"
                               "wait-ui YouGotItemsWindow\nwait 1\ncheck-window YouGotItemsWindow\n"
                               "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 3\n"
                               // Each reward is counted once: the HUD shows what the server keeps.
                               "wait-text money1/text 1,530\nwait-text money2/text 30\nwait 2\n"
                               "wait-text money2/text 30\nquit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 120, output), 0) << output;

    const std::vector<engine::json::Value> ends = FarmScriptRun::Sent(server, "story_quest_end");
    ASSERT_EQ(ends.size(), 2U) << output;
    EXPECT_EQ(ends[0].value("id", 0), COLLECT_STORY_AREA);
    EXPECT_EQ(ends[0].value("quest_id", 0), COLLECT_WHEAT_QUEST) << "the task's quest is paid first";
    EXPECT_EQ(ends[1].value("quest_id", 0), COLLECT_PRIZE_QUEST) << "then the main prize";

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1", -1), COLLECT_COINS);
    EXPECT_EQ(record["items"].value("2", -1), COLLECT_CRYSTALS);
}

} // namespace
