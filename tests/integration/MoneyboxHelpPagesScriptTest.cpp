// The built client against the development server, played by an input script:
// the money boxes' help windows hold more than one page, and their arrows page
// through them: the crystal box's help to its second page, the coin box's to
// its third and back to its first.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string OpenBoxHelp(int place)
{
    return "tap-ui panelTopRight/Viewport/ScrollContent/OfferIconMoneyBox[" + std::to_string(place) +
        "]/button\nwait-ui counterItemIcon\nwait 1\ntap-ui helpBtn\nwait-ui selector/btnNext\nwait 1\n";
}

TEST(MoneyboxHelpPagesScriptTest, TheArrowsPageThroughEachBoxsHelp)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"moneybox-help-pages"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + OpenBoxHelp(1) +
            "tap-ui selector/btnNext\nwait 0.5\n"
            "wait-text pages/page1/title Send cars and the train\n"
            "check-window MoneyboxHelpWindow\n"
            "key Escape\nwait 1\nkey Escape\nwait 1\n" +
            OpenBoxHelp(2) +
            "tap-ui selector/btnNext\nwait 0.5\ntap-ui selector/btnNext\nwait 0.5\n"
            "wait-text pages/page2/title Feed sheep and ducks\n"
            "tap-ui selector/btnPrev\nwait 0.5\ntap-ui selector/btnPrev\nwait 0.5\n"
            "wait-text pages/page0/title Feed cows and chickens\n"
            "check-window MoneyboxCoinHelpWindow\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
}

} // namespace
