// The built client against the development server, played by an input script:
// every neighbour slot is taken, and the player visits a subscriber's farm
// from the friends panel. Its subscribe button opens the box that sells one
// more slot: a price button with the crystal's icon that asks for a second
// tap; the confirmed tap buys the slot and then adds the subscriber, whom
// the visit bar then offers to remove.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NeighbourSlotsScriptTest : public ::testing::Test {
protected:
    NeighbourSlotsScriptTest() { _server.Start({{"--scenario", "account-neighbour-slots-full"}, {}}); }

    std::string Play(const std::string& taps)
    {
        std::string output;
        const int status = _run.Play(_server,
            "wait-loaded\nwait 1\n"
            "tap-ui buttons/friendsButton\nwait 1.5\n"
            "tap-ui Friends/inactiveBookmarks/2\nwait 1\n"
            "tap-ui FriendItemView/button\nwait 0.5\n"
            "tap-ui GoToFriendPanel/btnToFarm\nwait 6\n"
            "tap-ui FriendsTopPanel/btnSubscribe\n"
            "wait-text InfoScreen/Content/Panel/main Every neighbour slot is taken. Buy one more slot to add this farmer as a neighbour.\n"
            "wait-ui InfoScreen/Content/Panel/buttons/btn0/icon\n"
            "wait-text InfoScreen/Content/Panel/buttons/btn0/text Buy for 10\n"
            "check-window InfoScreen\n" + taps + "quit\n",
            90, output);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"neighbour-slots"};
};

TEST_F(NeighbourSlotsScriptTest, TheConfirmedPriceButtonBuysASlotAndAddsTheSubscriber)
{
    const std::string output = Play("tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 0.3\n"
                                    "tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 2\n"
                                    // The visit bar turns to the new neighbour's remove button.
                                    "wait-ui FriendsTopPanel/btnUnsubscribe\n");
    const std::vector<engine::json::Value> slots = FarmScriptRun::Sent(_server, "nghbrbuyslot");
    ASSERT_EQ(slots.size(), 1U) << output;
    EXPECT_EQ(slots[0].value("k", -1), 0);
    const std::vector<engine::json::Value> added = FarmScriptRun::Sent(_server, "nghbradd");
    ASSERT_EQ(added.size(), 1U) << output;
    EXPECT_EQ(added[0].value("fid", ""), "9002");
}

// A single tap only asks again; the box stays and nothing is bought.
TEST_F(NeighbourSlotsScriptTest, OneTapOfThePriceButtonBuysNothing)
{
    const std::string output = Play("tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 3\ncheck-window InfoScreen\n");
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "nghbrbuyslot").empty()) << output;
}

} // namespace
