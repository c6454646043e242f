// The development server's wish decors on the farm of the sample player: the
// pick of a box and the restart of the gift cycle, checked against the record.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Decor 50 runs with its cycle running and nothing picked; decor 51 has box 1
// (3 crystals) picked and its cycle over; decor 52 has ended with box 2 picked;
// decor 53 has its box 1 (4 crystals, advert point 5) picked and its cycle over.
class DevServerWishDecorRulesTest : public DevServerMapTest {
protected:
    // The value does not fit a 32-bit int, hence long long. A time set to FUTURE is still ahead in
    // a test, while the literal 1000 used beside it is long past.
    static constexpr long long FUTURE = 99999999999;
    static constexpr int CRYSTALS = 2;

    // The decors are written to the player's data file before the base set-up runs, so the records
    // and commands in the tests start from them.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // Keys are box numbers and item 2 is CRYSTALS, so box 1 is worth 3 and box 2 is worth
            // 7.
            const Json boxes = Json::parse(R"({"1": {"it": {"id": 2, "cnt": 3}}, "2": {"it": {"id": 2, "cnt": 7}}})");
            player["wish_tree"]["1"]["50"] = {{"etm", FUTURE}, {"tm", FUTURE}, {"box", boxes}, {"selected", ""}};
            // Only "tm" is past here while "etm" is ahead: the cycle is over but the decor lives
            // on, so a restart can begin a new cycle. Decor 52 has both past.
            player["wish_tree"]["1"]["51"] = {{"etm", FUTURE}, {"tm", 1000}, {"box", boxes}, {"selected", "1"}};
            player["wish_tree"]["1"]["52"] = {{"etm", 1000}, {"tm", 1000}, {"box", boxes}, {"selected", "2"}};
            // The box's "ad" of 5 has to match the "adp_id" that the restart test sends, or the
            // doubled gift would not be tested.
            const Json advertBox = Json::parse(R"({"1": {"it": {"id": 2, "cnt": 4}, "ad": 5}})");
            player["wish_tree"]["1"]["53"] = {{"etm", FUTURE}, {"tm", 1000}, {"box", advertBox}, {"selected", "1"}};
        });
        DevServerMapTest::SetUp();
    }

    // Works on a whole record and on the changed part of an answer, as both nest decors by area
    // and id. Taking the source by value means indexing cannot alter the caller's copy.
    static Json Decor(Json source, int id) { return source["wish_tree"]["1"][std::to_string(id)]; }
    // An item without an entry counts as 0.
    static int Crystals(Json source) { return source["items"].value(std::to_string(CRYSTALS), 0); }
};

TEST_F(DevServerWishDecorRulesTest, ABoxIsPickedAndTakenBackWhileTheCycleRuns)
{
    // The box goes out as a number but is stored as a string, so 2 is expected back as "2".
    Json answer = Command("wish_tree_select", {{"areaid", 1}, {"id", 50}, {"box", 2}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Decor(Changed(answer), 50)["selected"], "2");
    EXPECT_EQ(Decor(Record(), 50)["selected"], "2");

    answer = Command("wish_tree_select", {{"areaid", 1}, {"id", 50}, {"box", 1}});
    ASSERT_FALSE(answer.contains("error")) << "a new pick replaces the old one: " << answer.dump();
    EXPECT_EQ(Decor(Record(), 50)["selected"], "1");

    // Box -1 takes the pick back and leaves the decor as it was set up.
    answer = Command("wish_tree_select", {{"areaid", 1}, {"id", 50}, {"box", -1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Decor(Record(), 50)["selected"], "");

    struct Refused {
        const char* Name;
        Json Request;
    };
    // The cases depend on the steps above: decor 50 has just lost its pick, so a second -1 has
    // nothing to undo. Box 2 does exist on decor 51, which leaves its finished cycle as the reason
    // for that refusal.
    const std::vector<Refused> cases = {
        {"no such box", {{"areaid", 1}, {"id", 50}, {"box", 9}}},
        {"nothing to take back", {{"areaid", 1}, {"id", 50}, {"box", -1}}},
        {"the cycle is over", {{"areaid", 1}, {"id", 51}, {"box", 2}}},
        {"no such decor", {{"areaid", 1}, {"id", 77}, {"box", 1}}},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command("wish_tree_select", item.Request).contains("error"));
    }
    const Json otherArea = {{"action", "wish_tree_select"}, {"areaid", 101}, {"id", 50}, {"box", 1}};
    EXPECT_TRUE(Api(otherArea).First().contains("error")) << "no decor of that id in another area";
    // Decor 51 was set up with box 1, so an accepted request for box 2 would show here.
    EXPECT_EQ(Decor(Record(), 51)["selected"], "1") << "a refusal changes nothing";
}

TEST_F(DevServerWishDecorRulesTest, ARestartGivesThePickedGiftOnceTheCycleOrTheDecorIsOver)
{
    // Later totals are counted from this start: 3 from decor 51, 7 from decor 52 and 8 from decor
    // 53 make 18.
    const int before = Crystals(Record());
    EXPECT_TRUE(Command("wish_tree_restart", {{"areaid", 1}, {"id", 50}}).contains("error")) << "the cycle runs";

    Json answer = Command("wish_tree_restart", {{"areaid", 1}, {"id", 51}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json restarted = Decor(Changed(answer), 51);
    EXPECT_EQ(restarted["selected"], "");
    // 1000 is the "tm" from the set-up, so a greater value proves that the time was moved on.
    EXPECT_GT(restarted["tm"].get<long long>(), 1000) << "a new cycle";
    EXPECT_EQ(restarted["box"].size(), 2u) << "the boxes go with the answer";
    // The answer carries the new total of crystals, not the amount gained.
    EXPECT_EQ(Crystals(Changed(answer)), before + 3);

    answer = Command("wish_tree_restart", {{"areaid", 1}, {"id", 52}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // With "etm" past, the gift is paid and the pick cleared, but "tm" keeps its set-up value.
    EXPECT_EQ(Decor(Changed(answer), 52)["tm"], 1000) << "an ended decor starts no cycle";
    const Json record = Record();
    EXPECT_EQ(Crystals(record), before + 10);
    EXPECT_EQ(Decor(record, 52)["selected"], "");

    // The restart before this one cleared the pick, so this one succeeds with nothing to pay and
    // the total stays at 3 + 7.
    answer = Command("wish_tree_restart", {{"areaid", 1}, {"id", 52}});
    ASSERT_FALSE(answer.contains("error")) << "the end is told again without a gift";
    EXPECT_EQ(Crystals(Record()), before + 10) << "a gift is given once";

    // Box 1 of decor 53 holds 4 crystals and its advert point is the one named here, so the gift
    // is 2 x 4 = 8 and the total goes from 10 to 18.
    const Json advert = {{"areaid", 1}, {"id", 53}, {"tp", "rewarded"}, {"adp_id", 5}, {"stm", 1000}, {"adp_params", ""}};
    answer = Command("wish_tree_restart", advert);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Crystals(Record()), before + 18) << "a watched advert doubles a gift with an advert point";
}

} // namespace
