// The communities model: the player's own record choosing and leaving the
// community, community records of the held and of other communities, members
// and join requests, league trophies, search results and the commands' wire.

#include "game/User/Communities/CommunityFixture.h"

#include "Static/Communities/CommunitiesData.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/HUD.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/UserMessage.h"
#include "User/Communities/CommunityBySearch.h"
#include "User/Communities/UserCommunity.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class UserCommunitiesTest : public test::CommunityFixture {
protected:
    UserCommunitiesTest()
    {
        _updated = Communities().Updated.Subscribe([this] { ++Updates; });
    }
    // This runs before the base destructor takes the communities down, so no update can reach the
    // counter of a fixture that is half destroyed.
    ~UserCommunitiesTest() override { _updated.Dispose(); }

    int Updates = 0;

private:
    engine::Disposable _updated;
};

TEST_F(UserCommunitiesTest, TheOwnRecordChoosesACommunityOnlyWhileNoneIsHeld)
{
    Own(R"({"id": "c1", "tm": 1000, "rtm": 1500})");
    ASSERT_NE(Communities().Community(), nullptr);
    EXPECT_EQ(Communities().Community(), UserCommunities::GetCommunityById("c1")) << "one object per community";
    EXPECT_EQ(Communities().EnterTime, 1000);

    // The times are taken even though the new id is refused: EnterTime moves from 1000 to 2000.
    // This record has no "rtm", so RacingTime keeps the 1500 of the first one.
    Own(R"({"id": "c2", "tm": 2000})");
    EXPECT_EQ(Communities().Community()->Id, "c1") << "a change of community passes through the empty id";
    EXPECT_EQ(Communities().EnterTime, 2000);
    EXPECT_EQ(Communities().RacingTime, 1500);
    EXPECT_EQ(Updates, 2);
}

TEST_F(UserCommunitiesTest, AnEmptyIdLeavesTheCommunityAndEmptiesItsChat)
{
    // The enter time of 1000 lies before the message at 1200 and the notice at 1300.
    Own(R"({"id": "c1", "tm": 1000, "channels": {"name": "cmmnt_c1", "db": "1", "pool": "p"}})");
    Apply(R"({"id": "c1", "channels": {"name": "cmmnt_c1", "db": "1", "pool": "p"},
        "chat": [{"tm": 1200, "src": "u7", "txt": "hi"}], "fixmsg": {"tm": 1200, "src": "u7", "txt": "hi"},
        "newcntc": {"tm": 1300, "type": 2}})");
    // The pinned message has the same time, sender and text as the chat entry, and the list still
    // holds just one message.
    ASSERT_EQ(Chat().AllMessages.size(), 1u);
    ASSERT_NE(Chat().PinnedMessage, nullptr);
    // Zeroed here so that the final count covers the leaving alone, which must raise Updated once.
    Updates = 0;

    // An id that is present but empty is the signal to leave. The community, its messages and the
    // pinned message go, while EnterTime stays because this record has no "tm".
    Own(R"({"id": ""})");
    EXPECT_EQ(Communities().Community(), nullptr);
    EXPECT_TRUE(Chat().AllMessages.empty());
    EXPECT_EQ(Chat().PinnedMessage, nullptr);
    EXPECT_EQ(Chat().AllNotice.size(), 1u) << "notices about the player stay";
    EXPECT_EQ(Communities().EnterTime, 1000) << "leaving keeps the last times";
    EXPECT_EQ(Updates, 1);
}

TEST_F(UserCommunitiesTest, ARecordWithoutIdAppliesOnlyItsInvitations)
{
    // A missing id is not the same as an empty one: it neither joins nor leaves. The "tm" of 5 is
    // passed over as well, so EnterTime stays 0 and Updated is not raised.
    Own(R"({"invites": [{"cid": "c9", "ttl": 60, "tm": 1000}], "tm": 5})");
    EXPECT_EQ(Communities().Community(), nullptr);
    ASSERT_EQ(Chat().AllInvites.size(), 1u);
    EXPECT_EQ(Chat().AllInvites[0]->CommunityId, "c9");
    EXPECT_EQ(Communities().EnterTime, 0);
    EXPECT_EQ(Updates, 0);
}

