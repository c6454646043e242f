// The development server's train for the sample player (level 3: the next
// train comes 7200 s after the last left; an early arrival costs 3 crystals for
// that whole wait). The first login brings a train at the station with three
// wagons of boxes made from the farm's products; wagon 1 asks for wheat 2,
// corn 1 and eggs 2, which the player holds.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DevServerTrainOrderTest : public DevServerMapTest {
protected:
    void FillFirstWagon()
    {
        for (int box = 1; box <= 3; ++box) {
            const Json filled = Command("trainorderend", {{"id", box}});
            ASSERT_FALSE(filled.contains("error")) << filled.dump();
        }
    }
};

TEST_F(DevServerTrainOrderTest, FilledBoxesArePaidAndTheCompletedWagonsRewardComesWithTheNextTrain)
{
    // "rail" is keyed by wagon and then by box, with numbers written as strings; "it" is what the
    // box asks for and "s" whether it is filled. A "tm" not later than now means the train is at
    // the station.
    const Json train = Record()["tordr"];
    ASSERT_EQ(train["rail"].size(), 3u) << train.dump();
    EXPECT_EQ(train["rail"]["1"]["1"]["it"], Json::parse(R"({"id": 10, "cnt": 2})"));
    EXPECT_LE(train["tm"].get<std::int64_t>(), WallSecondsNow());

    const Json filled = Command("trainorderend", {{"id", 1}});
    ASSERT_FALSE(filled.contains("error")) << filled.dump();
    // The box takes 2 of the 12 wheat and pays its 24 coins at once, 1500 + 24 = 1524. The wagon's
    // own reward is a separate step.
    EXPECT_EQ(Changed(filled)["items"]["10"], 10);
    EXPECT_EQ(Changed(filled)["items"]["1"], 1524) << "the box's coins";
    EXPECT_EQ(Changed(filled)["tordr"]["rail"]["1"]["1"]["s"], true);
    EXPECT_TRUE(Command("trainorderend", {{"id", 1}}).contains("error")) << "filled once";
    EXPECT_TRUE(Command("trainorderrwrd", Json::object()).contains("error")) << "no wagon completed yet";

    // Boxes 2 and 3 complete the first wagon. From here on the train can no longer be sent away
    // with "trainorderdel"; the reward has to be taken.
    ASSERT_FALSE(Command("trainorderend", {{"id", 2}}).contains("error"));
    ASSERT_FALSE(Command("trainorderend", {{"id", 3}}).contains("error"));
    EXPECT_TRUE(Command("trainorderdel", Json::object()).contains("error")) << "a completed wagon is taken, not dropped";
    const Json taken = Command("trainorderrwrd", Json::object());
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    // The boxes bring the coins to 1560, and the wagon's 60 make 1620. Taking the reward also
    // sends the train off, so the same answer holds the next one, with its boxes unfilled.
    EXPECT_EQ(Changed(taken)["items"]["1"], 1500 + 24 + 12 + 24 + 60) << "the boxes' coins and the first wagon's";
    const Json next = Changed(taken)["tordr"];
    EXPECT_EQ(next["rail"]["1"]["1"]["s"], false);
    // The server set the time a moment before the test reads the clock, so a few seconds of
    // difference are allowed around the 7200.
    EXPECT_NEAR(static_cast<double>(next["tm"].get<std::int64_t>()), static_cast<double>(WallSecondsNow() + 7200), 5.0);
    EXPECT_TRUE(Command("trainorderrwrd", Json::object()).contains("error")) << "paid once";

    // "c" is the price the client offers. The whole wait costs 3 crystals, so 2 are refused and 3
    // leave 25 - 3 = 22. The train's time then moves to now or earlier, after which there is no
    // wait left to buy.
    EXPECT_TRUE(Command("trainorderup", {{"c", 2}}).contains("error")) << "underpaid";
    const Json spedUp = Command("trainorderup", {{"c", 3}});
    ASSERT_FALSE(spedUp.contains("error")) << spedUp.dump();
    EXPECT_EQ(Changed(spedUp)["items"]["2"], 22);
    EXPECT_LE(Changed(spedUp)["tordr"]["tm"].get<std::int64_t>(), WallSecondsNow());
    EXPECT_TRUE(Command("trainorderup", {{"c", 3}}).contains("error")) << "the train is in";
}

