// The built client against the development server, played by an input script
// on the offers-scroll-pack-silo-ticket scenario: the gift pack's free position
// holds a silo upgrade ticket, whose wheel shows the room the ticket adds to
// the player's silo; taking the pack gives the ticket once.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int SILO_TICKET_PACK = 1401;
constexpr const char* SILO_TICKET_ITEM = "820";
constexpr int SAMPLE_SILO_TICKETS = 1;

TEST(ScrollPackSiloTicketScriptTest, TheTicketsWheelShowsTheRoomItAddsAndTheTakenPackGivesIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-scroll-pack-silo-ticket"}, {}});
    FarmScriptRun run{"scroll-pack-silo-ticket"};
    const std::string card = "OfferScrollPackWindow/Content/Panel/_scrollSnap/content/OfferScrollPackWindowPanel/card/";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\n" + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[6]") +
            "wait-ui " + card + "_buyButton\nwait 1\n"
            "wait-text " + card + "_itemWheelBigRight/Item/count +25 storage\n"
            "check-window OfferScrollPackWindow\n"
            "tap-ui " + card + "_buyButton\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), SILO_TICKET_PACK);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(SILO_TICKET_ITEM, 0), SAMPLE_SILO_TICKETS + 1) << "one ticket";
}

} // namespace
