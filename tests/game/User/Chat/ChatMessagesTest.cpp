// The chat's message kinds: system texts chosen by type and roles, notices,
// journal entries read from "item" or "its", and the members' wishes.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/Communities/CommunityFixture.h"

#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/Chat/CommunityWish.h"
#include "User/Chat/SystemMessage.h"
#include "User/Chat/UserCommonMessage.h"
#include "User/Racing/RacingTask.h"
#include "User/Wishes/UserWishAlarm.h"
#include "User/Wishes/UserWishes.h"

#include "Static/Items/Item.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ChatMessagesTest : public test::CommunityFixture {
protected:
    ChatMessagesTest()
    {
        // Few keys have a text here. Tests of the chosen key compare the message's raw text field,
        // and tests of finished sentences use these entries, where @1 and @2 are replaced by
        // names.
        const GameLocalization::Texts texts{{"chat_system_messages_rang_up", "@1 promoted by @2"},
            {"server_text", "@1 and @2 did it"}, {"chat_notifi_desc_denied", "@1 said no"},
            {"chat_sender_system", "Community"}, {"chat_message_request_tree", "Help my trees"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
        Enter();
        // u7 and u8 get names here, so the tests below can tell a name that was looked up from a
        // bare uid.
        Apply(R"({"id": "c1", "users": {"u7": {"info": {"uid": "u7", "fn": "Ann"}}, "u8": {"info": {"uid": "u8", "fn": "Bob"}}},
            "prtusers": {"u7": {"p": 4}, "u8": {"p": 1}}})");
    }
    ~ChatMessagesTest() override { Game::Localization.reset(); }

    static SystemMessage System(const std::string& record)
    {
        const auto parsed = engine::json::FromText<ChatMessageServer>(record);
        // An ASSERT cannot be used in a function that returns a value, so a bad record is reported
        // here and the message is then built from null instead of from an empty optional.
        EXPECT_TRUE(parsed.has_value()) << record;
        return SystemMessage(parsed ? &*parsed : nullptr);
    }

    FakeLocalizationServices _services;
};

TEST_F(ChatMessagesTest, ASystemMessagesKeyFollowsItsTypeAndTheRoleChange)
{
    struct Case {
        int type, role1, role2;
        const char* key;
    };
    // For type 3 the two roles decide: 4 to 3 is a promotion and 3 to 4 a demotion, so the lower
    // number ranks higher, and -1 as the new role means excluded. Type 6 has no key and gives an
    // empty text.
    for (const Case& c : {Case{1, 0, 0, "chat_system_messages_comein"}, Case{2, 0, 0, "chat_system_messages_comeout"},
             Case{3, 4, 3, "chat_system_messages_rang_up"}, Case{3, 3, 4, "chat_system_messages_rang_down"},
             Case{3, 3, -1, "chat_system_messages_excluded"}, Case{4, 0, 0, "chat_system_messages_invited_by"},
             Case{5, 0, 0, "chat_system_messages_adopted_by"}, Case{6, 0, 0, ""}}) {
        const SystemMessage message = System(R"({"type": )" + std::to_string(c.type) + R"(, "role": )"
            + std::to_string(c.role1) + R"(, "role2": )" + std::to_string(c.role2) + "}");
        EXPECT_EQ(message.text, c.key) << c.type << " " << c.role1 << "->" << c.role2;
    }
    // "uid" fills @1 and "uid2" fills @2, so swapping them in a record would swap who promoted
    // whom.
    EXPECT_EQ(System(R"({"type": 3, "role": 4, "role2": 3, "uid": "u7", "uid2": "u8"})").Text(), "Ann promoted by Bob");
    // A "txt" in the record wins over the key its type would choose: type 1 alone gives
    // "chat_system_messages_comein", but here "server_text" is looked up.
    EXPECT_EQ(System(R"({"type": 1, "txt": "server_text", "uid": "u8", "uid2": "u7"})").Text(), "Bob and Ann did it");
    EXPECT_EQ(System(R"({"type": 1})").SenderName(), "Community");
}

TEST_F(ChatMessagesTest, APlayersMessageIsNamedAfterItsSenderOrItsUid)
{
    ChatMessageServer record;
    record.SenderId = "u7";
    EXPECT_EQ(UserCommonMessage(&record).SenderName(), "Ann");
    // Nobody in the community record has this uid, so the uid itself is shown as the name.
    record.SenderId = "u99";
    EXPECT_EQ(UserCommonMessage(&record).SenderName(), "u99");
    record.SenderId = "u42";
    EXPECT_TRUE(UserCommonMessage(&record).IsCurrent());
}

