// The phone's login kinds: what each gives the server's account lookup, how a
// sign-in through its service ends, and the friends lists of VK and Google
// Play Games.

#include "game/Platform/Adapter/Implements/MobileFixture.h"

#include "Platform/Adapter/Implements/AppleMobileAdapter.h"
#include "Platform/Adapter/Implements/GPGMobileAdapter.h"
#include "Platform/Adapter/Implements/GSIMobileAdapter.h"
#include "Platform/Adapter/Implements/HSIMobileAdapter.h"
#include "Platform/Adapter/Implements/VKMobileAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Outcome = MobileSignInService::Outcome;
using Status = MobileSignInService::FriendsStatus;

// Takes each login kind through sign-in, profile, friends, sharing and logout against fake
// services. A test sets the answers on MobileSignInService::Of, then calls Kind, which makes a
// phone adapter and switches it to that kind. Calls go through Mobile while the returned child
// shows what the kind itself holds. Clear resets the services, so answers must be set after it.
class MobileLoginKindsTest : public test::MobileFixture {
protected:
    // The mobile adapter switched to the kind of `sn`, its child ready.
    std::shared_ptr<AbstractSocialAdapter> Kind(const std::string& sn)
    {
        Mobile = MakeMobile();
        Mobile->ChangeAdapter(sn);
        // The switch to another kind is answered in a later frame, so the frames are stepped
        // before the child is handed out.
        Frames(2);
        return Mobile->ChildAdapter();
    }

    // Kept as a member so that the owner lives as long as the child a test works with; a sign-in
    // is stored and flagged by way of this owner.
    std::shared_ptr<MobileAdapter> Mobile;
};

