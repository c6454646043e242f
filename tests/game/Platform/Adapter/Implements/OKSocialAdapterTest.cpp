// The OK adapter: signed REST calls for friends and profiles against a fake
// REST interface, its dialogs and adverts through the page's script, and the
// wall-post parameters.

#include "game/Platform/Adapter/Implements/WebAdapterFixture.h"
#include "game/Platform/Adapter/Network/FakeOkRestServer.h"
#include "support/RunUntil.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/Implements/OKSocialAdapter.h"

#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Tests an adapter with two ways out: REST calls, which reach a local fake server over real HTTP,
// and page script calls, which the fake page records. Make fills in the session variables that
// point the adapter at the server. REST promises need Settled, which turns the network and the
// frames until an answer arrives. Page dialogs settle when PageCallback delivers the matching
// confirmation, without any REST traffic.
class OKSocialAdapterTest : public test::WebAdapterFixture {
protected:
    OKSocialAdapterTest()
    {
        // The transport is shared by all network managers and the lambda holds this fixture's
        // address, so it must be removed again before _http goes away.
        AbstractAdapterNetworkManager::SetSharedTransport(
            [this](engine::HttpRequest request) { return _http.Send(std::move(request)); });
    }
    // The body runs before the members are destroyed, so no manager is left with a transport that
    // uses a dead _http.
    ~OKSocialAdapterTest() override { AbstractAdapterNetworkManager::SetSharedTransport({}); }

    // Takes the variables by value because it adds to them. The five names set here overwrite a
    // caller's own values for them.
    std::shared_ptr<OKSocialAdapter> Make(Value vars = Value::object())
    {
        vars["api_server"] = Server.BaseUrl();
        vars["application_key"] = "app1";
        vars["session_key"] = "sess";
        // Must equal the secret given to Server below; with another one the server would count
        // each signature as bad.
        vars["session_secret_key"] = "s3cret";
        vars["logged_user_id"] = "9";
        return AbstractSocialAdapter::Create<OKSocialAdapter>(Params(vars));
    }

    template <class T>
    ::testing::AssertionResult Settled(const engine::Promise<T>& promise)
    {
        // True for a rejected promise as well, so tests check IsResolved or IsRejected afterwards.
        // Each turn polls the network and steps a frame, and after ten seconds without an answer
        // the wait fails.
        return test::RunUntil([&] { return !promise.IsPending(); },
            [this] {
                _http.Poll();
                Frame();
            },
            std::chrono::seconds(10), "the REST answer");
    }

    static std::vector<std::string> UidsOf(const std::vector<SocialProfile>& profiles)
    {
        std::vector<std::string> uids;
        for (const SocialProfile& profile : profiles) {
            uids.push_back(profile.Uid);
        }
        return uids;
    }

    // Declared before _http and so destroyed after it: the client is gone before the server it
    // talks to.
    test::FakeOkRestServer Server{"s3cret"};

private:
    engine::Http _http;
};

