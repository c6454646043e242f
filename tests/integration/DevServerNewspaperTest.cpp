// The development server's newspaper, one for every player: the sample's news
// (dated from the server's start), leaders and auction (a bid of 20 crystals,
// 5 more each time, ending 93784 s after the server starts), and bids that outbid each other. The sample player
// is in community 7 ("Valley Growers") and holds 25 crystals.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Places bids on the one auction the server shares between its players and follows the crystals
// they cost. `Bid()` takes the bidder's credentials, which lets a second registered player compete
// with the sample one, while `Auction()` reads the shared state back through the `newspaper`
// command. The two derived fixtures change a sample file first and then run the base set-up, to
// reach a player without a community and an auction that is already over.
constexpr int CRYSTALS = 2;
// 93784 s is 26 h 3 min 4 s, so an auction opened by a test's server does not end while the test
// runs.
constexpr std::int64_t AUCTION_LENGTH = 93784;

class DevServerNewspaperTest : public DevServerMapTest {
protected:
    Json Bid(const std::string& cost, const Credentials& who)
    {
        return Api(Json{{"action", "auction"}, {"c", cost}}, who).First();
    }
    Json RecordOf(const Credentials& who)
    {
        return Api(Json{{"action", "info"}, {"os", "test"}, {"relogin", 1}}, who).First()["users"][who.Uid];
    }
    // An item missing from the record counts as 0.
    static int Crystals(const Json& record) { return record["items"].value(std::to_string(CRYSTALS), 0); }
    Json Auction() { return Command("newspaper", Json::object())["global"]["newspaper"]["auction"]; }
};

TEST_F(DevServerNewspaperTest, TheNewspaperCarriesTheSampleLeadersAndAnAuctionEndingFromTheStart)
{
    const std::int64_t before = WallSecondsNow();
    const Json newspaper = Command("newspaper", Json::object())["global"]["newspaper"];
    EXPECT_EQ(newspaper["community_old_leaders"].size(), 2u);
    EXPECT_EQ(newspaper["user_leader"]["user"]["fn"], "Mira") << "a farmer the server knows, whose farm a tap visits";
    const std::int64_t end = newspaper["auction"].value("etm", std::int64_t{0});
    // `before` is taken once the server already runs, so the end can be no later than `before` +
    // 93784. The lower bound leaves room for a server started up to 120 s earlier.
    EXPECT_LE(end, before + AUCTION_LENGTH);
    EXPECT_GT(end, before + AUCTION_LENGTH - 120) << "the end counts from the server's start";
    EXPECT_FALSE(newspaper["auction"].contains("step")) << "the raise is the server's own";
    const std::int64_t news = newspaper["new"].value("time", std::int64_t{0});
    EXPECT_GE(news, before - 120) << "the news of the day is of the issue's day";
    EXPECT_LE(news, WallSecondsNow());
}

TEST_F(DevServerNewspaperTest, AHigherBidOutbidsTheLastWhoseBidderGetsTheCrystalsBackInDropBoxFive)
{
    const Json first = Bid("20", Player);
    ASSERT_FALSE(first.contains("error")) << first.dump();
    // 25 - 20 = 5 crystals remain.
    EXPECT_EQ(Crystals(Changed(first)), 5);
    const Json led = first["global"]["newspaper"]["auction"];
    EXPECT_EQ(led["uid"], Player.Uid);
    // `cost` is the price of the next bid and not the one just paid: 20 + 5 = 25. That is why a
    // second bid of 20 is refused below and the rival offers 25.
    EXPECT_EQ(led["cost"], 25);
    EXPECT_EQ(led["cmmnt"]["nm"], "Valley Growers");

    ExpectRefused({
        {"the last cost", "auction", {{"c", "20"}}},
        {"no cost", "auction", Json::object()},
        {"more than the player holds", "auction", {{"c", "25"}}},
    });
    EXPECT_EQ(Crystals(Record()), 5) << "a refusal takes nothing";

    const Credentials rival = Register();
    const Json second = Bid("25", rival);
    ASSERT_FALSE(second.contains("error")) << second.dump();
    EXPECT_EQ(Auction()["uid"], rival.Uid);
    // The refund is in `items` before the box is opened: 5 + 20 = 25. `dbox` 5 is a flag that the
    // first `dropbox` uses up, so the second is refused.
    const Json outbid = Record();
    EXPECT_EQ(Crystals(outbid), 25) << "the outbid bid comes back";
    EXPECT_EQ(outbid["dbox"]["5"], true);
    EXPECT_FALSE(Command("dropbox", {{"id", 5}}).contains("error")) << "the refund box opens once";
    EXPECT_TRUE(Command("dropbox", {{"id", 5}}).contains("error"));
}

class DevServerNewspaperRefusalTest : public DevServerNewspaperTest {
protected:
    void SetUp() override
    {
        // This edit has to come before the base `SetUp()`, so that the player is set up without
        // `cmmnt`.
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player.erase("cmmnt"); });
        DevServerNewspaperTest::SetUp();
    }
};

TEST_F(DevServerNewspaperRefusalTest, APlayerInNoCommunityCannotBid)
{
    const Json answer = Bid("20", Player);
    EXPECT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Crystals(Record()), 25);
    // An auction without a bidder may lack `uid` or carry an empty one. `contains` is tested
    // first, so the string is read only when it is there.
    EXPECT_FALSE(Auction().contains("uid") && !Auction()["uid"].get<std::string>().empty());
}

class DevServerEndedAuctionTest : public DevServerNewspaperTest {
protected:
    void SetUp() override
    {
        // A negative length puts the end 5 s before the moment it is counted from, so the auction
        // is over at once and the test need not wait.
        Edit(Server.DataFolder() / "newspaper.json", [](Json& newspaper) { newspaper["auction"]["length"] = -5; });
        DevServerNewspaperTest::SetUp();
    }
};

TEST_F(DevServerEndedAuctionTest, AnEndedAuctionTakesNoBid)
{
    const Json answer = Bid("20", Player);
    EXPECT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Crystals(Record()), 25);
}

} // namespace
