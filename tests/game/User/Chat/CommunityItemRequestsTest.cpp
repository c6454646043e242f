// The community's item requests: reading their records, which updates are
// announced, the free request's states, the collect timer and the commands.

#include "game/User/Communities/CommunityFixture.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "User/Chat/CommunityItemRequest.h"
#include "Static/Items/Items.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CommunityItemRequestsTest : public test::CommunityFixture {
protected:
    CommunityItemRequestsTest()
    {
        // The two events are counted apart because an update may raise the first without the
        // second, which is what several tests below check.
        _updated = Chat().OnCommunityItemRequestsUpdated.Subscribe([this] { ++Updated; });
        _new = Chat().OnNewCommunityItemRequest.Subscribe([this] { ++New; });
        _log = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { Logged.emplace_back(text); });
    }
    ~CommunityItemRequestsTest() override
    {
        // The sink and both handlers capture this. They are detached while Logged and the counters
        // still exist, since the base fixture's destructor runs after these members are gone.
        engine::Log::RemoveSink(_log);
        _updated.Dispose();
        _new.Dispose();
    }

    // The "requests" part of a community record.
    void Requests(const std::string& requests)
    {
        // The argument is pasted in as JSON: an object keyed by uid, each holding requests keyed
        // by their token, with "0" for the free request.
        Apply(R"({"id": "c1", "requests": )" + requests + "}");
    }
    // Called after a set-up record, so that the counts cover just the updates that follow.
    void ResetCounts() { Updated = New = 0; }

    int Updated = 0, New = 0;
    std::vector<std::string> Logged;

private:
    engine::Disposable _updated, _new;
    int _log = 0;
};

TEST_F(CommunityItemRequestsTest, TheGiftsAreSummedFromThePartsWithACount)
{
    struct Case {
        const char* data;
        int sum;
    };
    // Parts are split at the bars and the number after the colon is added: "a:2|b:3|c" gives 2 +
    // 3, and "c" has no count. A count that is no number, as in "a:x", adds nothing and does not
    // stop the parts after it.
    for (const Case& c : {Case{"a:2|b:3|c", 5}, Case{"", 0}, Case{"a:2", 2}, Case{"a:x|b:4", 4}, Case{"|a:1|", 1}}) {
        EXPECT_EQ(CommunityItemRequest::SumOfGifts(c.data), c.sum) << c.data;
    }
}

TEST_F(CommunityItemRequestsTest, ATokenThatIsNoNumberIsLoggedAndAddsNothing)
{
    Enter(NOW - 1000);
    // The key "free" stands where a token number belongs, so the request is skipped. The update is
    // still announced once, but not as a new request.
    Requests(R"({"u7": {"free": {"stm": 1, "item": 20, "cnt": 3}}})");
    EXPECT_TRUE(Chat().ItemRequests.empty());
    EXPECT_NE(std::find(Logged.begin(), Logged.end(), "debug: пришел запрос в сообщество без токена"), Logged.end())
        << ::testing::PrintToString(Logged);
    EXPECT_EQ(Updated, 1);
    EXPECT_EQ(New, 0);
}

TEST_F(CommunityItemRequestsTest, ANegativeTokenAndAnEmptyCountAreLoggedInTheServersAgreedWords)
{
    struct Case {
        const char* requests;
        const char* logged;
    };
    // Both records are kept after the complaint is logged: a token of -1 is stored as 0, and a
    // count of 0 does not drop the request.
    for (const Case& c : {Case{R"({"u42": {"-1": {"stm": 1, "item": 20, "cnt": 3}}})",
                              "Пришел tokenRequestId < 0, а договаривались, что будет 0 для базового запроса предметов в соседстве."},
             Case{R"({"u42": {"0": {"stm": 1, "item": 20, "cnt": 0}}})", "В запросе заказали 0 предметов"}}) {
        // The log and the list are emptied for each case, or a line or request left by the first
        // would satisfy the checks of the second.
        Logged.clear();
        Chat().ItemRequests.clear();
        Requests(c.requests);
        EXPECT_NE(std::find(Logged.begin(), Logged.end(), c.logged), Logged.end()) << ::testing::PrintToString(Logged);
        ASSERT_EQ(Chat().ItemRequests.size(), 1U) << c.requests;
        EXPECT_EQ(Chat().ItemRequests.front()->TokenRequestId, 0) << "kept as the free request";
    }
}

