// A player's channel list: what a "channels" section leaves in it, and the
// look-ups other features make by channel name.

#include "User/Sockets/UserChannels.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Drives UserChannels with hand-made sections and compares the names it holds, in order. An absent
// section and an empty one are different inputs: the first keeps the list and returns false, the
// second clears it and returns true. The look-ups are then tried with near misses and with another
// owner, as the owner's uid is part of the names they search for.
ServerChannel NamedChannel(const std::string& name, const std::string& pool = "main")
{
    return {name, "dev", pool};
}

std::vector<std::string> Names(const UserChannels& channels)
{
    std::vector<std::string> names;
    for (const auto& channel : channels.All) {
        names.push_back(channel.Name);
    }
    return names;
}

TEST(UserChannelsTest, EachSectionReplacesTheListInItsOwnOrderAndNoneKeepsIt)
{
    // Declared before the list that is built on it, so the owner is destroyed after it.
    UserData owner(std::string("42"));
    UserChannels channels(owner);
    EXPECT_FALSE(channels.Update(std::nullopt));
    EXPECT_TRUE(channels.All.empty());

    // Keys that sort the other way round: the section's order is kept.
    EXPECT_TRUE(channels.Update(UserChannels::ChannelMap{{"z", NamedChannel("ch:42:rsshop")}, {"a", NamedChannel("chat")}}));
    EXPECT_EQ(Names(channels), (std::vector<std::string>{"ch:42:rsshop", "chat"}));

    EXPECT_TRUE(channels.Update(UserChannels::ChannelMap{{"b", NamedChannel("ch:42:frndinfo")}}));
    EXPECT_EQ(Names(channels), std::vector<std::string>{"ch:42:frndinfo"});
    EXPECT_FALSE(channels.Update(std::nullopt));
    EXPECT_EQ(Names(channels), std::vector<std::string>{"ch:42:frndinfo"});

    EXPECT_TRUE(channels.Update(UserChannels::ChannelMap{}));
    EXPECT_TRUE(channels.All.empty());
}

TEST(UserChannelsTest, LookUpsMatchTheWholeNameAndTheOwnersUid)
{
    UserData owner(std::string("42"));
    UserChannels channels(owner);
    // Two entries share a name and differ in pool, which reveals that the earlier one wins.
    channels.Update(UserChannels::ChannelMap{{"1", NamedChannel("ch:7:rsshop")}, {"2", NamedChannel("ch:42:rsshop", "first")},
        {"3", NamedChannel("ch:42:rsshop", "second")}, {"4", NamedChannel("ch:42:frndinfo")}});

    ASSERT_NE(channels.MarketChannel(), nullptr);
    EXPECT_EQ(channels.MarketChannel()->Pool, "first");
    ASSERT_NE(channels.FriendInfoChannel(), nullptr);
    EXPECT_EQ(channels.FriendInfoChannel()->Name, "ch:42:frndinfo");
    // A prefix, another letter case, a trailing space, a shorter uid and an empty name: none may
    // match.
    for (const std::string missing : {"ch:42", "CH:42:RSSHOP", "ch:42:rsshop ", "ch:4:rsshop", ""}) {
        EXPECT_EQ(channels.GetByName(missing), nullptr) << missing;
    }

    UserData stranger(std::string("8"));
    UserChannels strangers(stranger);
    // The same list under uid 8 finds nothing, so the result depends on the owner and not on the
    // list alone.
    strangers.All = channels.All;
    EXPECT_EQ(strangers.MarketChannel(), nullptr);
    EXPECT_EQ(strangers.FriendInfoChannel(), nullptr);
}

} // namespace
