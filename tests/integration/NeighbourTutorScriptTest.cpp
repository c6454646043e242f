// The neighbour's tutorial on its sample scenario against the development
// server: her alarm on the player's farm opens her invitation, its button
// takes the player to her farm, and there her market screen closed while her
// stall still sells leaves the tutorial running; once the player has bought
// the stall out, closing the screen ends it and tells the server
// "tutor_naighbour" 1. She stands clear of the farm's buildings, so a tap on
// her takes her as a tap on her alarm does.

#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NeighbourTutorScriptTest, OnlyTheMarketClosedWithHerStallBoughtOutEndsIt)
{
    const std::string market = "tap-object RaodSideShop\nwait-ui MarketScreen\nwait 1\n";
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("tutorials-neighbour",
        // A tap on her opens her invitation, as her alarm over her does.
        "wait-loaded\nwait 4\nwait-object Alice\ntap-object Alice\nwait-text textDesc Visit your neighbour's farm.\nwait 1\ntap-ui btn/text\nwait 5\n"
            + market + "key Escape\nwait 2\n"
            // Her one slot, two sheaves of wheat for 4 coins.
            + market + "tap 420 330\nwait 2\nkey Escape\nwait 2\nquit\n",
        120);
    const std::string& output = played.Output;
    ASSERT_EQ(played.Status, 0) << output;
    const std::string closed = "[winClose] win : MarketScreen";
    const std::size_t firstClose = output.find(closed);
    const std::size_t secondClose = firstClose == std::string::npos ? firstClose : output.find(closed, firstClose + closed.size());
    ASSERT_NE(secondClose, std::string::npos) << output;
    const std::size_t ended = output.find("Tutor disposed: TutorAlice");
    ASSERT_NE(ended, std::string::npos) << output;
    EXPECT_GT(ended, secondClose) << "her stall still sold at the first close";
    EXPECT_EQ(played.Flash.value("tutor_naighbour", 0), 1);
}

TEST(NeighbourTutorScriptTest, ATapOnHerOpensHerInvitation)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("tutorials-neighbour",
        "wait-loaded\nwait 4\nwait-object Alice\ntap-object Alice\nwait-text textDesc Visit your neighbour's farm.\nquit\n", 120);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_NE(played.Output.find("[panelOpen] panel : TutorPersPanel"), std::string::npos) << played.Output;
}

} // namespace
