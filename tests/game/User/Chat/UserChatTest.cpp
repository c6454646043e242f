// The community chat: the history against the player's entry time, new
// messages, the pin, invitations, join requests, the journal and the counters
// of what is new against the view times.

#include "game/User/Communities/CommunityFixture.h"

#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/SystemMessage.h"
#include "User/Chat/UserCommonMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UserChatTest : public test::CommunityFixture {
protected:
    // The key has to be the one the chat reads: "chat_m_time" for messages, "chat_n_time" for
    // notifications.
    static void SetViewTime(const char* key, int time) { Game::User->Settings->Set(key, time, false); }
};

TEST_F(UserChatTest, TheHistoryKeepsOnlyMessagesFromTheEntryTimeOnAndIsNotDeduplicated)
{
    // The times sit just before, at and just after the entry time of 1000 used below. The last
    // record has no "src", which makes it a system message.
    const std::string history = R"({"id": "c1", "chat": [{"tm": 999, "src": "u7", "txt": "before"},
        {"tm": 1000, "src": "u7", "txt": "at"}, {"tm": 1001, "txt": "", "type": 1, "uid": "u7"}]})";
    Own(R"({"invites": []})");
    Apply(history);
    EXPECT_TRUE(Chat().AllMessages.empty()) << "no entry time yet";

    Enter(1000);
    // The limit is inclusive: 999 is dropped while 1000 and 1001 stay. Applying the same history
    // again adds both once more, giving 4.
    Apply(history);
    ASSERT_EQ(Chat().AllMessages.size(), 2u);
    EXPECT_EQ(Chat().AllMessages[0]->Text(), "at");
    EXPECT_NE(dynamic_cast<UserCommonMessage*>(Chat().AllMessages[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SystemMessage*>(Chat().AllMessages[1].get()), nullptr) << "no sender";
    Apply(history);
    EXPECT_EQ(Chat().AllMessages.size(), 4u);
}

TEST_F(UserChatTest, ANewMessageIsAddedWhateverItsTimeAndAnnounced)
{
    Enter(1000);
    std::vector<std::string> announced;
    auto seen = Chat().OnNewMessageReceived.Subscribe(
        [&announced](const std::shared_ptr<UserMessage>& message) { announced.push_back(message->Text()); });
    // A message under "newmsg" skips the entry-time check that "chat" records go through, so time
    // 10 is accepted although the player entered at 1000.
    Apply(R"({"id": "c1", "newmsg": {"tm": 10, "src": "u7", "txt": "old but new"}})");
    seen.Dispose();
    EXPECT_EQ(announced, std::vector<std::string>{"old but new"});
    EXPECT_EQ(Chat().AllMessages.size(), 1u);
}

TEST_F(UserChatTest, ThePinFollowsTheRecordsTypeAndSender)
{
    Enter();
    struct Case {
        const char* fixmsg;
        bool pinned, system;
    };
    // A sender gives a player's message and a type without a sender gives a system one. Type 0
    // with an empty sender means no pin: the held one is cleared and the event is still raised,
    // carrying null.
    for (const Case& c : {Case{R"({"tm": 5, "src": "u7", "txt": "hi"})", true, false},
             Case{R"({"tm": 5, "type": 2, "uid": "u7"})", true, true}, Case{R"({"tm": 5, "type": 0, "src": ""})", false, false}}) {
        int raised = 0;
        // Starting from a real message lets the null sent for a cleared pin be told apart from a
        // handler that never ran.
        std::shared_ptr<UserMessage> last = std::make_shared<UserMessage>();
        auto seen = Chat().OnNewPinnedMessage.Subscribe([&](const std::shared_ptr<UserMessage>& message) {
            ++raised;
            last = message;
        });
        Apply(std::string(R"({"id": "c1", "fixmsg": )") + c.fixmsg + "}");
        // The handler refers to locals of this loop pass, so it is detached before they go out of
        // scope.
        seen.Dispose();
        EXPECT_EQ(raised, 1) << c.fixmsg;
        EXPECT_EQ(Chat().PinnedMessage != nullptr, c.pinned) << c.fixmsg;
        EXPECT_EQ(last, Chat().PinnedMessage) << c.fixmsg;
        EXPECT_EQ(dynamic_cast<SystemMessage*>(last.get()) != nullptr, c.system) << c.fixmsg;
    }
}

TEST_F(UserChatTest, InvitationsAreAddedRefreshedAndRemovedByTheirTime)
{
    int announced = 0;
    auto seen = Chat().OnNewCommunityInvite.Subscribe([&announced](const auto&) { ++announced; });
    Own(R"({"invites": [{"cid": "c1", "ttl": 60, "tm": 100}, {"cid": "c2", "ttl": 60, "tm": 100}]})");
    // The same community id refreshes the held invitation in place, so c1 takes the new ttl and
    // time without a second announcement. A time of 0 removes c2. The two announcements therefore
    // both come from the first record.
    Own(R"({"invites": [{"cid": "c1", "ttl": 90, "tm": 200}, {"cid": "c2", "tm": 0}]})");
    seen.Dispose();
    EXPECT_EQ(announced, 2);
    ASSERT_EQ(Chat().AllInvites.size(), 1u);
    EXPECT_EQ(Chat().AllInvites[0]->InviteTTL, 90);
    EXPECT_EQ(Chat().AllInvites[0]->Time(), 200);
    EXPECT_EQ(Chat().GetInviteByCommunityId("c2"), nullptr);
}

TEST_F(UserChatTest, AJoinRequestRefreshesOnlyTheFirstHeldOne)
{
    struct Case {
        const char* uid;
        std::size_t count;
        bool announced;
        int firstTime;
    };
    // The list starts as B, A. A new request from B matches the first entry, so its time becomes
    // 500 and nothing is announced. One from A is compared with B, not found there, and is added
    // as a third, announced entry while B keeps time 100.
    for (const Case& c : {Case{"B", 2u, false, 500}, Case{"A", 3u, true, 100}}) {
        // Both cases work on the same chat, so the list is rebuilt to the same two requests each
        // time.
        Chat().Requests.clear();
        Chat().SetNewRequest("B", 100);
        Chat().SetNewRequest("A", 100);
        bool announced = false;
        auto seen = Chat().OnNewCommunityRequest.Subscribe([&announced](const auto&) { announced = true; });
        Chat().SetNewRequest(c.uid, 500);
        seen.Dispose();
        EXPECT_EQ(Chat().Requests.size(), c.count) << c.uid;
        EXPECT_EQ(announced, c.announced) << c.uid;
        EXPECT_EQ(Chat().Requests[0]->Time(), c.firstTime) << c.uid;
    }
}

TEST_F(UserChatTest, TheJournalIsOrderedByTimeAndCountedPerMember)
{
    Enter();
    Apply(R"({"id": "c1", "log": [{"tm": 30, "uid": "u7", "type": 1}, {"tm": 10, "uid": "u8", "type": 2},
        {"tm": 30, "uid": "u8", "type": 3}]})");
    const auto held = Chat().Log;
    // Time 20 goes between 10 and the two entries at 30, which gives types 2, 4, 1, 3. For u7 the
    // count is then 2, from types 1 and 4.
    Apply(R"({"id": "c1", "newlog": {"tm": 20, "uid": "u7", "type": 4}})");
    EXPECT_EQ(held.size(), 3u) << "a holder of the old list keeps it";
    std::vector<int> types;
    for (const auto& entry : Chat().Log) {
        types.push_back(entry->Type);
    }
    EXPECT_EQ(types, (std::vector<int>{2, 4, 1, 3})) << "equal times keep their order";
    EXPECT_EQ(Chat().GetRacingLogDeletedCountUid("u7"), 2);
    EXPECT_EQ(Chat().GetRacingLogDeletedCountUid("u9"), 0);
}

