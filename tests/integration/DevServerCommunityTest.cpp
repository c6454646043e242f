// The development server's communities on the sample player, a member (elder)
// of the sample community "7" whose leader is 9001 and co-leader 9002: the
// chat, leaving, entering and founding with their refusals, the rights by
// role, and the item requests with their one free request, the ticket and
// full requests, and the advert that ends the free request's wait.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

class DevServerCommunityTest : public DevServerMapTest {
protected:
    // Runs before SetUp, as GoogleTest constructs the fixture first, so the start-up command comes
    // ahead of the edit below.
    DevServerCommunityTest() { Command("info", Json::object()); }
    // Enough crystals to found a community.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["2"] = CRYSTALS; });
        DevServerMapTest::SetUp();
    }
    // Twice the founding price of 1,000, so after one founding the player could still pay for
    // another; a second one is then refused for the membership and not for want of crystals.
    static constexpr int CRYSTALS = 2000;
};

TEST_F(DevServerCommunityTest, AMembersMessageIsStoredAndReachesEveryMemberOnceByTheChannel)
{
    devserver_wire::PushClient member(Server.TcpPort());
    member.Send("subscribe cmmnt:7\r\n");
    // The ping follows the subscription on the same connection, so once its pong arrives the
    // subscription has been read too and the chat message sent next cannot be missed.
    member.Send("ping\n");
    ASSERT_EQ(member.ReadFrame(), "pong");

    const Json sent = Command("cmmntchat", {{"id", "7"}, {"text", "Hello, growers"}});
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    EXPECT_FALSE(sent.contains("global")) << "the sender gets it by the channel, as every member: " << sent.dump();
    const auto frame = member.ReadFrame();
    // Stops the test when no frame came, since the frame is read through the optional right after.
    ASSERT_TRUE(frame.has_value());
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing.
    const Json pushed = Json::parse(*frame, nullptr, false);
    EXPECT_EQ(pushed["global"]["cmmnt"]["id"], "7");
    EXPECT_EQ(pushed["global"]["cmmnt"]["newmsg"]["src"], Player.Uid);
    EXPECT_EQ(pushed["global"]["cmmnt"]["newmsg"]["txt"], "Hello, growers");
    // New messages go to the end of the chat, so the last entry is the one just sent.
    const Json info = Command("cmmntinfo", {{"id", "7"}});
    EXPECT_EQ(info["global"]["cmmnt"]["chat"].back()["txt"], "Hello, growers");
    EXPECT_TRUE(Command("cmmntchat", {{"id", "7"}, {"text", ""}}).contains("error")) << "no text";
    EXPECT_TRUE(Command("cmmntchat", {{"id", "8"}, {"text", "hi"}}).contains("error")) << "not the player's community";
}

