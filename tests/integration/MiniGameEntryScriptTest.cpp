// The built client against the development server, played by an input script:
// a mini-game event whose room the player has not entered yet. Its HUD icon
// asks to enter; the submarine's entry asks the server for a room of the
// running schedule, while the forest's schedule is closed, so its entry only
// says so and asks the server nothing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int SUBMARINE_SCHEDULE = 7;

TEST(MiniGameEntryScriptTest, EnteringARunningScheduleAsksForARoomAndAClosedOneOnlySaysSo)
{
    struct Entry {
        const char* Scenario;
        const char* Icon;
        const char* Command;
        // The window the entry ends on.
        const char* Shown;
        std::vector<int> Schedules;
    };
    const std::vector<Entry> entries = {
        {"minigames-submarine-new-room", hud_offers::SUBMARINE, "submarine_init", "MiniGameSkipTutorWindow",
            {SUBMARINE_SCHEDULE}},
        {"minigames-forest-closed", hud_offers::FOREST, "forest_init", "InfoScreen", {}},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.Scenario);
        DevServerProcess server;
        server.Start({{"--scenario", entry.Scenario}, {}});
        FarmScriptRun run{entry.Scenario};
        std::string output;
        const int status = run.Play(server,
            "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", entry.Icon)
                + "wait-ui EventEnterWindow/Content/Panel/btnConfirm\nwait 1\ncheck-window EventEnterWindow\n"
                  "tap-ui EventEnterWindow/Content/Panel/btnConfirm\nwait 3\ncheck-window "
                + entry.Shown + "\nquit\n",
            90, output);
        ASSERT_EQ(status, 0) << output;
        std::vector<int> asked;
        for (const engine::json::Value& sent : FarmScriptRun::Sent(server, entry.Command)) {
            asked.push_back(sent.value("tid", 0));
        }
        EXPECT_EQ(asked, entry.Schedules) << output;
    }
}

} // namespace
