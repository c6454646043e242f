// The development server's help with a friend's fruit-tree wishes: a second
// player helps the sample player's posted wishes, one tree or all at once, and
// the owner's upgrade of a helped tree spends the help.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every player starts with trees 11 and 12 of the farm asking for help and
// tree 13, an apple tree withered at level 4, already helped; the sample
// neighbour Mira asks for help with her object 4.
class DevServerWishTest : public DevServerMapTest {
protected:
    // The same id is used in the map rows and as the catalogue key, so the two edits in SetUp must
    // agree on it.
    static constexpr int APPLE_TREE = 330;
    static constexpr const char* MIRA = "9001";

    // The data files are edited before the base set-up, and the helper is registered after it,
    // because registering needs a server that answers.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // Status 1 is a posted wish and 2 a helped one. The order of the entries matters:
            // StatusesOnRecord lists them in this order, so the start is {1, 1, 2}.
            player["wish"]["trees"] = Json::parse(R"({"cnt": 2, "data": [
                {"area_id": 1, "obj_id": 11, "status": 1}, {"area_id": 1, "obj_id": 12, "status": 1},
                {"area_id": 1, "obj_id": 13, "status": 2}]})");
            // Trees 11 and 13 need a place on the map and a level because the last test upgrades
            // them. Tree 12 is only ever helped, so its wish is enough.
            player["maps"]["1"]["map"].push_back(Json::array({11, APPLE_TREE, 30, 60, 0}));
            player["maps"]["1"]["map"].push_back(Json::array({13, APPLE_TREE, 31, 60, 0}));
            player["maps"]["1"]["objects"]["11"] = Json{{"c", 1}, {"l", 4}};
            player["maps"]["1"]["objects"]["13"] = Json{{"c", 1}, {"l", 4}};
        });
        Edit(Server.DataFolder() / "neighbours.json", [](Json& neighbours) {
            neighbours[MIRA]["wish"]["trees"]["data"] = Json::parse(R"([{"area_id": 1, "obj_id": 4, "status": 1}])");
        });
        Edit(Server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            // Both trees stand at level 4, so the catalogue must have a level 5 for the upgrade to
            // reach.
            entities["fruittrees"][std::to_string(APPLE_TREE)]["lvls"]["5"] = Json{{"it_bld", Json::array()}, {"slots", 1}};
        });
        DevServerMapTest::SetUp();
        Helper = Register();
    }

    // Sends the request with the helper's credentials, whereas Command and Record in these tests
    // act for the owner. An object id of 0 asks for every posted tree of the friend.
    Json Help(int objectId, const std::string& friendUid)
    {
        return Api({{"action", "frndobjhelp"}, {"id", objectId}, {"fid", friendUid}, {"areaid", 1}}, Helper).First();
    }
    std::vector<int> StatusesOnRecord()
    {
        std::vector<int> statuses;
        // The list is copied to a local so that it outlives the loop, whatever Record() returns.
        const Json wishes = Record()["wish"]["trees"]["data"];
        for (const Json& wish : wishes) {
            // A wish without a status is listed as 0, which no expected list contains, so it would
            // fail the comparison.
            statuses.push_back(wish.value("status", 0));
        }
        return statuses;
    }

    Credentials Helper;
};

TEST_F(DevServerWishTest, AHelpMarksTheFriendsPostedTreeHelpedByTheHelper)
{
    const Json answer = Help(12, Player.Uid);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json helped = Changed(answer)["wish"]["trees"]["data"];
    // The answer holds just the tree that changed, not the owner's whole list of three.
    ASSERT_EQ(helped.size(), 1u);
    EXPECT_EQ(helped[0]["obj_id"], 12);
    EXPECT_EQ(helped[0]["status"], 2);
    EXPECT_EQ(helped[0]["user"]["info"]["uid"], Helper.Uid);
    EXPECT_EQ(StatusesOnRecord(), (std::vector<int>{1, 2, 2}));

    struct Refused {
        const char* Name;
        int ObjectId;
        std::string Friend;
    };
    // The first case relies on the help given above. The last one names a tree that is posted in
    // the helper's own record too, since every player starts with the same wishes, so the refusal
    // is not for want of a wish.
    const std::vector<Refused> cases = {
        {"helped already", 12, Player.Uid},
        {"helped before", 13, Player.Uid},
        {"no wish for the tree", 99, Player.Uid},
        {"no such player", 11, "nobody"},
        {"one's own tree", 11, Helper.Uid},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Help(item.ObjectId, item.Friend).contains("error"));
    }
    EXPECT_EQ(StatusesOnRecord(), (std::vector<int>{1, 2, 2})) << "a refusal changes nothing";
}

TEST_F(DevServerWishTest, ObjectZeroHelpsEveryPostedTreeOnce)
{
    const Json answer = Help(0, Player.Uid);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // Trees 11 and 12 were posted; tree 13 was helped from the start and is left out of the
    // answer.
    EXPECT_EQ(Changed(answer)["wish"]["trees"]["data"].size(), 2u);
    EXPECT_EQ(StatusesOnRecord(), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(Help(0, Player.Uid).contains("error")) << "nothing is left to help";
}

// The sample neighbour Mira has no stored record: the help is kept for the server's run.
TEST_F(DevServerWishTest, ASampleNeighboursPostedTreeIsHelpedOnceForTheRun)
{
    const Json answer = Help(0, MIRA);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The neighbour's change is looked up under her own id among the answer's users. SetUp gave
    // her a single posted tree, so one entry is expected.
    const Json helped = answer["users"][MIRA]["wish"]["trees"]["data"];
    ASSERT_EQ(helped.size(), 1u) << answer.dump();
    EXPECT_EQ(helped[0]["user"]["info"]["uid"], Helper.Uid);
    // With no stored record to compare, a second request is what shows that the server remembers
    // the help.
    EXPECT_TRUE(Help(0, MIRA).contains("error")) << "nothing is left to help";
}

TEST_F(DevServerWishTest, TheUpgradeOfAHelpedTreeSpendsTheHelpAndAPostedWishStays)
{
    // This command comes from the owner. Tree 13 has status 2, so its upgrade uses up the help.
    const Json answer = Command("objupgr", {{"id", 13}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json spent = Changed(answer)["wish"]["trees"]["data"];
    ASSERT_EQ(spent.size(), 1u) << answer.dump();
    EXPECT_EQ(spent[0]["obj_id"], 13);
    // The answer and the record differ on purpose: the answer still names the tree, with status 0,
    // while the record loses the entry and keeps only trees 11 and 12.
    EXPECT_EQ(spent[0]["status"], 0) << "the client drops the wish";
    EXPECT_EQ(StatusesOnRecord(), (std::vector<int>{1, 1}));

    // Tree 11 is still at status 1. Its upgrade goes through without help, and its wish must stay
    // open for a friend.
    const Json posted = Command("objupgr", {{"id", 11}});
    ASSERT_FALSE(posted.contains("error")) << posted.dump();
    EXPECT_FALSE(Changed(posted).contains("wish")) << "a wish nobody has helped with is not spent";
    EXPECT_EQ(StatusesOnRecord(), (std::vector<int>{1, 1}));
}

} // namespace