TEST_F(DevServerCommunityTest, LeavingEnteringAndFoundingFollowTheCommunitysRules)
{
    // The player goes through the whole round here: refused as a member, out, refused as a
    // non-member, in again and out again, so each step relies on the one before.
    EXPECT_TRUE(Command("cmmntenter", {{"id", "7"}}).contains("error")) << "a member already";
    const Json left = Command("cmmntexit", {{"id", "7"}});
    ASSERT_FALSE(left.contains("error")) << left.dump();
    // Leaving does not remove the cmmnt entry but empties its id.
    EXPECT_EQ(Changed(left)["cmmnt"]["id"], "");
    EXPECT_TRUE(Command("cmmntexit", {{"id", "7"}}).contains("error")) << "no member any more";

    const Json entered = Command("cmmntenter", {{"id", "7"}});
    ASSERT_FALSE(entered.contains("error")) << entered.dump();
    EXPECT_EQ(Changed(entered)["cmmnt"]["id"], "7");
    EXPECT_EQ(Changed(entered)["cmmnt"]["channels"]["name"], "cmmnt:7");
    // The player was an elder before leaving; the old rank is not given back on return.
    EXPECT_EQ(entered["global"]["cmmnt"]["prtusers"][Player.Uid]["p"], 4) << "a new member is an ordinary one";
    // Left once more, because the foundings below need a player without a community.
    Command("cmmntexit", {{"id", "7"}});

    // Each row spoils one field: an empty name, an emblem of three parts instead of four, type 4,
    // and a price of 2. The player is in no community and has the crystals, so the field is what
    // gets refused.
    for (const auto& [name, request] : std::vector<std::tuple<const char*, Json>>{
             {"no name", {{"name", ""}, {"img", "1:2:3:4"}, {"type", 1}}},
             {"a bad emblem", {{"name", "Ours"}, {"img", "1:2:3"}, {"type", 1}}},
             {"no such type", {{"name", "Ours"}, {"img", "1:2:3:4"}, {"type", 4}}},
             {"no second price", {{"name", "Ours"}, {"img", "1:2:3:4"}, {"type", 1}, {"price", 2}}}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("cmmntinit", request).contains("error"));
    }
    const Json founded = Command("cmmntinit", {{"name", "Ours"}, {"desc", "New"}, {"img", "1:2:3:4"}, {"type", 3},
                                                 {"level", 2}, {"lang", "en"}, {"prt", 1}});
    ASSERT_FALSE(founded.contains("error")) << founded.dump();
    // 2000 less 1000 leaves 1000; the full balance also shows that the refused foundings above
    // cost nothing.
    EXPECT_EQ(Changed(founded)["items"]["2"], CRYSTALS - 1000) << "1,000 crystals paid";
    const std::string id = founded["global"]["cmmnt"]["id"];
    EXPECT_EQ(founded["global"]["cmmnt"]["prtusers"][Player.Uid]["p"], 1) << "the founder leads";
    EXPECT_TRUE(Command("cmmntinit", {{"name", "Twice"}, {"img", "1:2:3:4"}, {"type", 1}}).contains("error"));
    // The community was founded with type 3, which cannot be entered freely, so even its founder
    // is refused after leaving. Community 7 could be entered again above.
    Command("cmmntexit", {{"id", id}});
    EXPECT_TRUE(Command("cmmntenter", {{"id", id}}).contains("error")) << "invitation only";
}

TEST_F(DevServerCommunityTest, AnElderNeitherEditsNorRanksTheLeaders)
{
    // The player ranks below both targets, the co-leader 9002 and the leader 9001, so neither role
    // change may go through, nor may the edit of the community.
    EXPECT_TRUE(Command("cmmntrole", {{"fid", "9002"}, {"role", 4}}).contains("error"));
    EXPECT_TRUE(Command("cmmntrole", {{"fid", "9001"}, {"role", -1}}).contains("error"));
    EXPECT_TRUE(Command("cmmntupd", {{"id", "7"}, {"name", "Mine"}, {"img", "1:2:3:4"}, {"type", 1}}).contains("error"));
    const Json info = Command("cmmntinfo", {{"id", "7"}});
    // The name and the co-leader's rank of 2 are read back to show that the refusals left the
    // community as it was.
    EXPECT_EQ(info["global"]["cmmnt"]["nm"], "Valley Growers");
    EXPECT_EQ(info["global"]["cmmnt"]["prtusers"]["9002"]["p"], 2);
    // The search finds the community by part of its name and keys the result by community id.
    EXPECT_EQ(Command("cmmntlist", {{"str", "Valley"}, {"lang", "en"}})["global"]["cmmntlist"]["7"]["nm"], "Valley Growers");
}