TEST_F(UserCommunitiesTest, AnotherCommunitysRecordIsHandedOnAndStillFeedsTheChat)
{
    // Entering at 1000 puts the messages at 1100 and 1200 after the entry; the helper's default of
    // NOW - 1000 would be long after both.
    Enter(1000);
    std::vector<std::string> others;
    auto seen = Communities().OnUpdatedDifferentCommunity.Subscribe(
        [&others](const ServerCommunity& record) { others.push_back(record.Id); });
    // Both the "chat" list and the single "newmsg" add to the chat, which makes two messages.
    Apply(R"({"id": "c5", "nm": "Other", "chat": [{"tm": 1100, "src": "u9", "txt": "yo"}],
        "newmsg": {"tm": 1200, "src": "u9", "txt": "again"}})");
    // The handler holds a reference to the local vector, so the subscription must end before that
    // vector goes out of scope.
    seen.Dispose();
    EXPECT_EQ(others, std::vector<std::string>{"c5"});
    EXPECT_EQ(Communities().Community()->Name, "") << "the held community is not changed";
    EXPECT_EQ(Chat().AllMessages.size(), 2u);
    // Entering raised Updated once and the other community's record raised it once more.
    EXPECT_EQ(Updates, 2);
}

TEST_F(UserCommunitiesTest, TheHeldCommunityTakesThePresentFieldsAndKeepsTheOthers)
{
    Enter();
    Apply(R"({"id": "c1", "nm": "Farmers", "dsc": "We farm", "lng": "en", "tp": 2, "lvl": 7, "cnt": 3, "prt": 1,
        "img": "2:0:7:1", "lid": "2", "rid": "r1", "rtm": 100})");
    // Only the count is present this time: it goes from 3 to 4, and every field checked below must
    // still hold its value from the first record.
    Apply(R"({"id": "c1", "cnt": 4})");
    const auto community = Communities().Community();
    EXPECT_EQ(community->Name, "Farmers");
    EXPECT_EQ(community->Type, 2);
    EXPECT_EQ(community->MinLevel, 7);
    EXPECT_EQ(community->Count, 4);
    EXPECT_TRUE(community->IsProtocol());
    EXPECT_EQ(community->Emblem.GetServerData(), "2:0:7:1");
    EXPECT_EQ(community->LeagueId, "2");
    EXPECT_EQ(community->TypeName(), "community_type_request");
    EXPECT_TRUE(community->CanJoinToRacing());
    community->Type = 4;
    EXPECT_EQ(community->TypeName(), "") << "no type entry of that value";
    // A community that has had no record yet starts in league "1".
    EXPECT_EQ(UserCommunity("x").LeagueId, "1");
}