TEST_F(DevServerTrainOrderTest, AnEmptyTrainLeavesAndRefusalsChangeNothing)
{
    // This record is the yardstick for the refusals and also for the dropped train, which must
    // cost and pay nothing.
    const Json before = Record();
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    // All cases meet a train that stands at the station with no box filled. That is why a speed-up
    // and a reward are out of place here, though both succeed in the test above.
    const std::vector<Case> cases = {
        {"an unknown box", "trainorderend", {{"id", 99}}},
        {"no box id", "trainorderend", Json::object()},
        {"lacking the items", "trainorderend", {{"id", 4}}},
        {"no ticket held", "trainorderend", {{"id", 1}, {"ticket", 1}}},
        {"a speed-up of an arrived train", "trainorderup", {{"c", 5}}},
        {"no wagon completed", "trainorderrwrd", Json::object()},
        {"help with an unknown box", "trainorderhelp", {{"id", 99}}},
        {"help of no friend", "frndtrainhelp", {{"id", 1}, {"fid", "nobody"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Command(c.Action, c.Request).contains("error"));
    }
    EXPECT_EQ(Record()["items"], before["items"]);
    EXPECT_EQ(Record()["tordr"], before["tordr"]);

    const Json dropped = Command("trainorderdel", Json::object());
    ASSERT_FALSE(dropped.contains("error")) << dropped.dump();
    // The wait is 7200 s; asking for more than 7000 leaves room for the time the calls take and
    // still tells a full wait from a shortened one.
    EXPECT_GT(Changed(dropped)["tordr"]["tm"].get<std::int64_t>(), WallSecondsNow() + 7000);
    EXPECT_EQ(Changed(dropped)["items"], before["items"]);
}

TEST_F(DevServerTrainOrderTest, AFriendHelpsOnceWithABoxThePlayerAskedHelpFor)
{
    ASSERT_TRUE(Record().contains("tordr")) << "the login brings the train";
    const Credentials helper = Register();
    // The helper is the caller, and "fid" names the farm whose train is helped. The answer is read
    // whole, because the changes in it are listed under the helper's uid.
    const auto help = [&](int box) {
        return Api({{"action", "frndtrainhelp"}, {"id", box}, {"fid", Player.Uid}, {"ticket", 0}}, helper).First();
    };
    EXPECT_TRUE(help(1).contains("error")) << "no help asked";

    // Asking for help is what opens the box to others: the same call by the helper is refused
    // before it and accepted after it.
    const Json asked = Command("trainorderhelp", {{"id", 1}});
    ASSERT_FALSE(asked.contains("error")) << asked.dump();
    EXPECT_EQ(Changed(asked)["wish"]["train"]["cnt"], 1);
    EXPECT_TRUE(Command("trainorderhelp", {{"id", 1}}).contains("error")) << "asked already";

    const Json helped = help(1);
    ASSERT_FALSE(helped.contains("error")) << helped.dump();
    // The helper starts from the same sample player, so the sums are those of filling a box of
    // one's own: 12 - 2 = 10 wheat and 1500 + 24 = 1524 coins.
    EXPECT_EQ(helped["users"][helper.Uid]["items"]["10"], 10) << "the helper's wheat";
    EXPECT_EQ(helped["users"][helper.Uid]["items"]["1"], 1524) << "the helper takes the box's reward";
    EXPECT_TRUE(help(1).contains("error")) << "a box is helped once";
    const Json owner = Record();
    // The box is filled on the owner's train while the owner's wheat stays at 12, so goods and
    // reward both pass the owner by.
    EXPECT_EQ(owner["tordr"]["rail"]["1"]["1"]["s"], true);
    EXPECT_EQ(owner["items"]["10"], 12) << "the owner pays nothing";
    EXPECT_EQ(owner["wish"]["train"]["data"][0]["status"], 2);
}

} // namespace

namespace {

// A train-fill buff (840) held by the player, beside the sample's field buff (100).
class DevServerTrainFillBuffTest : public DevServerTrainOrderTest {
protected:
    void SetUp() override
    {
        // The buff needs both edits: the item table says what kind of buff 840 is, and the player
        // file puts one into the player's hands. They come before the base SetUp, as in the other
        // fixtures.
        Edit(Server.DataFolder() / "static" / "items.json", [](Json& items) {
            items["buffs"]["840"] = {{"id", 840}, {"#id", "buff_train_box"}, {"buff_type", "bufftrainorders"}, {"tm", 3600}};
        });
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["items"]["840"] = 1;
            player["items"]["100"] = 1;
        });
        DevServerTrainOrderTest::SetUp();
    }
    // A buff is started in two steps, first put into the store and then activated from there. An
    // ASSERT here ends only this helper; the calling test goes on, with the failure recorded.
    void Run(int buff)
    {
        ASSERT_FALSE(Command("buffputstore", {{"id", buff}}).contains("error"));
        const Json active = Command("buffactivation", {{"id", buff}});
        ASSERT_FALSE(active.contains("error")) << active.dump();
    }
};

TEST_F(DevServerTrainFillBuffTest, ARunningTrainFillBuffFillsOneBoxOncePerStay)
{
    ASSERT_TRUE(Record().contains("tordr")) << "the login brings the train";
    // Tried before Run, so that holding the buff is shown not to be enough.
    EXPECT_TRUE(Command("buffuse", {{"id", 840}}).contains("error")) << "held, not running";
    Run(840);
    const Json used = Command("buffuse", {{"id", 840}});
    ASSERT_FALSE(used.contains("error")) << used.dump();
    // The "buff" flag on the train is what limits the use. The second try comes moments later,
    // while the buff's 3600 s are still running, and must be refused all the same.
    const Json train = Changed(used)["tordr"];
    EXPECT_EQ(train["buff"], true);
    EXPECT_EQ(train["rail"]["1"]["1"]["s"], true);
    EXPECT_EQ(train["rail"]["1"]["2"]["s"], false) << "one box only";
    EXPECT_TRUE(Command("buffuse", {{"id", 840}}).contains("error")) << "the train has used its buff";
}

TEST_F(DevServerTrainFillBuffTest, ABuffOfAnotherTypeFillsNothing)
{
    ASSERT_TRUE(Record().contains("tordr")) << "the login brings the train";
    Run(100);
    // The snapshot is taken after Run, so the comparison covers "buffuse" alone. Since buff 100 is
    // running by then, it can only be refused for its type, not for being idle.
    const Json before = Record()["tordr"];
    EXPECT_TRUE(Command("buffuse", {{"id", 100}}).contains("error"));
    EXPECT_EQ(Record()["tordr"], before);
}

} // namespace
