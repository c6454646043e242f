// The development server's event rewards on the sample player: an online
// bonus (505) whose first box's mark has passed and whose second has not, one
// whose chain is over (506), an invite-friends offer (507) with two joined
// friends and a reached threshold, and a welcome offer (508). Each reward is
// paid once; a refused claim changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Gives the sample player four offers and claims them all through the one command "actionrwrs",
// where the other fields decide what is claimed. "task" names a box of an online bonus and "fuid"
// a joined friend, while "aid" alone asks for the offer's own reward or a new chain. Set-up takes
// the clock once, writes the offers' times relative to it and keeps it in Now. Offer and Coins
// read the stored record anew on each call, so a test saves the balance before it claims.
class DevServerEventRewardsTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        Edit(Server.DataFolder() / "player.json", [now](Json& player) {
            // The chain began 400 s ago: box 1's mark of 300 s has passed, and box 2's of 900 s is
            // still 500 s away, far longer than the test takes.
            player["action"]["505"] = {{"id", 505}, {"type", "online"}, {"tm", now + 3600}, {"stm", now - 400},
                {"tasks", {{"1", {{"tm", 300}, {"rits", {{{"id", 1}, {"cnt", 25}}}}}},
                              {"2", {{"tm", 900}, {"rits", {{{"id", 1}, {"cnt", 50}}}}}}}}};
            // Ended 10 s ago after running from now - 610 to now - 10, which is the 600 s the new
            // chain must last.
            player["action"]["506"] = {{"id", 506}, {"type", "online"}, {"tm", now - 10}, {"stm", now - 610},
                {"tasks", {{"1", {{"tm", 300}, {"s", "end"}}}}}};
            // "prg" has reached "need", so the threshold's 100 coins ("rits") are due beside 10
            // ("fits") for each friend listed.
            player["action"]["507"] = {{"id", 507}, {"type", "frnd"}, {"tm", now + 3600}, {"need", 2}, {"prg", 2},
                {"rits", {{{"id", 1}, {"cnt", 100}}}}, {"fits", {{{"id", 1}, {"cnt", 10}}}},
                {"new_friends", {"a", "b"}}};
            player["action"]["508"] = {{"id", 508}, {"type", "frnd2"}, {"tm", now + 3600},
                {"rits", {{{"id", 1}, {"cnt", 40}}}}};
        });
        DevServerMapTest::SetUp();
        Now = now;
    }

    Json Offer(int id) { return Record()["action"][std::to_string(id)]; }
    int Coins() { return Record()["items"].value("1", 0); }

    std::int64_t Now = 0;
};

TEST_F(DevServerEventRewardsTest, AnOnlineBonusBoxIsPaidOnceItsMarkHasPassedAndOnlyOnce)
{
    // Box 1 itself is due, so its refusal here comes from the advert id alone.
    ExpectRefused({{"a box whose mark has not passed", "actionrwrs", {{"aid", 505}, {"task", 2}}},
        {"no such box", "actionrwrs", {{"aid", 505}, {"task", 9}}},
        {"a new chain while this one runs", "actionrwrs", {{"aid", 505}}},
        {"an advert that was not watched", "actionrwrs", {{"aid", 505}, {"task", 1}, {"adp_id", 77}}}});
    const int before = Coins();
    const Json taken = Command("actionrwrs", {{"aid", 505}, {"task", 1}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Changed(taken)["action"]["505"]["tasks"]["1"]["s"], "end");
    EXPECT_EQ(Coins(), before + 25);
    ExpectRefused({{"the same box again", "actionrwrs", {{"aid", 505}, {"task", 1}}}});
    EXPECT_EQ(Coins(), before + 25);
}

TEST_F(DevServerEventRewardsTest, AnOverOnlineBonusStartsANewChainWithItsBoxesClosed)
{
    const Json chain = Command("actionrwrs", {{"aid", 506}});
    ASSERT_FALSE(chain.contains("error")) << chain.dump();
    const Json offer = Offer(506);
    // Now was read before the server got the command, so a restarted chain cannot begin earlier.
    EXPECT_GE(offer.value("stm", 0), Now);
    EXPECT_EQ(offer.value("tm", 0) - offer.value("stm", 0), 600) << "as long as the chain before";
    EXPECT_EQ(offer["tasks"]["1"].value("s", std::string("?")), "");
}

TEST_F(DevServerEventRewardsTest, EachJoinedFriendAndTheThresholdArePaidOnce)
{
    const int before = Coins();
    for (const char* uid : {"a", "b"}) {
        const Json paid = Command("actionrwrs", {{"aid", 507}, {"fuid", uid}});
        ASSERT_FALSE(paid.contains("error")) << uid << paid.dump();
    }
    // A paid friend leaves the list, which is why a second claim for "a" below is refused like one
    // for a stranger.
    EXPECT_TRUE(Offer(507)["new_friends"].empty());
    const Json threshold = Command("actionrwrs", {{"aid", 507}});
    ASSERT_FALSE(threshold.contains("error")) << threshold.dump();
    // The friends are paid before the threshold, and neither claim uses up the other: 10 + 10 +
    // 100 = 120.
    EXPECT_EQ(Coins(), before + 10 + 10 + 100);
    ExpectRefused({{"a friend paid already", "actionrwrs", {{"aid", 507}, {"fuid", "a"}}},
        {"a friend who never joined", "actionrwrs", {{"aid", 507}, {"fuid", "zz"}}},
        {"the threshold again", "actionrwrs", {{"aid", 507}}}});
    EXPECT_EQ(Coins(), before + 120);
}

TEST_F(DevServerEventRewardsTest, TheWelcomeIsPaidOnceAndEndsTheOffer)
{
    const int before = Coins();
    const Json paid = Command("actionrwrs", {{"aid", 508}});
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    EXPECT_EQ(Coins(), before + 40);
    ExpectRefused({{"the welcome again", "actionrwrs", {{"aid", 508}}}});
    EXPECT_EQ(Coins(), before + 40);
}

} // namespace