TEST_F(UserCommunitiesTest, LeagueStatisticsFillTheTrophiesAndOutOfRangeNumbersAreRefused)
{
    Enter();
    // Both levels of keys count from 1: the outer one is the league, the inner one the slot in
    // that league's three numbers. League "2" with {"1": 3, "3": 1} thus becomes Trophies[1]
    // holding 3, 0, 1, and the unnamed slot stays 0.
    Apply(R"({"id": "c1", "lsts": {"2": {"1": 3, "3": 1}}})");
    const auto community = Communities().Community();
    ASSERT_EQ(community->Trophies.size(), 2u);
    EXPECT_EQ(community->Trophies[0].LeagueStatistic, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(community->Trophies[1].LeagueStatistic, (std::array<int, 3>{3, 0, 1}));

    // The catalogue has two leagues and each has three slots, so league 3, slot 4 and league 0 are
    // out of range. The last text pairs a valid entry for league 1 with the bad league 0; the 9
    // must not be written, so all the numbers have to be checked before any is stored.
    for (const std::string lsts : {R"({"3": {"1": 9}})", R"({"1": {"4": 9}})", R"({"1": {"1": 9}, "0": {"1": 9}})"}) {
        const auto record = engine::json::FromText<ServerCommunity>(R"({"id": "c1", "lsts": )" + lsts + "}");
        ASSERT_TRUE(record.has_value());
        EXPECT_THROW(community->Update(*record), std::invalid_argument) << lsts;
        EXPECT_EQ(community->Trophies[0].LeagueStatistic[0], 0) << lsts << ": nothing applied";
    }
}

TEST_F(UserCommunitiesTest, MemberEntriesAddChangeAndRemoveParticipants)
{
    Enter();
    // The two maps work together: "users" brings the player models and "prtusers" the roles, where
    // 1 is the leader and 4 a pawn. The signed-in "u42" needs no entry in "users", because its
    // model is already there.
    Apply(R"({"id": "c1", "users": {"u7": {"info": {"uid": "u7", "fn": "Ann"}}, "u8": {"info": {"uid": "u8"}}},
        "prtusers": {"u42": {"p": 1}, "u7": {"p": 4}, "u8": {"p": 3, "r_ttl": 30}}})");
    const auto community = Communities().Community();
    ASSERT_EQ(community->Participants.size(), 3u);
    EXPECT_EQ(community->GetMe()->Role, CommunityParticipantRole::ROLE_LEADER);
    EXPECT_EQ(community->GetTtlForUid("u8"), 30);
    EXPECT_EQ(UserMessage::GetNameByUid("u7"), "Ann");
    EXPECT_EQ(UserMessage::GetNameByUid("nobody"), "");
    EXPECT_FALSE(community->HaveSlotsToEnter()) << "three participants, room for two";

    // A request for a uid without a model adds nothing and changes no role; no
    // entry data removes; a request of a known player awaits confirmation.
    Apply(R"({"id": "c1", "users": {"u9": {"info": {"uid": "u9"}}},
        "prtusers": {"u5": {"r": 100, "p": 2}, "u8": {}, "u9": {"r": 1200, "p": 0}}})");
    // "u5" has an entry in "prtusers" but none in "users", so there is no model to build a
    // participant from.
    EXPECT_EQ(community->GetParticipantByUid("u5"), nullptr);
    EXPECT_EQ(community->GetParticipantByUid("u8"), nullptr);
    ASSERT_NE(community->GetParticipantByUid("u9"), nullptr);
    EXPECT_TRUE(community->GetParticipantByUid("u9")->IsAwaitConfirm());
    // Of the two entries that carry a request time, only the one for "u9" reaches the chat, since
    // "u5" was dropped.
    ASSERT_EQ(Chat().Requests.size(), 1u);
    EXPECT_EQ(Chat().Requests[0]->SenderId(), "u9");
    EXPECT_EQ(community->GetParticipantByUid("u7")->Role, CommunityParticipantRole::ROLE_PAWN) << "not mentioned: stays";
}

TEST_F(UserCommunitiesTest, ACommunityThatCannotBeAskedForTakesItsWaitIndicatorDown)
{
    // The wait indicator is looked for in the HUD, so the test builds a small one with a hidden
    // loader as its child.
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    Game::HUD = &hud.AddComponent<HUD>();
    Loader& loader = engine::GameObject::Create("loader", &hud).AddComponent<Loader>();
    loader.GetGameObject().SetActive(false);
    // A locked queue takes no new requests, so the question below cannot be sent and its promise
    // has to be rejected.
    Manager().LockNewRequestsQueue();
    bool refused = false;
    Communities().GetCommunityInfo("c9").Done([](const auto&) {}, [&refused](const std::exception_ptr&) { refused = true; });
    // Lets frames pass so that the refusal, and the hiding of the indicator that goes with it,
    // have time to happen.
    Settle(60);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(loader.IsShowing()) << "the touch-swallowing indicator would stay up for good";
    Manager().UnlockNewRequestsQueue();
    // The global reference is cleared before the object behind it is destroyed, so that nothing
    // can reach a dead component through it.
    Game::HUD = {};
    engine::Object::DestroyImmediate(&hud);
}

