// A story quest that asks for story energy, against the development server: the
// island's counter is full (20), so the task that wants 5 of it ends as the
// island loads ("story_task_end"). Story energy is never an item count, so the
// resource check reads it from the energy counter.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(StoryEnergyTaskScriptTest, AQuestTaskAskingForStoryEnergyEndsWhenTheCounterHoldsIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-energy-task"}, {}});
    FarmScriptRun run("story-energy-task");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story energy task.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 1\nwait-loaded\n"
        "wait 4\nscreenshot " + shot.string() + "\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> ends = FarmScriptRun::Sent(server, "story_task_end");
    ASSERT_EQ(ends.size(), 1u) << output;
    EXPECT_EQ(ends.front().value("id", 0), 101);
    EXPECT_EQ(ends.front().value("quest_id", 0), 1);
    EXPECT_EQ(ends.front().value("task_id", 0), 11);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