TEST_F(CommunityItemRequestsTest, OthersRequestsBeforeTheEntryAreDroppedButTheOwnAreKept)
{
    Enter(NOW - 1000);
    // The entry time falls between the two start times used here. That drops u7's request and
    // keeps u8's, while u42 is the player, whose older request stays and sorts first. The three
    // records arrive in one update and raise one announcement.
    Requests(R"({"u7": {"0": {"stm": 1699990000, "item": 20, "cnt": 3}},
        "u8": {"0": {"stm": 1699999500, "item": 20, "cnt": 3}},
        "u42": {"0": {"stm": 1699990000, "item": 20, "cnt": 3}}})");
    ASSERT_EQ(Chat().ItemRequests.size(), 2u);
    EXPECT_EQ(Chat().ItemRequests[0]->Uid, "u42") << "ordered by start time";
    EXPECT_EQ(Chat().ItemRequests[1]->Uid, "u8");
    EXPECT_EQ(New, 1) << "a dropped request still counts as new";
}

TEST_F(CommunityItemRequestsTest, OnlyAChangedEndOrAnEndedRequestIsAnnouncedAsNew)
{
    Enter(NOW - 1000);
    Requests(R"({"u42": {"0": {"stm": 1699999500, "etm": 1700000500, "item": 20, "cnt": 3, "data": ""}},
        "u7": {"1": {"stm": 1699999500, "etm": 1700000500, "item": 20, "cnt": 3}}})");
    ResetCounts();

    // A record may carry just the changed fields; the item, count and times are kept from before.
    // The gifts 1 + 1 give the collected count of 2, and since the end time is untouched this is
    // an update but not a new request.
    Requests(R"({"u42": {"0": {"data": "u7:1|u8:1"}}})");
    EXPECT_TRUE(Chat().SomeonePutToMyItemRequest);
    EXPECT_EQ(Chat().GetMyFreeItemRequest()->CollectedCount, 2);
    EXPECT_EQ(Updated, 1);
    EXPECT_EQ(New, 0);

    // Moving the end from 1700000500 to 1700000900 counts as new; sending the same end again in
    // the next call does not.
    Requests(R"({"u7": {"1": {"etm": 1700000900}}})");
    EXPECT_EQ(New, 1);
    Requests(R"({"u7": {"1": {"etm": 1700000900}}})");
    EXPECT_EQ(New, 1) << "nothing changed";
    Chat().SaveChatItemRequestsViewTime();
    EXPECT_FALSE(Chat().SomeonePutToMyItemRequest);
}

TEST_F(CommunityItemRequestsTest, TheFreeRequestIsCollectableWhenFullOrEndedWithGifts)
{
    Enter(NOW - 1000);
    struct Case {
        const char* record;
        bool collectable, listed;
    };
    // With 3 wanted, 2 gifts before the end are not enough, while 3 are. After the end a single
    // gift suffices, but with none the request is neither collectable nor listed. An "end" value
    // marks a request already taken: it stays listed but cannot be collected again.
    for (const Case& c : {Case{R"({"stm": 1, "etm": 1700000500, "item": 20, "cnt": 3, "data": "u7:2"})", false, true},
             Case{R"({"stm": 1, "etm": 1700000500, "item": 20, "cnt": 3, "data": "u7:3"})", true, true},
             Case{R"({"stm": 1, "etm": 1699999000, "item": 20, "cnt": 3, "data": "u7:1"})", true, true},
             Case{R"({"stm": 1, "etm": 1699999000, "item": 20, "cnt": 3, "data": ""})", false, false},
             Case{R"({"stm": 1, "etm": 1700000500, "item": 20, "cnt": 3, "data": "u7:3", "end": 1699999900})", false, true}}) {
        Chat().ItemRequests.clear();
        Requests(std::string(R"({"u42": {"0": )") + c.record + "}}");
        EXPECT_EQ(Chat().CanTakeMyRequest(), c.collectable) << c.record;
        EXPECT_EQ(Chat().GetAllItemRequests(true).size(), c.listed ? 1u : 0u) << c.record;
    }
}