TEST_F(UserCommunitiesTest, SearchResultsAreOrderedByTheirIndexAndCarryTheirEmblems)
{
    UserCommunities::SearchRecord results;
    // "c2" is put in first but has "ind" 2, so "c1" with "ind" 1 is expected at position 0. Only
    // "c2" brings an emblem text; the other falls back to four zeros.
    results.try_emplace("c2", engine::json::Value::parse(R"({"nm": "Two", "ind": 2, "tp": 3, "img": "1:2:3:4"})"));
    results.try_emplace("c1", engine::json::Value::parse(R"({"nm": "One", "ind": 1, "tp": 4})"));
    Communities().UpdateSearch(&results);
    ASSERT_EQ(Communities().CommunityBySearch.size(), 2u);
    const auto& first = *Communities().CommunityBySearch[0];
    const auto& second = *Communities().CommunityBySearch[1];
    EXPECT_EQ(first.Id, "c1");
    EXPECT_EQ(first.Emblem.GetServerData(), "0:0:0:0") << "no emblem text";
    EXPECT_EQ(first.TypeName(), "");
    EXPECT_EQ(second.Emblem.GetServerData(), "1:2:3:4");
    EXPECT_EQ(second.TypeName(), "community_type_invite");
    EXPECT_EQ(Updates, 1);
    // Null results are accepted and change nothing, so Updated stays at one.
    Communities().UpdateSearch(nullptr);
    EXPECT_EQ(Updates, 1);
}

TEST_F(UserCommunitiesTest, ANewCommunityTemplateIsOpenToEveryoneAndKeepsAJournal)
{
    const auto community = UserCommunity::GetRandom();
    EXPECT_EQ(community->Id, "-1");
    EXPECT_EQ(community->Type, COMMUNITY_TYPE_EVERYONE);
    EXPECT_EQ(community->Protocol, COMMUNITY_PROTOCOL_YES);
}

// The parameter says whether the catalogue has a second price. It has to go in through the base
// constructor because the catalogue is loaded there, and GetParam is static, so it can be called
// before the parameter interface is constructed.
class CommunityCreationTest : public test::CommunityFixture, public ::testing::WithParamInterface<bool> {
protected:
    CommunityCreationTest()
        : CommunityFixture(GetParam() ? R"({"max_users": 30, "init_price2": {"id": 2, "cnt": 50}})" : R"({"max_users": 30})")
    {
    }
};

TEST_P(CommunityCreationTest, CreatingSendsTheSecondPriceOnlyWhenTheCatalogueHasOne)
{
    // Confirms that the catalogue was read as meant, so that a failure further down points at the
    // command and not at the setup.
    ASSERT_EQ(Game::Static->CommunitiesData->IsSecondPrice(), GetParam());
    auto community = UserCommunity::GetRandom();
    community->Name = "Farmers";
    community->Emblem = CommunitiesEmblem("18:2:6:5");
    // The answer is queued before the command is given, so it is ready when the request arrives.
    _server.Push({200, R"({})"});
    auto created = Communities().InitCommunity(*community);
    ASSERT_TRUE(RunUntil([&] { return created.IsResolved(); }));
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "cmmntinit");
    EXPECT_EQ(sent["name"], "Farmers");
    EXPECT_EQ(sent["img"], "18:2:6:5");
    // The type was never set here: 1 is the open-to-everyone value that GetRandom filled in.
    EXPECT_EQ(sent["type"], 1);
    // Without a second price the key is missing altogether, not sent as zero or null.
    EXPECT_EQ(sent.contains("price"), GetParam());
    if (GetParam()) {
        EXPECT_EQ(sent["price"], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(SecondPrice, CommunityCreationTest, ::testing::Bool());

} // namespace
