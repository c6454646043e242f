/*
 * Checks the community records: how a chat message tells its kind, how the entries built on it
 * read their keys, and how members and their requests are found by uid. The entry kinds share the
 * message's time under "tm" and add keys of their own, which is where names can collide.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using recordtest::ReadClean;

TEST(ChatMessageServerTest, SystemAndUserMessagesAreToldByTypeAndSender)
{
    // The two answers are independent: type 3 makes a system message and a sender such as 4410
    // makes a user message. The third case is therefore both at once, and the last two are
    // neither.
    struct Case {
        const char* Json;
        bool System;
        bool User;
    };
    const std::vector<Case> cases = {
        {R"({"src":"4410","type":0})", false, true},
        {R"({"src":"","type":3})", true, false},
        {R"({"src":"4410","type":3})", true, true},
        {R"({"src":"","type":0})", false, false},
        {R"({})", false, false},
    };
    for (const auto& c : cases) {
        auto message = ReadClean<ChatMessageServer>(c.Json);
        EXPECT_EQ(message.IsSystemMessage(), c.System) << c.Json;
        EXPECT_EQ(message.IsUserMessage(), c.User) << c.Json;
    }
}

// A journal entry's "type" and "uid" are the race event's, not the chat
// message's; the message's other keys still read.
TEST(ChatMessageServerTest, AJournalEntryReadsItsOwnTypeAndUid)
{
    auto entry = ReadClean<ChatMessageLogServer>(R"({"tm":17,"type":2,"uid":"4410","uid2":"881","its":"3:30"})");

    // The entry has its own lower-case members beside the message's capitalised ones. The sent
    // type 2 goes to the former, and the message's Type stays at its default 0.
    EXPECT_EQ(entry.type, 2);
    EXPECT_EQ(entry.uid, "4410");
    EXPECT_EQ(entry.Type, 0);
    EXPECT_EQ(entry.Uid1, "");
    EXPECT_EQ(entry.Uid2, "881");
    EXPECT_EQ(entry.Time, 17);
    // Writing follows the same rule, so the message's 0 does not overwrite the entry's 2.
    EXPECT_EQ(engine::json::ToJson(entry)["type"], 2);
}

TEST(ChatMessageServerTest, EveryKindOfEntryReadsTheMessageKeys)
{
    auto community = ReadClean<ServerCommunity>(R"({
        "newcntc":{"tm":1,"user":{"info":{"uid":"5"}}},
        "invites":[{"tm":2,"cid":"c-77","ttl":60}],
        "notif":[{"tm":3,"d":["a"],"i":4}],
        "requests":{"4410":{"r1":{"tm":4,"cnt":20,"data":"881:3|902:4"}}}})");

    EXPECT_EQ(community.NewNotice->Time, 1);
    EXPECT_EQ(community.NewNotice->User->Info->Uid, "5");
    EXPECT_EQ(community.Invites->at(0).Time, 2);
    EXPECT_EQ(community.Invites->at(0).InviteTTL, 60);
    EXPECT_EQ(community.Notifications->at(0).Time, 3);
    // Requests are nested twice, first by uid and then by the request's own key.
    const auto& request = community.Requests->at("4410").at("r1");
    EXPECT_EQ(request.Time, 4);
    // The packed text is kept whole; reading does not split it at the bars.
    EXPECT_EQ(request.data, "881:3|902:4");
}

TEST(CommunityRecordsTest, MembersRolesAndJoinRequestsAreKeptByUid)
{
    auto community = ReadClean<ServerCommunity>(
        R"({"users":{"4410":{"info":{"uid":"4410"}},"77":{}},"prtusers":{"4410":{"p":1},"77":{"r":1,"r_ttl":3600}}})");

    EXPECT_EQ(community.UsersRoles->at("4410").Role, 1);
    // User 77 was sent "r" but not "p", so a request is known and a role is not. User 4410 is the
    // reverse.
    EXPECT_FALSE(community.UsersRoles->at("77").Role);
    EXPECT_EQ(community.UsersRoles->at("77").Request, 1);
    // An empty object still counts as a member.
    EXPECT_TRUE(community.ServerUsers->contains("77"));
}

} // namespace
