// The invite-friends offers against a scripted server: the joined friends'
// profiles are fetched once each, one fetch at a time, the update is raised
// after them, and the claims go out only while the offer is available.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriendsSalute.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using InviteUpdated = UserEvents::UserOfferUpdated<UserOfferInviteFriends>;

// The tests script the server's answers, call the offer, pump the queue with RunUntil and then
// read what was sent. An update that names new friends fetches the profiles missing from
// FriendDatas and raises InviteUpdated once they are in; with nothing to fetch it raises the event
// at once. The fixture counts those events in UpdatesRaised and starts with offer 31 running, at 1
// of the 3 friends it needs. Answers are used up in the order they were pushed, so that order has
// to follow the order of the requests.
class UserOfferInviteFriendsTest : public QueryManagerFixture {
protected:
    UserOfferInviteFriendsTest()
    {
        // The controller has to exist before the listener is added, and the user cache before a
        // test creates or looks up a user.
        EventController::Create();
        Game::AllUsers = std::make_shared<AllUsers>();
        EventController::AddListener(EventController::EventDelegate<InviteUpdated>(
            this, [this](const InviteUpdated&) { ++UpdatesRaised; }));
        Offer->Update(nlohmann::ordered_json::parse(R"({"id": 31, "type": "frnd", "tm": )"
            + std::to_string(GameTime::Now() + 3600) + R"(, "rits": [{"id": 2, "cnt": 5}], "fits": [{"id": 1, "cnt": 100}],
            "need": 3, "prg": 1})"));
        // The setup record is an update too and can raise the event, so the count starts again
        // from nought for the test itself.
        UpdatesRaised = 0;
    }

    ~UserOfferInviteFriendsTest() override
    {
        // The delegate is matched by its owner, so a null handler is enough to remove it. The
        // listener writes to this fixture and must be gone before the fixture is.
        EventController::RemoveListener(EventController::EventDelegate<InviteUpdated>(this, nullptr));
        Game::AllUsers.reset();
    }

    // The uids of every "nghbrs" request sent so far.
    std::vector<std::vector<std::string>> FetchesSent() const
    {
        std::vector<std::vector<std::string>> fetches;
        for (const auto& request : _server.Requests()) {
            const engine::json::Value sent = SentJson(request);
            // A log batch carries "requests" and need not have an action, so the lookup falls back
            // to an empty string.
            if (sent.value("action", std::string()) == "nghbrs") {
                fetches.push_back(sent["nghbrs"].get<std::vector<std::string>>());
            }
        }
        return fetches;
    }

    // For "b" the answer is {"users": {"b": {"info": {"uid": "b", "name": "Friend b"}}}}, keyed by
    // uid with the uid repeated inside.
    static std::string ProfilesAnswer(const std::vector<std::string>& uids)
    {
        nlohmann::ordered_json users = nlohmann::ordered_json::object();
        for (const auto& uid : uids) {
            users[uid] = {{"info", {{"uid", uid}, {"name", "Friend " + uid}}}};
        }
        return nlohmann::ordered_json{{"users", users}}.dump();
    }

    std::shared_ptr<UserOfferInviteFriends> Offer = std::make_shared<UserOfferInviteFriends>(31);
    int UpdatesRaised = 0;
};