TEST_F(ChatMessagesTest, ANoticeNamesThePlayerItIsAbout)
{
    // Cid is not among the members set up above; his name comes from the "user" part of the notice
    // itself. Type 2 selects the "chat_notifi_desc_denied" text.
    const auto notice = engine::json::FromText<ChatMessageNoticeServer>(
        R"({"tm": 5, "type": 2, "user": {"info": {"uid": "u11", "fn": "Cid"}}, "cmmnt": {"nm": "Farmers", "img": "1:1:1:1"}})");
    ASSERT_TRUE(notice.has_value());
    const CommunityNotice made(*notice);
    EXPECT_EQ(made.Text(), "Cid said no");
    ASSERT_TRUE(made.Community.has_value());
    EXPECT_EQ(made.Community->Name, "Farmers");
    EXPECT_EQ(made.Community->Emblem.GetServerData(), "1:1:1:1");
}

TEST_F(ChatMessagesTest, AJournalEntryTakesItsItemFromItemBeforeIts)
{
    struct Case {
        const char* record;
        int item, count;
    };
    // "item" wins over "its", and the count then comes from "cnt" alone: the second case gives 0,
    // not the 9 in "its". Without "item", "20:6" is read as item 20, count 6, and a "cnt" of 2
    // replaces the 6. An unreadable "its" leaves no item and a count of 0.
    for (const Case& c : {Case{R"({"type": 5, "uid": "u7", "item": 20, "its": "1:9", "cnt": 4})", APPLE, 4},
             Case{R"({"type": 5, "uid": "u7", "item": 20, "its": "1:9"})", APPLE, 0},
             Case{R"({"type": 5, "uid": "u7", "its": "20:6"})", APPLE, 6},
             Case{R"({"type": 5, "uid": "u7", "its": "20:6", "cnt": 2})", APPLE, 2},
             Case{R"({"type": 5, "uid": "u7", "its": "x:y"})", 0, 0}}) {
        const auto record = engine::json::FromText<ChatMessageLogServer>(c.record);
        ASSERT_TRUE(record.has_value()) << c.record;
        const CommunityRacingLog entry(*record);
        EXPECT_EQ(entry.Item != nullptr ? entry.Item->Id : 0, c.item) << c.record;
        EXPECT_EQ(entry.Count, c.count) << c.record;
        // Type and type are two members that differ only in case: the record's 5 goes to the
        // first, while the inherited-looking lower-case one stays 0.
        EXPECT_EQ(entry.Type, 5);
        EXPECT_EQ(entry.type, 0) << "the journal's type is its own";
        EXPECT_EQ(entry.uid1, "");
        ASSERT_NE(entry.RacingTask, nullptr);
        EXPECT_EQ(entry.RacingTask->Count, c.count) << c.record;
    }
}

TEST_F(ChatMessagesTest, WishesAreEqualBySenderAndKindAndAnUnknownKindHasNoText)
{
    UserWishes& wishes = *Game::User->Wishes;
    // Two separate alarms of the same kind are made so that the equality of mine and same cannot
    // come from sharing one object.
    auto tree = std::make_shared<UserWishAlarm>(UserWishType::FruitTrees, wishes);
    auto other = std::make_shared<UserWishAlarm>(UserWishType::FruitTrees, wishes);
    auto train = std::make_shared<UserWishAlarm>(UserWishType::Train, wishes);
    auto none = std::make_shared<UserWishAlarm>(UserWishType::None, wishes);
    const CommunityWish mine(tree, "u7");
    const CommunityWish same(other, "u7");
    const CommunityWish theirs(tree, "u8");
    const CommunityWish trainWish(train, "u7");
    ChatMessageServer record;
    record.SenderId = "u7";
    // This has the same sender as mine but is another class of message, so a matching sender alone
    // must not make them equal.
    const UserCommonMessage message(&record);
    EXPECT_TRUE(mine.EqualsTo(&same));
    EXPECT_FALSE(mine.EqualsTo(&theirs));
    EXPECT_FALSE(mine.EqualsTo(&trainWish));
    EXPECT_FALSE(mine.EqualsTo(&message));
    EXPECT_EQ(mine.Text(), "Help my trees");
    std::vector<std::string> logged;
    // The sink writes into a local vector, so it has to be removed before that vector goes. The
    // text arrives as a view and is copied into a string to outlast the call.
    const int sink = engine::Log::AddSink([&logged](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    EXPECT_EQ(CommunityWish(none, "u7").Text(), "");
    engine::Log::RemoveSink(sink);
    // The logged line is matched whole, so any change to its wording in CommunityWish has to be
    // made here too.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "CommunityWish.Text: Неизвестный UserWishType"), logged.end())
        << ::testing::PrintToString(logged);
}

} // namespace