TEST_F(CommunityItemRequestsTest, TheTimerAnnouncesACollectableRequestOnceUntilItIsTaken)
{
    Enter(NOW - 1000);
    Requests(R"({"u42": {"0": {"stm": 1, "etm": 1700000500, "item": 20, "cnt": 3, "data": "u7:3"}}})");
    ResetCounts();
    // The request is full from the start, so each of the ten one-second ticks finds it
    // collectable; the myCompleteTimerDispatched latch holds the announcement to one.
    Frames(10, 1.0f);
    EXPECT_EQ(Updated, 1) << "ten ticks, one announcement";
    Requests(R"({"u42": {"0": {"end": 1700000001}}})");
    EXPECT_FALSE(Chat().myCompleteTimerDispatched) << "taken: the latch opens again";
}

TEST_F(CommunityItemRequestsTest, GivingWithoutTheItemSendsNothing)
{
    Enter(NOW - 1000);
    Requests(R"({"u7": {"2": {"stm": 1699999500, "item": 20, "cnt": 3}}})");
    // With no apples held the promise is resolved with false straight away, before any frame runs.
    // Settle then gives a late request the chance to show up.
    auto given = Chat().GiveRequestItem(Chat().GetItemRequestByUid("u7", 2));
    ASSERT_TRUE(given.IsResolved());
    EXPECT_FALSE(given.Result());
    Settle(5);
    EXPECT_TRUE(_server.Requests().empty());

    const std::map<int, int> apples{{APPLE, 1}};
    Game::User->Items->Update(&apples, 1);
    // The answer is queued before the gift is sent, so the server has it ready when the request
    // arrives.
    _server.Push({200, R"({})"});
    given = Chat().GiveRequestItem(Chat().GetItemRequestByUid("u7", 2));
    ASSERT_TRUE(RunUntil([&] { return given.IsResolved(); }));
    EXPECT_TRUE(given.Result());
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "cmmnt_request_add_items");
    EXPECT_EQ(sent["fid"], "u7");
    // One item is given per call, although the request asks for 3. "request_id" is the token from
    // the record and "fid" the member who asked.
    EXPECT_EQ(sent["item_cnt"], 1);
    EXPECT_EQ(sent["request_id"], 2);
}

TEST_F(CommunityItemRequestsTest, AskingWithATicketSendsAtOnceWhileTheFreeRequestRuns)
{
    Enter(NOW - 1000);
    Requests(R"({"u42": {"0": {"stm": 1699999500, "etm": 1700000500, "item": 20, "cnt": 3}}})");
    _server.Push({200, R"({})"});
    // The last argument asks with a ticket, which goes out as "token": 1. The free request set up
    // above has not ended and does not hold this one back.
    auto asked = Chat().SendItemRequest(Game::Static->Items->Get(APPLE), 4, true);
    ASSERT_TRUE(RunUntil([&] { return asked.IsResolved(); }));
    EXPECT_TRUE(asked.Result());
    ASSERT_EQ(_server.Requests().size(), 1u);
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "cmmnt_request_send");
    EXPECT_EQ(sent["item_id"], APPLE);
    EXPECT_EQ(sent["item_cnt"], 4);
    EXPECT_EQ(sent["token"], 1);
}

} // namespace