TEST_F(UserOfferInviteFriendsTest, OnlyUncachedFriendsAreFetchedAndTheUpdateWaitsForTheirProfiles)
{
    // With "a" already in FriendDatas, only "b" is left to fetch from the two new friends below.
    Offer->FriendDatas.emplace("a", Game::AllUsers->CreateUser(std::string("a"), true));
    _server.Push({200, ProfilesAnswer({"b", "z"})});
    Offer->Update(nlohmann::ordered_json::parse(R"({"new_friends": ["a", "b"]})"));
    EXPECT_EQ(UpdatesRaised, 0) << "not before the profiles have come";
    ASSERT_TRUE(RunUntil([&] { return UpdatesRaised == 1; }, "the update after the fetch"));
    EXPECT_EQ(FetchesSent(), (std::vector<std::vector<std::string>>{{"b"}}));
    EXPECT_TRUE(Offer->FriendDatas.contains("b"));
    EXPECT_FALSE(Offer->FriendDatas.contains("z")) << "a profile nobody asked for is not kept";
    EXPECT_TRUE(Offer->CanGetFriendReward());

    // There is no RunUntil after this call, so the second event has to be raised inside Update
    // itself.
    Offer->Update(nlohmann::ordered_json::parse(R"({"prg": 2})"));
    EXPECT_TRUE(Offer->NewFriendsUids.empty()) << "a record without the key leaves no new friends";
    EXPECT_EQ(UpdatesRaised, 2) << "raised at once: nothing to fetch";
    EXPECT_EQ(FetchesSent().size(), 1U);
}

TEST_F(UserOfferInviteFriendsTest, ASecondFetchWaitsForTheFirstAndSkipsWhatItCached)
{
    _server.Push({200, ProfilesAnswer({"b"})});
    _server.Push({200, ProfilesAnswer({"c"})});
    // All three calls are made before the queue is pumped. The second is served by the first one's
    // fetch and adds no request. The third drops "b" only when its turn comes, after the first has
    // cached it; filtering at the time of the call would have sent both "b" and "c".
    auto first = Offer->GetUserDataFromServer({"b"});
    auto second = Offer->GetUserDataForUid("b");
    auto third = Offer->GetUserDataFromServer({"b", "c"});
    ASSERT_TRUE(RunUntil([&] { return !third.IsPending(); }, "the third fetch"));
    EXPECT_EQ(FetchesSent(), (std::vector<std::vector<std::string>>{{"b"}, {"c"}}));
    ASSERT_TRUE(second.IsResolved());
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_EQ(second.Result()->Uid(), "b");
}

TEST_F(UserOfferInviteFriendsTest, AFailedFetchIsRejectedAndTheNextOneStartsAnew)
{
    // A locked queue refuses the fetch, which makes it fail without any answer being scripted.
    Manager().LockNewRequestsQueue();
    auto failed = Offer->GetUserDataFromServer({"b"});
    ASSERT_TRUE(RunUntil([&] { return !failed.IsPending(); }, "the refused fetch"));
    EXPECT_TRUE(failed.IsRejected());
    Manager().UnlockNewRequestsQueue();
    // The log of the failure goes out before the new fetch, so the empty answer is for the log and
    // the profiles come second.
    _server.Push({200, "{}"});
    _server.Push({200, ProfilesAnswer({"b"})});
    auto again = Offer->GetUserDataFromServer({"b"});
    ASSERT_TRUE(RunUntil([&] { return !again.IsPending(); }, "the next fetch"));
    EXPECT_TRUE(again.IsResolved());
    EXPECT_TRUE(Offer->FriendDatas.contains("b"));
    ASSERT_FALSE(_server.Requests().empty());
    const engine::json::Value log = SentJson(_server.Requests().front());
    EXPECT_EQ(log["requests"][0].value("act", std::string()), "fr_error") << "the failure is logged to the server";
}

TEST_F(UserOfferInviteFriendsTest, TheThresholdIsOwedOnlyWithAReachedPositiveNeed)
{
    // The records are applied to one offer in turn. The first three leave out "rits" and so keep
    // the reward set by the fixture, while the last one empties it and therefore has to stay last.
    // A need of 0 is never owed, even with 5 friends.
    const struct {
        const char* record;
        bool owed;
    } cases[] = {
        {R"({"need": 3, "prg": 3})", true},
        {R"({"need": 3, "prg": 2})", false},
        {R"({"need": 0, "prg": 5})", false},
        {R"({"need": 3, "prg": 3, "rits": []})", false},
    };
    for (const auto& c : cases) {
        Offer->Update(nlohmann::ordered_json::parse(c.record));
        EXPECT_EQ(Offer->CanGetThresholdReward(), c.owed) << c.record;
        // No friend is waiting in these records, so the threshold alone decides whether there is
        // any reward.
        EXPECT_EQ(Offer->CanGetAnyReward(), c.owed) << c.record;
    }
    UserOfferInviteFriends noReward(32);
    noReward.Update(nlohmann::ordered_json::parse(R"({"need": 1, "prg": 1})"));
    EXPECT_FALSE(noReward.CanGetThresholdReward()) << "no reward is set";
}

