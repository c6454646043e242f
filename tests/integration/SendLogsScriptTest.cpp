// The built client against the development server: the server's answers ask
// the client for its logs, by the player record's "gamelogs" action (the
// session's log so far) and by the info block's "need_logs" (the newest log
// saved on the device, which the game writes when it quits).

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The uploaded texts, in the order the server stored them.
std::vector<std::string> Uploads(const DevServerProcess& server)
{
    std::vector<std::string> texts;
    for (int number = 1;; ++number) {
        const std::filesystem::path file = server.DataFolder() / "logs" / ("gamelog-" + std::to_string(number) + ".log");
        if (!std::filesystem::exists(file)) {
            return texts;
        }
        texts.push_back(devserver_wire::ReadFile(file));
    }
}

// An upload whose first section has a title that starts so.
bool AnyTitled(const std::vector<std::string>& texts, const std::string& title)
{
    const std::string rule(41, '=');
    for (const std::string& text : texts) {
        if (text.starts_with(rule + " " + title)) {
            return true;
        }
    }
    return false;
}

TEST(SendLogsScriptTest, TheServerAsksForTheCurrentLogAndForTheLastSavedOne)
{
    DevServerProcess server;
    server.Start({{"--scenario", "account-send-logs"}, {}});
    FarmScriptRun run("send-logs");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 2\nquit\n", 90, output), 0) << output;
    const std::vector<std::string> first = Uploads(server);
    ASSERT_FALSE(first.empty()) << "the action uploads the session's log";
    EXPECT_TRUE(AnyTitled(first, "Current Log: ")) << first.front().substr(0, 200);
    EXPECT_FALSE(AnyTitled(first, "Saved Log: ")) << "nothing was saved before the first start";

    // The first run saved its log when it quit; the next start sends that file.
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 2\nquit\n", 90, output), 0) << output;
    const std::vector<std::string> both = Uploads(server);
    const std::string saved = "Saved Log: " + (run.ClientFolder() / "Logs").string();
    ASSERT_TRUE(AnyTitled(both, saved)) << both.back().substr(0, 200);
    for (const std::string& text : both) {
        if (AnyTitled({text}, saved)) {
            EXPECT_NE(text.find("GameStarted"), std::string::npos) << "the saved file's messages follow its title";
        }
    }
}

} // namespace