TEST_F(UserChatTest, TheCountersCountWhatOthersMadeAfterTheViewTime)
{
    Enter(1000);
    // Both view times are 1500, so the records at 1400 count as seen and those at 1600 or later as
    // new, provided somebody else made them.
    SetViewTime("chat_m_time", 1500);
    SetViewTime("chat_n_time", 1500);
    Apply(R"({"id": "c1", "chat": [{"tm": 1400, "src": "u7", "txt": "seen"}, {"tm": 1600, "src": "u7", "txt": "new"},
        {"tm": 1700, "src": "u42", "txt": "mine"}],
        "notif": [{"tm": 1600, "type": 6, "uid": "u7", "f": ["u42"]}, {"tm": 1600, "type": 1, "uid": "u7", "f": ["u42"]},
                  {"tm": 1600, "type": 1, "uid": "u7", "uid2": "u8"}, {"tm": 1600, "type": 1, "uid": "u42"}]})");
    Own(R"({"invites": [{"cid": "c9", "ttl": 60, "tm": 1600}, {"cid": "c8", "ttl": 60, "tm": 1400}]})");
    EXPECT_EQ(Chat().GetNewMessagesCount(), 1) << "the player's own message never counts";
    EXPECT_EQ(Chat().GetNewInvitesCount(), 1);
    // True asks for help directed at the player, here the type 6 record with u42 in "f". It is
    // counted while chat notifications are still off; that setting affects the false form, as the
    // checks around it show.
    EXPECT_EQ(Chat().GetNewNotificationsCount(true), 1) << "help asked of the player";
    EXPECT_EQ(Chat().GetNewNotificationsCount(false), 0) << "community notifications are off";
    Game::User->Settings->SetIsChatNotificationOn(true);
    EXPECT_EQ(Chat().GetNewNotificationsCount(false), 3) << "those about others only";
    Chat().SaveChatNotificationsViewTime();
    EXPECT_EQ(Chat().GetNewNotificationsCount(false), 0);

    // The view time can be given instead of taken from the clock. At 1700 the message from 1600 is
    // seen, and the exact value can be read back.
    Chat().SaveChatMessagesViewTime(1700);
    EXPECT_EQ(Chat().GetNewMessagesCount(), 0);
    EXPECT_EQ(Chat().GetChatMessagesViewTime(), 1700);
}

