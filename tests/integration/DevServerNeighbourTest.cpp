// The development server's neighbour commands on the sample player, whose two
// neighbours 9001 and 9002 fill two of its five slots, and the farm of the
// neighbour tutorial's placeholder "fake", whose stall sells 2 wheat for 4 coins.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Asks for neighbours' data, buys slots, changes the neighbour list and shops at a stall, each
// step through a fixture command. The tests read two views of a result: `Changed()` gives what an
// answer reports as altered, and `Record()` gives what the player's record holds afterwards. Steps
// inside a test build on each other, so the crystals, the slots and neighbour 9002 carry over from
// line to line, and reordering them changes the expected numbers.
class DevServerNeighbourTest : public DevServerMapTest {};

TEST_F(DevServerNeighbourTest, TheListsAnswerProfilesAndAVisitTheWholeRecord)
{
    // Three uids go out and two profiles come back: an unknown uid shortens the list without
    // failing the request, whereas `frndinfo` below answers an unknown `fid` with an error.
    const Json profiles = Command("nghbrs", {{"nghbrs", {"9001", "9002", "nobody"}}});
    ASSERT_FALSE(profiles.contains("error")) << profiles.dump();
    EXPECT_EQ(profiles["users"].size(), 2u) << "an unknown uid is left out";
    EXPECT_EQ(profiles["users"]["9001"]["info"]["fn"], "Mira");
    EXPECT_FALSE(profiles["users"]["9001"].contains("maps")) << "a list shows no farm";

    const Json visit = Command("frndinfo", {{"fid", "9002"}});
    ASSERT_FALSE(visit.contains("error")) << visit.dump();
    EXPECT_EQ(visit["users"]["9002"]["maps"]["1"]["map"].size(), 3u) << "the neighbour's farm comes whole";
    EXPECT_TRUE(Command("frndinfo", {{"fid", "nobody"}}).contains("error"));
    EXPECT_TRUE(Command("frndinfo", {{"fid", Player.Uid}}).contains("error")) << "not the caller";
}

TEST_F(DevServerNeighbourTest, ASlotCostsTheSettingsPriceAndNeighboursComeAndGo)
{
    // The balance pays for exactly two slots: 25 - 10 = 15, then 15 - 15 = 0. The third purchase
    // is refused, so `frnd_slots` stays at 5 + 2 = 7. `k` goes up by one with each purchase.
    const Json bought = Command("nghbrbuyslot", {{"k", 0}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Changed(bought)["info"]["frnd_slots"], 6);
    EXPECT_EQ(Changed(bought)["items"]["2"], 15) << "10 crystals for the first slot bought";
    EXPECT_EQ(Changed(Command("nghbrbuyslot", {{"k", 1}}))["items"]["2"], 0) << "15 for the second";
    EXPECT_TRUE(Command("nghbrbuyslot", {{"k", 2}}).contains("error")) << "20 crystals are not there";
    EXPECT_EQ(Record()["info"]["frnd_slots"], 7);

    // 9002 has to be removed before it can be added, because adding a present neighbour is
    // refused, as the table below checks. The whole `nghbrs` object is compared, so the answer
    // must name the touched neighbour alone, with 0 for gone and 1 for added.
    const Json removed = Command("nghbrdel", {{"fid", "9002"}});
    ASSERT_FALSE(removed.contains("error")) << removed.dump();
    EXPECT_EQ(Changed(removed)["nghbrs"], Json::parse(R"({"9002": 0})"));
    const Json added = Command("nghbradd", {{"fid", "9002"}});
    ASSERT_FALSE(added.contains("error")) << added.dump();
    EXPECT_EQ(Changed(added)["nghbrs"], Json::parse(R"({"9002": 1})"));
    EXPECT_EQ(added["users"]["9002"]["info"]["fn"], "Oleg");

    for (const auto& [name, action, fid] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"already a neighbour", "nghbradd", "9001"}, {"an unknown player", "nghbradd", "nobody"},
             {"no neighbour", "nghbrdel", "nobody"}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command(action, {{"fid", fid}}).contains("error"));
    }
    // The removal and the addition cancel out and the three refusals leave no trace, so the record
    // ends with both neighbours.
    EXPECT_EQ(Record()["nghbrs"], Json::parse(R"({"9001": 1, "9002": 1})"));
}

TEST_F(DevServerNeighbourTest, ThePlaceholderNeighbourShowsAStallThatSellsOutButNotInTheTeletype)
{
    const Json visit = Command("frndinfo", {{"fid", "fake"}});
    ASSERT_FALSE(visit.contains("error")) << visit.dump();
    const Json& farm = visit["users"]["fake"]["maps"]["1"]["map"];
    // A map entry is an array here, and its second element is the one compared with 870.
    EXPECT_TRUE(std::any_of(farm.begin(), farm.end(), [](const Json& object) { return object[1] == 870; }))
        << "her farm has the roadside stall: " << farm.dump();

    EXPECT_EQ(Command("rsshopinfo", {{"id", "fake"}})["users"]["fake"]["rsshop"]["data"]["1"]["it"]["id"], 10);
    const Json bought = Command("rsshopbuy", {{"id", "fake"}, {"slot", 1}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    // The stall is fetched again, so the check covers what the server kept and not just the
    // purchase's answer. The sold slot stays in `data` and now names its buyer.
    const Json stall = Command("rsshopinfo", {{"id", "fake"}})["users"]["fake"]["rsshop"];
    EXPECT_EQ(stall["data"]["1"]["user"]["info"]["uid"], Player.Uid) << "sold out, as the tutorial waits for";

    const Json teletype = Command("teletypeup", Json::object());
    ASSERT_FALSE(teletype.contains("error")) << teletype.dump();
    const Json changed = Changed(teletype);
    for (const Json& ad : changed["tt"]["ads"]) {
        EXPECT_NE(ad["user"]["info"]["uid"], "fake") << "no real seller";
    }
}

} // namespace
