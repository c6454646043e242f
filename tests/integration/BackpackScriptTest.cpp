// The built client against the development server, played by an input script:
// on the story island the HUD's backpack button opens the strip of the island
// items the player carries there, each with its count, an item held 0 times
// left out and empty cells after them.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scenario carries nails (3), rope (2), a lantern (1) and no map piece on
// island 101; the strip lists them in the catalogue's order of the island's items.
TEST(BackpackScriptTest, TheBackpackListsTheIslandItemsCarriedWithTheirCounts)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-backpack"}, {}});
    FarmScriptRun run{"backpack"};
    std::string output;
    const std::string rows = "ItemsScroll/scrollContent/BackpackRow";
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-ui btnBackpack\nwait 1\n"
            + ("wait-text " + rows + "[1] 3\nwait-text " + rows + "[2] 2\nwait-text " + rows + "[3] 1\n")
            + ("wait-ui " + rows + "[5]\nquit\n"),
        40, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