TEST_F(UserOfferInviteFriendsTest, ClaimsNameTheOfferAndTheFriend)
{
    _server.Push({200, "{}"});
    _server.Push({200, "{}"});
    _server.Push({200, "{}"});
    auto a = Offer->GetFriendReward("a");
    auto b = Offer->GetFriendReward("b");
    // The offer stands at 1 of 3 here and the claim is still sent, so this method does not check
    // that the reward is owed. Callers ask CanGetThresholdReward first if that matters.
    auto threshold = Offer->GetThresholdReward();
    ASSERT_TRUE(RunUntil([&] { return !threshold.IsPending(); }, "the three claims"));
    std::vector<std::string> friends;
    for (const auto& request : _server.Requests()) {
        const engine::json::Value sent = SentJson(request);
        EXPECT_EQ(sent["action"], "actionrwrs");
        EXPECT_EQ(sent["aid"], 31);
        // The dash stands for a claim without "fuid", which is how the threshold claim differs
        // from a friend's.
        friends.push_back(sent.value("fuid", std::string("-")));
    }
    EXPECT_EQ(friends, (std::vector<std::string>{"a", "b", "-"}));
}

TEST_F(UserOfferInviteFriendsTest, AClaimOnAnOfferThatIsOverSendsNothingAndTheThresholdWindowStops)
{
    // Reaching 3 of 3 makes the threshold owed, so only the passed end time can stop the claim.
    Offer->Update(nlohmann::ordered_json::parse(R"({"prg": 3})"));
    Offer->TimeEnd = GameTime::Now() - 1;
    auto claim = Offer->GetThresholdReward();
    ASSERT_TRUE(claim.IsResolved());
    // A claim on a finished offer resolves with null instead of being rejected, so whoever waits
    // for it must be ready for an empty result.
    EXPECT_EQ(claim.Result(), nullptr);
    // With no claim sent the reward remains owed, and a loop that looked only at that would never
    // end.
    auto loop = Offer->TryGetThresholdReward();
    EXPECT_TRUE(loop.IsResolved()) << "the window is not reopened while the reward stays owed";
    // Lets anything still queued go out, without which an empty request list would prove little.
    Settle();
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(UserOfferInviteFriendsTest, TheWelcomeReadsItsRewardAndInviterAndClaimsOnce)
{
    UserOfferInviteFriendsSalute salute(33);
    salute.Update(nlohmann::ordered_json::parse(R"({"id": 33, "type": "frnd2", "tm": )"
        + std::to_string(GameTime::Now() + 3600)
        + R"(, "rits": [{"id": 1, "cnt": 40}], "friend": {"uid": "host", "name": "Host"}})"));
    ASSERT_NE(salute.Friend, nullptr);
    EXPECT_EQ(salute.Friend->Uid(), "host");
    EXPECT_EQ(Game::AllUsers->GetByUid("host"), nullptr) << "the inviter is not cached";
    ASSERT_EQ(salute.Reward.size(), 1U);
    EXPECT_EQ(salute.MainPanelType(), OffersPanelType::NotShow);

    _server.Push({200, "{}"});
    auto claim = salute.GetReward();
    ASSERT_TRUE(RunUntil([&] { return !claim.IsPending(); }, "the claim"));
    ASSERT_EQ(_server.Requests().size(), 1U);
    const engine::json::Value sent = SentJson(_server.Requests().front());
    EXPECT_EQ(sent["aid"], 33);
    // The welcome reward is claimed by the offer's id alone, although the record names the
    // inviter.
    EXPECT_FALSE(sent.contains("fuid"));
}

} // namespace
