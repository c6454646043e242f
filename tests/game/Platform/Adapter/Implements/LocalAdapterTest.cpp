// The developer's local adapter: signed in at once, its ids and profile from
// the page variables, the wall-post parameters, and actions answered at once.

#include "game/Platform/Adapter/AdapterFixture.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/AdvertisingPreroll.h"
#include "Platform/Adapter/Actions/FBViralGraph.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Value = engine::json::Value;

// Checks an adapter that answers from the page variables it is given, with no page or server
// behind it. Each test builds one through Local from a JSON object and reads its wall parameters,
// ids, profile or action answers. Promises are inspected straight after the call with no frame
// stepped between, so an answer moved to a later frame fails here. Missing variables are tried
// beside present ones to pin the defaults.
class LocalAdapterTest : public test::AdapterFixture {
protected:
    std::shared_ptr<LocalAdapter> Local(const Value& vars)
    {
        return AbstractSocialAdapter::Create<LocalAdapter>(Params(vars));
    }
};

TEST_F(LocalAdapterTest, TheWallParametersAreTheNameAndValuePairsOrNothing)
{
    struct Case {
        Value Vars;
        Value Expected;
        std::string Logged;
    };
    // The text is cut at "_" into pairs and each pair at "=". One piece without "=" discards the
    // whole result: "gift=12_broken_from=ann" gives an empty object, not the two good pairs. A
    // repeated key keeps its last value, and a number in place of text gives no pairs.
    const Case cases[] = {
        {{{"wp", "gift=12_from=ann"}}, {{"gift", "12"}, {"from", "ann"}}, "gift=12_from=ann"},
        {{{"wp", "gift=12_broken_from=ann"}}, Value::object(), "gift=12_broken_from=ann"},
        {{{"wp", "gift=1_gift=2"}}, {{"gift", "2"}}, "gift=1_gift=2"},
        {{{"wp", 5}}, Value::object(), "5"},
        {Value::object(), Value::object(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Local(c.Vars)->WallParams(), c.Expected) << c.Vars;
        // This reads the newest debug line, so WallParams must run first and log nothing after it.
        // The raw value is logged even when no pairs come out of it.
        EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[LocalAdapter] flashVars.wp = " + c.Logged);
    }
}

TEST_F(LocalAdapterTest, TheIdsAndTheProfileComeFromThePageVariables)
{
    auto full = Local({{"viewer_id", "23"}, {"auth_key", "k"}, {"photo", "http://pics.test/23.png"}, {"currency", "EUR"},
        {"commun", "club7"}, {"is_app_user", "1"}, {"request_key", "invite_5"}});
    EXPECT_TRUE(full->IsLoggedIn().Value());
    EXPECT_EQ(full->SN(), "local");
    EXPECT_EQ(full->Uid(), "23");
    EXPECT_EQ(full->VtroUid(), "23") << "the game server's id falls back to the network's";
    EXPECT_EQ(full->VtroAuthKey(), "k");
    EXPECT_TRUE(full->AppUser());
    EXPECT_EQ(full->CommunityURL(), "https://vk.com/club7");
    EXPECT_EQ(full->FlashVarsReferrer(), "invite_5");
    auto profile = full->GetProfile();
    ASSERT_TRUE(profile.IsResolved());
    // ToString leaves the currency out, so it needs its own check below.
    EXPECT_EQ(profile.Result().ToString(), "23; fn:23; ln:; avatar:http://pics.test/23.png; email:");
    EXPECT_EQ(profile.Result().Currency, "EUR");
    EXPECT_EQ(full->GetProfileCached()->Uid, "23");

    auto bare = Local({{"is_app_user", "0"}});
    EXPECT_EQ(bare->Uid(), "");
    // GetProfile was not called on this adapter, so the cached profile must be there without it.
    EXPECT_EQ(bare->GetProfileCached()->ToString(), "; fn:; ln:; avatar:; email:");
    EXPECT_EQ(bare->GetProfileCached()->Currency, "USD");
    EXPECT_FALSE(bare->AppUser());
    EXPECT_EQ(bare->CommunityURL(), "");
    EXPECT_EQ(bare->FlashVarsReferrer(), "");
    // A missing is_app_user counts the same as "0".
    EXPECT_FALSE(Local(Value::object())->AppUser());
}

TEST_F(LocalAdapterTest, EveryActionItTakesIsAnsweredAtOnce)
{
    auto adapter = Local({{"viewer_id", "23"}});
    struct Case {
        const char* Name;
        std::shared_ptr<ISocialAction> Action;
        Value Answer;
    };
    // The two purchase actions answer with a null value, the other three with true, so a caller
    // can't use the answer's truth to tell whether a purchase went through.
    const Case cases[] = {
        {"payment", std::make_shared<Payment>("n", "d", "4", 0.99f, Value::object()), Value()},
        {"subscription", std::make_shared<Subscription>("n", "d", "4", 0.99f, Value::object()), Value()},
        {"request", std::make_shared<SocialRequest>("m", "1", std::nullopt, "", ""), true},
        {"advert", std::make_shared<Advertising>(std::string(Advertising::PREPARE), Value::object()), true},
        {"preroll", std::make_shared<AdvertisingPreroll>(Value::object()), true},
    };
    for (const Case& c : cases) {
        auto answer = adapter->Request(c.Action);
        ASSERT_TRUE(answer.IsResolved()) << c.Name;
        EXPECT_EQ(answer.Result(), c.Answer) << c.Name;
    }
    // An action outside the table is rejected, not left pending.
    EXPECT_TRUE(adapter->Request(std::make_shared<FBViralGraph>("a", "o", 1, std::nullopt, "m")).IsRejected());
    auto invite = adapter->Invite("come", std::nullopt);
    ASSERT_TRUE(invite.IsResolved());
    // The answer is an array with one element, so code that counts the invited sees one and not
    // zero.
    EXPECT_EQ(invite.Result(), Value::array({""}));
    EXPECT_TRUE(adapter->GetFriends(0).Result().empty());
    EXPECT_TRUE(adapter->GetAppFriends().Result().empty());
}

} // namespace
