// The My World adapter (everything through the page's "api") and the games
// portal's adapter (a profile from the page variables and payments only).

#include "game/Platform/Adapter/Implements/WebAdapterFixture.h"

#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Implements/GMRSocialAdapter.h"
#include "Platform/Adapter/Implements/MMSocialAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Drives two adapters against a fake page that records each script call. Actions go out as
// recorded calls and settle when PageCallback delivers the page's confirmation, while friends and
// profile reads are answered through AnswerThroughCallback. The first two tests use the adapter
// that sends everything through "api", with the method name as argument 0 and its parameters as
// argument 1. The last one uses the portal adapter, whose profile needs no page call.
class MMSocialAdapterTest : public test::WebAdapterFixture {};

TEST_F(MMSocialAdapterTest, EveryFriendsPageIsTheWholeListAskedAgain)
{
    // Each "api" call gets this same two-person list whatever it asked for, so differences between
    // the calls show in their recorded arguments and not in the results.
    AnswerThroughCallback("api", [](const std::vector<Value>&) -> Value {
        return Value::array({{{"uid", "1"}, {"first_name", "Ann"}, {"pic", "p1"}}, {{"uid", "2"}}});
    });
    auto adapter = AbstractSocialAdapter::Create<MMSocialAdapter>(Params(Value{{"vid", "77"}}));
    auto first = adapter->GetFriends(0);
    auto third = adapter->GetFriends(3);
    ASSERT_TRUE(first.IsResolved() && third.IsResolved());
    ASSERT_EQ(third.Result().size(), 2u);
    // The page number has no effect on the answer: page 3 starts with the same person as page 0.
    // Code that reads pages until one comes back empty would not stop on this network.
    EXPECT_EQ(third.Result()[0].ToString(), first.Result()[0].ToString());
    EXPECT_EQ(third.Result()[0].ToString(), "1; fn:Ann; ln:; avatar:p1; email:");
    // Two reads make two calls, so the list is not kept between them.
    EXPECT_EQ(ApiCalls("common.friends.getExtended"), 2u);
    EXPECT_EQ(Page.CallsOf("api")[0].Arguments.at(1), "{}");

    ASSERT_TRUE(adapter->GetAppFriends().IsResolved());
    EXPECT_EQ(Page.CallsOf("api").back().Arguments.at(1), "True");
    auto profile = adapter->GetProfile();
    ASSERT_TRUE(profile.IsResolved());
    // The player's own id from "vid" is what gets asked for.
    EXPECT_EQ(Page.CallsOf("api").back().Arguments.at(1), "77");
    // The profile is the first entry of the answered list: 77 was asked for, and the fake's first
    // person is Ann.
    EXPECT_EQ(adapter->GetProfileCached()->FirstName, "Ann");
}

TEST_F(MMSocialAdapterTest, DialogsAreApiCallsConfirmedByThePage)
{
    auto adapter = AbstractSocialAdapter::Create<MMSocialAdapter>(Params(Value{{"commun", "farm"}}));
    EXPECT_EQ(adapter->CommunityURL(), "https://my.mail.ru/community/farm");
    auto payment = adapter->Request(std::make_shared<Payment>("Coins", "d", "12", 5.0f, Value::object()));
    ASSERT_EQ(Page.CallsOf("api").size(), 1u);
    EXPECT_EQ(Page.CallsOf("api")[0].Arguments.at(0), "app.payments.showDialog");
    // The parameters travel as JSON text, so key order and the form of the price (5.0, not 5) are
    // part of the comparison. The description "d" is not sent.
    EXPECT_EQ(Page.CallsOf("api")[0].Arguments.at(1), R"({"service_id":"12","service_name":"Coins","mailiki_price":5.0})");
    // The confirmation comes here as the text "true", not a boolean, and must still count as
    // success.
    PageCallback("onPayment", "true");
    EXPECT_TRUE(payment.IsResolved());

    auto request = adapter->Request(std::make_shared<SocialRequest>("hi", "5", std::nullopt, "http://img", ""));
    EXPECT_EQ(Page.CallsOf("api")[1].Arguments.at(1), R"({"friends":["5"],"text":"hi","img_url":"http://img"})");
    PageCallback("onRequest", {{"sent", 1}});
    ASSERT_TRUE(request.IsResolved());

    auto invite = adapter->Invite("x", std::nullopt);
    // The invite is resolved before the page has confirmed anything; its result says nothing about
    // who was invited.
    ASSERT_TRUE(invite.IsResolved());
    EXPECT_EQ(invite.Result(), Value::array({""}));
    // Both callbacks arrive with no promise waiting for them. They must be harmless and start no
    // new call, so the last "api" call is still the invite.
    PageCallback("onInvite", true);
    PageCallback("onPublish", true);
    EXPECT_EQ(Page.CallsOf("api").back().Arguments.at(0), "app.friends.invite");
}

TEST_F(MMSocialAdapterTest, TheGamesPortalProfileIsBuiltOnceFromThePage)
{
    auto bare = AbstractSocialAdapter::Create<GMRSocialAdapter>(Params(Value{{"viewer_id", "3"}}));
    auto profile = bare->GetProfile();
    ASSERT_TRUE(profile.IsResolved());
    // RUB is the currency when the page names none.
    EXPECT_EQ(profile.Result().Currency, "RUB");
    EXPECT_EQ(profile.Result().FirstName, "");
    EXPECT_EQ(profile.Result().Uid, "3");
    EXPECT_EQ(bare->GetProfile().Result().ToString(), profile.Result().ToString());
    EXPECT_TRUE(bare->GetFriends(0).Result().empty());
    EXPECT_TRUE(bare->GetAppFriends().Result().empty());
    EXPECT_TRUE(bare->Request(std::make_shared<SocialRequest>("m", "1", std::nullopt, "", "")).IsRejected());

    auto full = AbstractSocialAdapter::Create<GMRSocialAdapter>(
        Params(Value{{"login", "ann"}, {"photo", "p"}, {"currency", "EUR"}, {"is_app_user", "1"}}));
    EXPECT_EQ(full->GetProfileCached()->ToString(), "; fn:ann; ln:; avatar:p; email:");
    EXPECT_EQ(full->GetProfileCached()->Currency, "EUR");
    EXPECT_TRUE(full->AppUser());
    auto payment = full->Request(std::make_shared<Payment>("Coins", "d", "12", 5.0f, Value::object()));
    // The order is service id, price, name, which differs from the order of Payment's constructor.
    EXPECT_EQ(Page.CallsOf("payment")[0].Arguments, (std::vector<Value>{"12", 5.0f, "Coins"}));
    // A false confirmation rejects the payment with a fixed text, so callers must handle the
    // rejection and not look for a false result.
    PageCallback("onPayment", false);
    ASSERT_TRUE(payment.IsRejected());
    EXPECT_EQ(engine::DescribeException(payment.Error()), "Payment was not successful");
}

} // namespace