TEST_F(DevServerCommunityTest, OneFreeRequestAtATimeAndOneItemAGiveUntilTheRequestIsFull)
{
    // Token 0 asks for the free request. Requests are kept under the player's uid and then by
    // number, so the free one is read at "0".
    const Json asked = Command("cmmnt_request_send", {{"item_id", 20}, {"item_cnt", 2}, {"token", 0}});
    ASSERT_FALSE(asked.contains("error")) << asked.dump();
    EXPECT_EQ(asked["global"]["cmmnt"]["requests"][Player.Uid]["0"]["cnt"], 2);
    EXPECT_TRUE(Command("cmmnt_request_send", {{"item_id", 20}, {"item_cnt", 2}, {"token", 0}}).contains("error"))
        << "the free request still runs";
    // The ticket item is item 2 here, the same one that pays for founding.
    const int tickets = Record()["items"]["2"];
    // Token 1 pays one ticket and the request gets its own number 1, so it runs beside the free
    // one and does not replace it.
    const Json paid = Command("cmmnt_request_send", {{"item_id", 20}, {"item_cnt", 2}, {"token", 1}});
    ASSERT_FALSE(paid.contains("error")) << "a ticket pays for another: " << paid.dump();
    EXPECT_TRUE(paid["global"]["cmmnt"]["requests"][Player.Uid].contains("1"));
    EXPECT_EQ(Record()["items"]["2"], tickets - 1) << "the catalogue's ticket item is taken";
    EXPECT_TRUE(Command("cmmnt_request_get_items", {{"request_id", 0}}).contains("error")) << "nothing given yet";

    // 9002 asks for 3 apples and has 1; the player holds 3.
    EXPECT_TRUE(Command("cmmnt_request_add_items", {{"fid", "9002"}, {"item_cnt", 2}, {"request_id", 0}}).contains("error"))
        << "one item a give";
    // The request wants 3 and has 1, so there is room for exactly two gives, which take the player
    // from 3 to 1.
    for (int give = 0; give < 2; ++give) {
        const Json given = Command("cmmnt_request_add_items", {{"fid", "9002"}, {"item_cnt", 1}, {"request_id", 0}});
        ASSERT_FALSE(given.contains("error")) << given.dump();
    }
    EXPECT_EQ(Record()["items"]["20"], 1);
    // One item is still held, so this give is refused because the request is full and not because
    // the player has none.
    EXPECT_TRUE(Command("cmmnt_request_add_items", {{"fid", "9002"}, {"item_cnt", 1}, {"request_id", 0}}).contains("error"))
        << "the request is full";
    EXPECT_EQ(Record()["items"]["20"], 1) << "a refusal takes nothing";
}

TEST_F(DevServerCommunityTest, TheRequestPointsAdvertEndsTheFreeRequestsWaitOnce)
{
    // The sample communities' request point is advert 12.
    EXPECT_TRUE(Command("cmmnt_request_speedup", {{"adp_id", 12}}).contains("error")) << "no wait to end";
    // Sending the free request is what starts the wait; before it the same advert had nothing to
    // end and was refused.
    ASSERT_FALSE(Command("cmmnt_request_send", {{"item_id", 20}, {"item_cnt", 2}, {"token", 0}}).contains("error"));
    ExpectRefused({{"no advert", "cmmnt_request_speedup", Json::object()},
        {"another point's advert", "cmmnt_request_speedup", {{"adp_id", 13}}}});

    const Json sped = Command("cmmnt_request_speedup", {{"adp_id", 12}});
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    // The end of the wait is moved to the present or earlier. Equal seconds are allowed, as the
    // server and the test may read the clock within the same second.
    EXPECT_LE(sped["global"]["cmmnt"]["requests"][Player.Uid]["0"]["etm"].get<std::int64_t>(), WallSecondsNow());
    EXPECT_TRUE(Command("cmmnt_request_speedup", {{"adp_id", 12}}).contains("error")) << "the wait is over already";
    // Token 0 again: without the advert this second free request would be refused while the first
    // one runs.
    const Json again = Command("cmmnt_request_send", {{"item_id", 20}, {"item_cnt", 1}, {"token", 0}});
    EXPECT_FALSE(again.contains("error")) << "a new free request may go out: " << again.dump();
}

} // namespace