TEST_F(OKSocialAdapterTest, FriendsComeFromSignedAndNumberedRestCalls)
{
    // The three parts are the friend ids, the answer for app users and the pictures by id. Person
    // 1 alone has a picture, so person 2 shows the fallback.
    Server.SetTable({{"1", "2", "3"}, Value::object(), {{"1", "http://pics.test/1.png"}}});
    auto adapter = Make(Value{{"default_photo_50", "http://pics.test/none.png"}});
    auto friends = adapter->GetFriends(0);
    ASSERT_TRUE(Settled(friends));
    ASSERT_TRUE(friends.IsResolved()) << engine::DescribeException(friends.Error());
    EXPECT_EQ(UidsOf(friends.Result()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(friends.Result()[0].Avatar, "http://pics.test/1.png");
    EXPECT_EQ(friends.Result()[1].Avatar, "http://pics.test/none.png") << "no pic_1: the page's default picture";
    EXPECT_EQ(Server.BadSignatures(), 0);
    // Two calls, numbered from 1: one for the ids, one for the details of all three people
    // together.
    EXPECT_EQ(Server.CallIds(), (std::vector<std::string>{"1", "2"}));
    const auto info = Server.CallsOf("users/getInfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].at("emptyPictures"), "True") << "sent and signed as the text True";
    EXPECT_EQ(info[0].at("uids"), "1,2,3");
    EXPECT_EQ(info[0].at("format"), "JSON");
    EXPECT_EQ(info[0].at("application_key"), "app1");
    EXPECT_EQ(info[0].at("session_key"), "sess");
    const auto requests = Log.Texts(engine::LogLevel::Info);
    // The key must show as masked, not merely be absent, which proves that the request line was
    // logged at all.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
        [](const std::string& line) { return line.find("session_key=***") != std::string::npos; }));
    for (const std::string& line : requests) {
        EXPECT_EQ(line.find("session_key=sess"), std::string::npos) << "the session key stays out of the log";
    }

    // Three ids fit on page 0, so page 1 has nobody to ask about. The promise is checked without
    // Settled because no request is sent.
    auto past = adapter->GetFriends(1);
    ASSERT_TRUE(past.IsResolved()) << "a page past the end is empty, no error";
    EXPECT_TRUE(past.Result().empty());
    EXPECT_EQ(Server.Count(), 2u) << "the uids are fetched once";
}

TEST_F(OKSocialAdapterTest, AppFriendsWithoutUidsResolveEmptyAndAreAskedAgain)
{
    auto adapter = Make();
    auto none = adapter->GetAppFriends();
    ASSERT_TRUE(Settled(none));
    ASSERT_TRUE(none.IsResolved());
    EXPECT_TRUE(none.Result().empty());
    // Having no ids is logged as a debug line and not treated as an error.
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[OKSocialAdapter] GetAppFriends No uids");

    // The ids arrive here inside an object under "uids", unlike the plain list used for friends.
    Server.SetTable({{}, Value{{"uids", {"4", "5"}}}, {}});
    auto some = adapter->GetAppFriends();
    ASSERT_TRUE(Settled(some));
    ASSERT_TRUE(some.IsResolved());
    EXPECT_EQ(UidsOf(some.Result()), (std::vector<std::string>{"4", "5"}));
    // The empty first answer was not remembered. If it were, a friend who joins during the session
    // would not show up.
    EXPECT_EQ(Server.CallsOf("friends/getAppUsers").size(), 2u);

    auto profile = adapter->GetProfile();
    ASSERT_TRUE(Settled(profile));
    ASSERT_TRUE(profile.IsResolved());
    // The fake names people after their ids: the player is 9, from logged_user_id, so the name is
    // F9.
    EXPECT_EQ(profile.Result().FirstName, "F9");
    EXPECT_EQ(adapter->GetProfileCached()->Uid, "9");
}

TEST_F(OKSocialAdapterTest, AFailedOrWrongRestAnswerSettlesEveryCall)
{
    auto adapter = Make();
    // Four failures cover the first send and its three repeats. With three queued, the last repeat
    // would reach the normal table and succeed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Server.Push({500, "down", false, 0});
    }
    auto friends = adapter->GetFriends(0);
    ASSERT_TRUE(Settled(friends));
    EXPECT_TRUE(friends.IsRejected());
    EXPECT_EQ(Server.Count(), 4u) << "sent once and again three times";

    // A single empty answer is enough to reject, while the status 500 above had to come four
    // times.
    Server.Push({200, "", false, 0});
    auto appFriends = adapter->GetAppFriends();
    ASSERT_TRUE(Settled(appFriends));
    EXPECT_TRUE(appFriends.IsRejected()) << "an empty answer";

    Server.SetTable({{"1"}, Value::object(), {}});
    // Pushed answers are used ahead of the table, so the profile call gets this object where a
    // list is expected.
    Server.Push({200, R"({"error_code":100})", false, 0});
    auto profile = adapter->GetProfile();
    ASSERT_TRUE(Settled(profile));
    ASSERT_TRUE(profile.IsResolved()) << "an answer that is no list gives an empty profile";
    EXPECT_EQ(profile.Result().Uid, "");
    // The empty profile is handed to the caller but not cached, so code that reads the cache must
    // still expect none after a resolved GetProfile.
    EXPECT_FALSE(adapter->GetProfileCached());
}