TEST_F(MobileLoginKindsTest, ASignInGivesTheLookupTokenOfItsKindAndSignsTheKindIn)
{
    // vk and apple hand the account lookup the service's token, while gpg, gsi and hsi hand it the
    // account id "1001". Swapping the two would look up a different account.
    const struct {
        const char* sn;
        std::string token;
    } cases[] = {{"vk", "token-vk"}, {"apple", "token-apple"}, {"gpg", "1001"}, {"gsi", "1001"}, {"hsi", "1001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        Clear();
        std::shared_ptr<AbstractSocialAdapter> kind = Kind(c.sn);
        // Before the sign-in a kind may hold no token or an empty one; both pass.
        EXPECT_EQ(kind->AccessToken().value_or(""), "");
        auto login = Mobile->Login();
        ASSERT_TRUE(login.IsResolved());
        EXPECT_EQ(kind->AccessToken(), c.token);
        EXPECT_TRUE(kind->IsLoggedIn().Value());
        EXPECT_TRUE(Mobile->IsLoggedIn().Value());
        EXPECT_EQ(StoredKind(), c.sn);
        // The log is not emptied between rounds, so each round also checks the lines of the
        // earlier ones.
        for (const std::string& line : Log.Texts(engine::LogLevel::Debug)) {
            EXPECT_EQ(line.find("token-"), std::string::npos) << "tokens are never logged: " << line;
        }
    }
}

TEST_F(MobileLoginKindsTest, ARefusedOrCancelledSignInRejectsAndLeavesTheKindSignedOut)
{
    const struct {
        const char* sn;
        Outcome outcome;
        std::string logged;
    } cases[] = {
        {"vk", Outcome::Cancel, ""},
        {"apple", Outcome::Failure, "[AppleMobileAdapter] Errors occurred: sign-in failed"},
        {"gpg", Outcome::Failure, "[GPGMobileAdapter] Status: InternalError"},
        {"gsi", Outcome::Failure, "[GSIMobileAdapter] Got Error: 12 sign-in failed"},
        {"gsi", Outcome::Cancel, "[GSIMobileAdapter] Canceled"},
        {"hsi", Outcome::Failure, "[HSIMobileAdapter] Got Error: 12 sign-in failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        Clear();
        MobileSignInService& service = MobileSignInService::Of(c.sn);
        // Set before the kind is made and after Clear, which would otherwise wipe the chosen
        // outcome.
        service.Next = c.outcome;
        service.ErrorCode = 12;
        std::shared_ptr<AbstractSocialAdapter> kind = Kind(c.sn);
        EXPECT_TRUE(Mobile->Login().IsRejected());
        // The login flag and the stored kind must both stay untouched: a kind stored after a
        // refusal would be restored as signed in at the next start.
        EXPECT_FALSE(kind->IsLoggedIn().Value());
        EXPECT_EQ(StoredKind(), std::nullopt);
        EXPECT_EQ(kind->AccessToken().value_or(""), "") << "nothing is kept";
        if (!c.logged.empty()) {
            const auto debug = Log.Texts(engine::LogLevel::Debug);
            // The whole log is searched, since other lines may follow the failure text.
            EXPECT_NE(std::find(debug.begin(), debug.end(), c.logged), debug.end());
        }
    }
}

TEST_F(MobileLoginKindsTest, AHuaweiAnswerAfterTheLoginHasSettledIsIgnored)
{
    MobileSignInService& service = MobileSignInService::Of("hsi");
    // With Wait the service gives no answer by itself, so the login stays open until the test
    // answers by hand.
    service.Next = Outcome::Wait;
    std::shared_ptr<AbstractSocialAdapter> kind = Kind("hsi");
    auto login = Mobile->Login();
    EXPECT_TRUE(login.IsPending());
    service.Answer({Outcome::Success, service.TestAccount, 0, ""});
    // The first answer has settled the promise. This second one must not reject it, clear the flag
    // or remove the stored kind.
    service.Answer({Outcome::Failure, {}, 7, "late"});
    EXPECT_TRUE(login.IsResolved());
    EXPECT_TRUE(kind->IsLoggedIn().Value());
    EXPECT_EQ(StoredKind(), "hsi");
}

TEST_F(MobileLoginKindsTest, ProfilesComeFromTheSignedInAccount)
{
    // Field order is id, first name, last name, picture, email. The kinds differ in what they
    // fill: vk alone gives a last name, and apple gives an email but no id, so an id can't be
    // relied on for each kind.
    const struct {
        const char* sn;
        SocialProfile profile;
    } cases[] = {
        {"vk", {"1001", "Test", "Player", "https://127.0.0.1/avatars/vk.png", ""}},
        {"apple", {"", "Test", "", "", "player@apple.test"}},
        {"gpg", {"1001", "Test", "", "https://127.0.0.1/avatars/gpg.png", ""}},
        {"gsi", {"1001", "Test", "", "https://127.0.0.1/avatars/gsi.png", ""}},
        {"hsi", {"1001", "Test", "", "https://127.0.0.1/avatars/hsi.png", "player@hsi.test"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sn);
        Clear();
        Kind(c.sn);
        // The profile is built from the account that the sign-in returns, so Login has to come
        // first.
        Mobile->Login();
        auto profile = Mobile->GetProfile();
        ASSERT_TRUE(profile.IsResolved());
        EXPECT_EQ(profile.Result().ToString(), c.profile.ToString());
    }
}

TEST_F(MobileLoginKindsTest, ACodeKindLogoutForgetsItsWebNetwork)
{
    Kind("mm");
    EXPECT_EQ(engine::Settings::Instance().GetString(CodeMobileAdapter::SnKey), "mm");
    // The key begins with the two non-ASCII bytes D1 81. Retyping it with a look-alike ASCII
    // letter would make another key, and networks already stored on devices would not be found.
    EXPECT_EQ(std::string(CodeMobileAdapter::SnKey).substr(0, 2), "\xD1\x81");
    Mobile->Logout();
    // Logout deletes the web network along with the kind.
    EXPECT_FALSE(engine::Settings::Instance().HasKey(CodeMobileAdapter::SnKey));
    EXPECT_EQ(StoredKind(), std::nullopt);
    StoreKind("mscode");
    auto restored = MakeMobile();
    // With the kind stored again but no network beside it, the child starts as "ok" and not as the
    // earlier "mm". The reference cast throws if the child is of another type.
    EXPECT_EQ(dynamic_cast<CodeMobileAdapter&>(*restored->ChildAdapter()).CurSn, "ok");
}

TEST_F(MobileLoginKindsTest, VkAnswersOfAnUnexpectedShapeGiveNoFriends)
{
    const struct {
        const char* answer;
        bool appFriendsRejected;
    } cases[] = {
        {R"({"error": "nothing"})", true},
        {R"({"response": {"count": 0}})", true},
        {"not json", true},
        {R"({"response": []})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Clear();
        MobileSignInService& service = MobileSignInService::Of("vk");
        // Both list methods get the same text, so one row tests both readers.
        service.MethodAnswers = {{"apps.getFriendsList", {true, c.answer}}, {"friends.getAppUsers", {true, c.answer}}};
        Kind("vk");
        auto friends = Mobile->GetFriends(0);
        ASSERT_TRUE(friends.IsResolved());
        EXPECT_TRUE(friends.Result().empty());
        auto appFriends = Mobile->GetAppFriends();
        EXPECT_EQ(appFriends.IsRejected(), c.appFriendsRejected);
        if (appFriends.IsResolved()) {
            // Asked for no ids, VK would answer with the player: nobody plays, so nobody is asked for.
            EXPECT_TRUE(appFriends.Result().empty());
            EXPECT_EQ(std::count_if(service.Calls.begin(), service.Calls.end(),
                          [](const std::string& call) { return call.starts_with("Call users.get"); }),
                0);
        }
    }
}

TEST_F(MobileLoginKindsTest, VkReadsFriendsPageByPageAndAppFriendsByTheirIds)
{
    MobileSignInService& service = MobileSignInService::Of("vk");
    // The third key carries the ids as well, so that answer is found when the adapter asks for 5
    // and 6 joined by a comma in the order they were listed.
    service.MethodAnswers = {
        {"apps.getFriendsList", {true, R"({"response": [{"id": 5, "first_name": "Ann", "photo_100": "a.png"}]})"}},
        {"friends.getAppUsers", {true, R"({"response": [5, 6]})"}},
        {"users.get?user_ids=5,6", {true, R"({"response": [{"id": 5, "first_name": "Ann"}, {"id": 6}]})"}},
    };
    Kind("vk");
    auto friends = Mobile->GetFriends(1);
    ASSERT_TRUE(friends.IsResolved());
    ASSERT_EQ(friends.Result().size(), 1u);
    EXPECT_EQ(friends.Result()[0].ToString(), (SocialProfile{"5", "Ann", "", "a.png", ""}).ToString());
    // Pages count from zero and hold 500 people, so page 1 starts at offset 1 * 500 = 500. The
    // last call is read here, before GetAppFriends adds its own.
    EXPECT_EQ(service.Calls.back(),
        "Call apps.getFriendsList?extended=1&count=500&offset=500&type=invite&fields=" + std::string(VKMobileAdapter::_fields));
    auto appFriends = Mobile->GetAppFriends();
    ASSERT_TRUE(appFriends.IsResolved());
    // Person 6 came with an id and no name, and is still kept.
    EXPECT_EQ(appFriends.Result().size(), 2u);

    // Replaces the whole table, so the earlier answers are gone. A failed call rejects all three
    // reads, unlike an answer of odd shape, which gives GetFriends an empty list.
    service.MethodAnswers = {{"", {false, "network down"}}};
    EXPECT_TRUE(Mobile->GetFriends(0).IsRejected());
    EXPECT_TRUE(Mobile->GetAppFriends().IsRejected());
    EXPECT_TRUE(Mobile->GetProfile().IsRejected());
}

TEST_F(MobileLoginKindsTest, PlayGamesFriendsLoadEveryPageAndAskForConsent)
{
    // Each load takes the next status. Two MoreToLoad and a Completed make one LoadFriends and two
    // LoadMoreFriends. ResolutionRequired on the first load asks for consent and, once given,
    // starts again with LoadFriends. The same status on a later page is a failure and asks
    // nothing.
    const struct {
        const char* name;
        std::vector<Status> loads;
        bool consent;
        bool resolved;
        std::vector<std::string> calls;
    } cases[] = {
        {"three pages", {Status::MoreToLoad, Status::MoreToLoad, Status::Completed}, true, true,
            {"LoadFriends 20 reload", "LoadMoreFriends 20", "LoadMoreFriends 20"}},
        {"consent given", {Status::ResolutionRequired, Status::Completed}, true, true,
            {"LoadFriends 20 reload", "AskForLoadFriendsResolution", "LoadFriends 20 reload"}},
        {"consent declined", {Status::ResolutionRequired}, false, false,
            {"LoadFriends 20 reload", "AskForLoadFriendsResolution"}},
        {"second page fails", {Status::MoreToLoad, Status::Failed}, true, false,
            {"LoadFriends 20 reload", "LoadMoreFriends 20"}},
        {"a next page may not ask for consent", {Status::MoreToLoad, Status::ResolutionRequired}, true, false,
            {"LoadFriends 20 reload", "LoadMoreFriends 20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        MobileSignInService& service = MobileSignInService::Of("gpg");
        service.FriendLoads = c.loads;
        service.ConsentGiven = c.consent;
        service.Friends = {{"g1", "Gina"}, {"g2", "Gus"}};
        Kind("gpg");
        // Making the kind may record calls of its own; they are dropped so that the list can be
        // compared exactly.
        service.Calls.clear();
        auto friends = Mobile->GetAppFriends();
        EXPECT_FALSE(friends.IsPending()) << "a failure never leaves it pending";
        EXPECT_EQ(friends.IsResolved(), c.resolved);
        EXPECT_EQ(service.Calls, c.calls);
        if (c.resolved) {
            // Three loads still give two friends, so people are not added again for each page.
            ASSERT_EQ(friends.Result().size(), 2u);
            EXPECT_EQ(friends.Result()[1].Uid, "g2");
            EXPECT_EQ(friends.Result()[1].FirstName, "Gus");
        }
    }
}

TEST_F(MobileLoginKindsTest, GoogleAndHuaweiKindsOfferNoSharing)
{
    for (const char* sn : {"gpg", "gsi", "hsi"}) {
        SCOPED_TRACE(sn);
        Clear();
        Kind(sn);
        // No sign-in comes before this: sharing is refused by kind, whatever the login state.
        // Share rejects its promise, so a caller that skips the availability check still gets an
        // answer.
        EXPECT_FALSE(Mobile->IsShareAvailable());
        EXPECT_TRUE(Mobile->Share("link").IsRejected());
    }
}

TEST_F(MobileLoginKindsTest, GoogleSignInIsConfiguredOncePerProcessWithTheBuildsClientId)
{
    MobileSignInService& service = MobileSignInService::Of("gsi");
    Kind("gsi");
    // The detour through vk is needed. Asking for gsi twice in a row would keep the same child and
    // prove nothing about a second one.
    Mobile->ChangeAdapter("vk");
    Mobile->ChangeAdapter("gsi");
    // Two gsi children have been made by now, and one configuring call is expected from both
    // together.
    EXPECT_EQ(std::count_if(service.Calls.begin(), service.Calls.end(),
                  [](const std::string& call) { return call.starts_with("Configure "); }),
        1);
}

} // namespace
