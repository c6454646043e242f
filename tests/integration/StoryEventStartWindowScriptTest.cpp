// The built client against the development server, played by an input
// script: the server queues the festival island's entry window and then the
// update notice at start-up. After loading the entry window opens by itself;
// once it is closed, the next entry's notice follows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class StoryEventStartWindowScriptTest : public ::testing::Test {
protected:
    StoryEventStartWindowScriptTest() { _server.Start({{"--scenario", "story-event-start-window"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"story-event-start-window"};
};

TEST_F(StoryEventStartWindowScriptTest, TheQueuedEntryWindowOpensAfterLoadingAndTheNextEntryFollowsItsClosing)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-event-start-window.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait-ui EventEnterWindow\nwait 1\nscreenshot " + shot.string()
            + "\nkey Escape\nwait-ui UpdateAvailableWindow\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