TEST_F(OKSocialAdapterTest, DialogsGoThroughThePagesScriptAndItsConfirmations)
{
    auto adapter = Make();
    auto request = adapter->Request(std::make_shared<SocialRequest>("come", "1,2,3", std::nullopt, "", ""));
    ASSERT_EQ(Page.CallsOf("FAPI.UI.showNotification").size(), 1u);
    // The ids come in as "1,2,3" and leave as "1;2;3", the separator this dialog is given.
    EXPECT_EQ(Page.CallsOf("FAPI.UI.showNotification")[0].Arguments, (std::vector<Value>{"come", "", "1;2;3"}));
    PageCallback("confirmRequest", "sent");
    ASSERT_TRUE(request.IsResolved());
    // Whatever the page confirms with becomes the result of the request.
    EXPECT_EQ(request.Result(), Value("sent"));

    auto payment = adapter->Request(std::make_shared<Payment>("Coins", "100 coins", "12", 5.0f, Value::object()));
    // Arguments are matched by position, so the two nulls must stay to keep "ok" and "true" in
    // seventh and eighth place.
    EXPECT_EQ(Page.CallsOf("FAPI.UI.showPayment")[0].Arguments,
        (std::vector<Value>{"Coins", "100 coins", "12", 5.0f, nullptr, nullptr, "ok", "true"}));
    PageCallback("confirmPayment", true);
    EXPECT_TRUE(payment.IsResolved());
    EXPECT_TRUE(adapter->Request(std::make_shared<Subscription>("n", "d", "1", 1.0f, Value::object())).IsRejected())
        << "no subscriptions on this network";

    auto advert = adapter->Request(std::make_shared<Advertising>("showMidroll", Value::object()));
    EXPECT_EQ(Page.CallsOf("FAPI.invokeUIMethod")[0].Arguments, (std::vector<Value>{"showMidroll"}));
    // Having no advert is an answer and not a failure: the promise resolves with false, and the
    // reason from "data" goes to the log.
    PageCallback("confirmMidroll", {{"isExist", false}, {"data", "no ads"}});
    ASSERT_TRUE(advert.IsResolved());
    EXPECT_EQ(advert.Result(), Value(false));
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[OKSocialAdapter] ads is absent with err: no ads");

    auto invite = adapter->Invite("join", std::nullopt);
    EXPECT_EQ(Page.CallsOf("FAPI.UI.showInvite")[0].Arguments, (std::vector<Value>{"join", "", ""}));
    PageCallback("confirmInvite", "done");
    ASSERT_TRUE(invite.IsResolved());
    // Neither callback has a request waiting. The first must not publish, and the second is
    // written to the log.
    PageCallback("confirmStreamPublish", R"({"post":1})");
    PageCallback("onFapiCallback", {{"result", "ok"}});
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), R"([OKSocialAdapter] apiCallback {"result":"ok"})");
    EXPECT_EQ(Server.Count(), 0u) << "no wall post is pending, so nothing is published";
}

TEST_F(OKSocialAdapterTest, TheWallParametersComeFromTheCustomArguments)
{
    // In memory the separator is a backslash followed by "&", since the doubled backslash is C++
    // escaping. The text splits into gift=5 and from=ann.
    EXPECT_EQ(Make(Value{{"custom_args", "gift=5\\&from=ann"}})->WallParams(), (Value{{"gift", "5"}, {"from", "ann"}}));
    // A text without "=" gives an empty object and not a key without a value.
    EXPECT_EQ(Make(Value{{"custom_args", "gift"}})->WallParams(), Value::object());
    EXPECT_EQ(Make(Value{{"wp", "a=1"}})->WallParams(), Value::object()) << "wp is only logged";
    // This network names its variables differently from the local adapter: "authorized" stands for
    // is_app_user and "referer" for request_key.
    auto ids = Make(Value{{"authorized", "1"}, {"commun", "55"}, {"referer", "friend"}});
    EXPECT_TRUE(ids->AppUser());
    EXPECT_EQ(ids->CommunityURL(), "https://ok.ru/group/55");
    EXPECT_EQ(ids->FlashVarsReferrer(), "friend");
    // With no separate game id given, the id falls back to logged_user_id, which Make sets to 9.
    EXPECT_EQ(ids->VtroUid(), "9");
}

} // namespace
