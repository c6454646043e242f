// The automatic tap of a story object whose items the player holds, played
// against the development server on its sample scenario: a moment after the
// player lands on the story island the camera goes to the locked chest and
// taps it, with no tap of the player's; the chest's bubble that the tap brings
// up then opens it with the shovel, which the server takes.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int CHEST_ID = 4;

TEST(StoryAutoTapScriptTest, TheChestWhoseShovelIsHeldIsTappedByItselfAndItsBubbleOpensIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-auto-tap"}, {}});
    const FarmScriptRun run("story-auto-tap");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait-ui BubbleOptions/innerContent/left\nwait 1\n"
        "tap-ui BubbleOptions/innerContent/left\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    for (const auto& row : record["maps"]["101"]["map"]) {
        EXPECT_NE(row.at(0).get<int>(), CHEST_ID) << "the chest is opened and gone";
    }
    EXPECT_EQ(record["story_items"]["101"].value("70", -1), 0) << "its shovel is spent";
}

} // namespace