TEST_F(UserChatTest, LeavingKeepsTheNoticesAndTheirCount)
{
    Enter(1000);
    Apply(R"({"id": "c1", "channels": {"name": "cmmnt_c1", "db": "1"}, "chat": [{"tm": 1100, "src": "u7", "txt": "x"}],
        "notif": [{"tm": 1100, "type": 1}], "newcntc": {"tm": 1100, "type": 1}})");
    // An empty id in the player's own record means having left the community. Messages and
    // notifications belong to the community and go with it, while the notice that came as
    // "newcntc" is still counted.
    Own(R"({"id": ""})");
    EXPECT_TRUE(Chat().AllMessages.empty());
    EXPECT_TRUE(Chat().AllNotification.empty());
    EXPECT_EQ(Chat().GetNewNoticesCount(), 1);
}

TEST_F(UserChatTest, OnlySimilarHelpNotificationsInTimeOrderAreGrouped)
{
    // Just the fields the grouping depends on are set, so each case below can differ from the help
    // notification in one of them.
    const auto notification = [](int time, int type, const char* uid, int item) {
        ChatMessageNotificationServer record;
        record.Time = time;
        record.Type = type;
        record.Uid1 = uid;
        record.Item = item;
        return CommunityNotification(record);
    };
    const auto help = notification(10, 6, "u7", 20);
    // An equal time still groups, an earlier one does not. The remaining cases are later in time
    // and change the type, the member or the item, and each change alone is enough to prevent
    // grouping.
    const struct {
        CommunityNotification next;
        bool grouped;
    } cases[] = {{notification(10, 6, "u7", 20), true}, {notification(9, 6, "u7", 20), false},
        {notification(11, 7, "u7", 20), false}, {notification(11, 6, "u8", 20), false},
        {notification(11, 6, "u7", 21), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserChat::IsNextSimilarCommunityNotifications(&help, &c.next), c.grouped);
    }
    // Compared with itself every field matches, so the type is the one reason left for refusing.
    const auto task = notification(10, 1, "u7", 20);
    EXPECT_FALSE(UserChat::IsNextSimilarCommunityNotifications(&task, &task)) << "not a help type";
    EXPECT_FALSE(UserChat::IsNextSimilarCommunityNotifications(&help, nullptr));
}

} // namespace
