// The development server's pin of a community chat message, which only the
// leader may set or clear, and a member's train sent for helping it.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevServerChatPinTest : public DevServerMapTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so this start-up command goes out
    // ahead of the edit of the crystals.
    DevServerChatPinTest() { Command("info", Json::object()); }
    // Crystals enough to found a community.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["2"] = 2000; });
        DevServerMapTest::SetUp();
    }

    // The player leaves the sample community, where it is an elder, and founds one it leads.
    std::string FoundOwnCommunity()
    {
        // A member cannot found a community, so the player has to leave the sample one first.
        Command("cmmntexit", {{"id", "7"}});
        const Json founded = Command("cmmntinit", {{"name", "Pinners"}, {"img", "1:2:3:4"}, {"type", 1}});
        // An EXPECT and not an ASSERT, because GoogleTest's ASSERT macros return without a value
        // and cannot stand in a function that returns a string.
        EXPECT_FALSE(founded.contains("error")) << founded.dump();
        return founded["global"]["cmmnt"].value("id", "");
    }
};

TEST_F(DevServerChatPinTest, OnlyTheLeaderPinsAndUnpins)
{
    const Json message{{"tm", 1700000000}, {"src", "9001"}, {"txt", "Water the beans"}, {"type", 0}};
    // The player is still an elder of community 7 here, so the message is well formed and only the
    // role stands in the way.
    const Json refused = Command("cmmntfixmsg", {{"msg", message}});
    EXPECT_TRUE(refused.contains("error")) << "an elder may not pin: " << refused.dump();
    EXPECT_FALSE(Command("cmmntinfo", {{"id", "7"}})["global"]["cmmnt"].contains("fixmsg")) << "a refusal pins nothing";

    const std::string id = FoundOwnCommunity();
    const Json pinned = Command("cmmntfixmsg", {{"msg", message}});
    ASSERT_FALSE(pinned.contains("error")) << pinned.dump();
    EXPECT_EQ(pinned["global"]["cmmnt"]["id"], id);
    EXPECT_EQ(pinned["global"]["cmmnt"]["fixmsg"], message);
    // Asked for again with a second command, so the pin is read from the community and not from
    // the answer that set it.
    EXPECT_EQ(Command("cmmntinfo", {{"id", id}})["global"]["cmmnt"]["fixmsg"]["txt"], "Water the beans")
        << "the pin is kept with the community";

    // An empty object is how a pin is cleared; the fixmsg key stays and holds the empty object
    // afterwards.
    const Json cleared = Command("cmmntfixmsg", {{"msg", Json::object()}});
    ASSERT_FALSE(cleared.contains("error")) << cleared.dump();
    EXPECT_EQ(cleared["global"]["cmmnt"]["fixmsg"], Json::object());
    EXPECT_EQ(Command("cmmntinfo", {{"id", id}})["global"]["cmmnt"]["fixmsg"], Json::object());

    // The player leads the community now, so these fail for the message alone. A missing message
    // is refused although an empty one clears the pin, and an object with content needs its
    // sender.
    ExpectRefused({{"no message", "cmmntfixmsg", Json::object()},
        {"a message of the wrong kind", "cmmntfixmsg", {{"msg", "text"}}},
        {"a message without a sender", "cmmntfixmsg", {{"msg", {{"tm", 1}, {"txt", "who?"}}}}}});
}

TEST_F(DevServerChatPinTest, AMembersTrainComesFromItsStoredRecord)
{
    const Credentials member = Register();
    // The second player's own start-up command has to run first, since it makes the train that the
    // request below reads from that player's record.
    const Json started = Api(Json{{"action", "info"}, {"areaid", 1}}, member).First();
    ASSERT_FALSE(started.contains("error")) << started.dump();
    const Json answer = Command("frndtraininfo", {{"fid", member.Uid}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The answer keys its users by uid; this refers into the answer, which lives to the end of the
    // test.
    const Json& user = answer["users"][member.Uid];
    EXPECT_EQ(user["info"]["uid"], member.Uid);
    EXPECT_TRUE(user.contains("tordr")) << "the train that player's start-up made: " << user.dump();
    EXPECT_FALSE(user.contains("items")) << "nothing beyond the train and its owner's card";

    // Both an unknown id and a missing one get an error, not an empty user entry.
    ExpectRefused({{"an unknown player", "frndtraininfo", {{"fid", "nobody"}}},
        {"no player", "frndtraininfo", Json::object()}});
}

} // namespace
