// The built client against the development server, played by input scripts:
// the events of the README's scenarios have no art for their HUD icons, so
// each icon's picture stands in with the event's name, and icons of one look
// (the flower editions) still tell apart.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* Scenario;
    // Closes what opens by itself after loading.
    const char* Start;
    std::vector<std::pair<std::string, std::string>> Icons;
};

TEST(OfferIconNamesScriptTest, EachEventsIconCarriesItsName)
{
    const std::vector<Case> cases{
        {"story-zoo", "", {{"OfferIconMeta2", "Zoo"}}},
        {"workshop", "", {{"StoryOfferIconMeta1", "Workshop"}}},
        {"rewards-flower-editions", "key Escape\nwait 1\nkey Escape\nwait 1\n",
            {{"OfferIconFlowers[1]", "Museum week"}, {"OfferIconFlowers[5]", "New Year weeks"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scenario);
        DevServerProcess server;
        server.Start({{"--scenario", c.Scenario}, {}});
        FarmScriptRun run{std::string("offer-icon-names-") + c.Scenario};
        std::string script = std::string("wait-loaded\nwait 3\n") + c.Start;
        for (const auto& [icon, name] : c.Icons) {
            script += hud_offers::ShowIcon("panelLeft", icon) + "wait-text " + hud_offers::IconButton("panelLeft", icon)
                + "/image " + name + "\n";
        }
        std::string output;
        EXPECT_EQ(run.Play(server, script + "quit\n", 60, output), 0) << output;
    }
}

} // namespace
