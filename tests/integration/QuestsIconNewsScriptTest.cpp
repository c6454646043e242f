// The built client against the development server, played by an input script:
// on the story island of `story-quests-list`, clearing the bush the first
// quest asks for slides the quests icon's strip out with its news.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuestsIconNewsScriptTest, AClearedQuestObjectSlidesTheQuestsIconsNewsOut)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-quests-list"}, {}});
    FarmScriptRun run{"quests-icon-news"};
    std::string output;
    // The bush on cell 3 3: the first tap lights its bubble, the next ones clear it.
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
        "wait 6\n"
        "tap-cell 3 3\nwait 1\ntap-cell 3 3\nwait 1\ntap-cell 3 3\n"
        "wait-text QuestsIcon/progressGO/arrow/text Well done, keep going!\nquit\n",
        60, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
