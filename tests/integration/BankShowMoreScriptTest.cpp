// The built client against the development server, played by an input script:
// a coins' bank with more packs than its first four columns hold shows the
// ones that fit and a "Show more" panel, all inside the window; the panel
// slides the rest in and the row, scrolled to its end, stays cut at the
// window's edges. The bank reads whole in both states.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BankShowMoreScriptTest, TheShowMorePanelStandsInTheWindowAndRevealsTheRestOfTheRow)
{
    for (const char* size : {"1280x720", "1024x768"}) {
        DevServerProcess server;
        server.Start({{"--scenario", "bank-coins-show-more"}, {}});
        FarmScriptRun run{"bank-show-more"};
        std::string output;
        const int status = run.Play(server,
            "wait-loaded\nwait 2\n"
            "tap-ui money1/plus\nwait-ui BankScreen\nwait 1\n"
            "wait-text showMoreTextField Show more\ncheck-window BankScreen\n"
            "tap-ui showMoreButton\nwait 2\n"
            "check-window BankScreen\nquit\n",
            60, output, {"--size", size});
        ASSERT_EQ(status, 0) << size << "\n" << output;
    }
}

} // namespace
