// The development server's friends request on the sample player: the players
// it knows among the named uids answer with their cards, the neighbour
// tutorial's "fake" among them; strangers and the caller do not.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DevServerFriendTest : public DevServerMapTest {};

TEST_F(DevServerFriendTest, TheFriendsWhoPlayAnswerWithTheirCards)
{
    const Json friends = Command("frnd", {{"fids", {"fake", "9001", "nobody", Player.Uid, "9001"}}});
    ASSERT_FALSE(friends.contains("error")) << friends.dump();
    ASSERT_TRUE(friends["users"].contains("fake")) << friends.dump();
    ASSERT_TRUE(friends["users"].contains("9001")) << friends.dump();
    EXPECT_EQ(friends["users"].size(), 2u) << "a stranger and the caller are left out, a repeated uid answers once";
    EXPECT_EQ(friends["users"]["9001"]["info"]["fn"], "Mira");
    EXPECT_EQ(friends["users"]["9001"]["info"]["level"], 5);
    EXPECT_FALSE(friends["users"]["9001"].contains("maps")) << "a list shows no farm";
    EXPECT_FALSE(friends["users"]["9001"]["info"].contains("frnd_slots")) << "only what the list shows";

    EXPECT_TRUE(Command("frnd", {{"fids", "9001"}}).contains("error")) << "the uids come as a list";
    EXPECT_TRUE(Command("frnd", Json::object()).contains("error"));
    EXPECT_TRUE(Command("frnd", {{"fids", Json::array()}})["users"].empty()) << "no friends, nobody answers";
}

} // namespace
