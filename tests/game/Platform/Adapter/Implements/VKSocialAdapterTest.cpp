// The VK adapter: API calls through the page and their answers, friends
// fetched once and paged, pictures for users without a photo, the wall-post
// parameters and the adverts.

#include "game/Platform/Adapter/Implements/WebAdapterFixture.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/AdvertisingPreroll.h"
#include "Platform/Adapter/Implements/VKSocialAdapter.h"
#include "Utils/Utils.h"

#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Reduces profiles to their ids in the given order, so one comparison checks both which users came
// back and how they are sorted.
std::vector<std::string> UidsOf(const std::vector<SocialProfile>& profiles)
{
    std::vector<std::string> uids;
    for (const SocialProfile& profile : profiles) {
        uids.push_back(profile.Uid);
    }
    return uids;
}

std::vector<std::string> Numbers(int first, int last)
{
    std::vector<std::string> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.push_back(std::to_string(n));
    }
    return numbers;
}

class VKSocialAdapterTest : public test::WebAdapterFixture {
protected:
    // A page whose API knows `friends`; every user's photo is `photo`.
    void ServeFriends(std::vector<std::string> friends, std::string photo = "http://pics.test/u.png")
    {
        // The responder holds its own copies of friends and photo, because it runs on later page
        // calls, after ServeFriends has returned. It knows two answers: the friend list for
        // "friends.get", and user records for any other method, which must therefore carry
        // user_ids.
        AnswerThroughCallback("api", [friends, photo](const std::vector<Value>& arguments) -> Value {
            const std::string method = arguments.at(0).get<std::string>();
            // The second argument is JSON text, not an object, so it has to be parsed before a
            // parameter can be read.
            const Value params = *engine::json::Parse(arguments.at(1).get<std::string>());
            if (method == "friends.get") {
                return {{"response", {{"items", friends}}}};
            }
            Value users = Value::array();
            const std::string uids = params.at("user_ids").get<std::string>();
            // One user is built per requested id, in the order asked: "51,52" gives F51 and then
            // F52. That lets the paging test compare ids by position.
            for (std::string_view uid : Utils::Split(uids, ',')) {
                users.push_back({{"id", std::string(uid)}, {"first_name", "F" + std::string(uid)},
                    {"photo_rec", photo}, {"photo_medium_rec", photo}});
            }
            return {{"response", users}};
        });
    }

    std::shared_ptr<VKSocialAdapter> Make(const Value& vars = Value{{"viewer_id", "7"}})
    {
        return AbstractSocialAdapter::Create<VKSocialAdapter>(Params(vars));
    }
};

TEST_F(VKSocialAdapterTest, FriendsAreFetchedOnceAndPagedByFifty)
{
    // 120 friends make two full pages and a last one of 20, so the short page is covered too.
    ServeFriends(Numbers(1, 120));
    auto adapter = Make();
    struct Case {
        int Page;
        std::vector<std::string> Uids;
    };
    for (const Case& c : {Case{0, Numbers(1, 50)}, Case{1, Numbers(51, 100)}, Case{2, Numbers(101, 120)}}) {
        auto page = adapter->GetFriends(c.Page);
        ASSERT_TRUE(page.IsResolved()) << c.Page;
        EXPECT_EQ(UidsOf(page.Result()), c.Uids) << c.Page;
    }
    // Page 3 would start at friend 150 of 120. It is rejected, not answered with an empty list.
    auto past = adapter->GetFriends(3);
    ASSERT_TRUE(past.IsRejected());
    EXPECT_EQ(engine::DescribeException(past.Error()), "Wrong page");
    // Four GetFriends calls, the rejected one included, share a single friend list request.
    EXPECT_EQ(ApiCalls("friends.get"), 1u);
    EXPECT_EQ(Page.CallsOf("api").front().Arguments.at(1), R"({"user_id":"7"})");

    // The new answer applies to adapters made from here on; the first adapter keeps the list it
    // has already fetched.
    ServeFriends({});
    auto lonely = Make();
    auto first = lonely->GetFriends(0);
    ASSERT_TRUE(first.IsResolved());
    EXPECT_TRUE(first.Result().empty());
    // Without friends only page 0 is valid: it resolves to an empty list, while page 1 is past the
    // end.
    EXPECT_TRUE(lonely->GetFriends(1).IsRejected());
    // ApiCalls counts over the whole test, so the 3 are the first adapter's three filled pages.
    // Neither the page past the end nor the empty list added one.
    EXPECT_EQ(ApiCalls("getProfiles"), 3u) << "no profiles are asked for an empty page";
}

TEST_F(VKSocialAdapterTest, UsersWithoutAPhotoGetThePagesDefaultPictures)
{
    const Value defaults{{"viewer_id", "7"}, {"default_photo_50", "d50"}, {"default_photo_100", "d100"},
        {"default_photo_200", "d200"}};
    struct Case {
        const char* Photo;
        Value Vars;
        std::string Avatar;
    };
    // The picture's name decides: camera_ and deactivated_ pictures give way to default_photo_100,
    // not to the 50 or 200 size. Without that variable the user's own address stays, and an
    // ordinary photo such as me.png stays even when defaults exist.
    const Case cases[] = {
        {"http://pics.test/camera_50.png", defaults, "d100"},
        {"http://pics.test/deactivated_50.png", defaults, "d100"},
        {"http://pics.test/deactivated_50.png", Value{{"viewer_id", "7"}}, "http://pics.test/deactivated_50.png"},
        {"http://pics.test/me.png", defaults, "http://pics.test/me.png"},
    };
    for (const Case& c : cases) {
        ServeFriends({"3"}, c.Photo);
        // Each case needs a new adapter, since one that has fetched its friends would not ask the
        // page again.
        auto friends = Make(c.Vars)->GetFriends(0);
        ASSERT_TRUE(friends.IsResolved()) << c.Photo;
        ASSERT_EQ(friends.Result().size(), 1u);
        EXPECT_EQ(friends.Result()[0].Avatar, c.Avatar) << c.Photo;
        EXPECT_EQ(friends.Result()[0].FirstName, "F3");
    }
}

TEST_F(VKSocialAdapterTest, AnAnswerSettlesItsCallOnceAndABadShapeRejects)
{
    // No answer is set up for "api" here, so calls stay open until the test delivers apiCallback
    // itself. Ids count from 0 in call order: the friend list waits on 0 and the profile on 1.
    auto adapter = Make();
    auto friends = adapter->GetFriends(0);
    auto profile = adapter->GetProfile();
    ASSERT_EQ(Page.CallsOf("api").size(), 2u);
    // Call 1 is answered while call 0 is still open, so answers are matched by id and not by
    // arrival.
    PageCallback("apiCallback", {{"id", 1}, {"data", {{"response", {{{"id", 7}, {"first_name", "Ann"}}}}}}});
    ASSERT_TRUE(profile.IsResolved());
    EXPECT_EQ(profile.Result().FirstName, "Ann");
    EXPECT_EQ(adapter->GetProfileCached()->Uid, "7");
    // The same id arrives with another user. Were it accepted, Bob would replace Ann in the cached
    // profile.
    PageCallback("apiCallback", {{"id", 1}, {"data", {{"response", {{{"id", 8}, {"first_name", "Bob"}}}}}}});
    EXPECT_EQ(adapter->GetProfileCached()->FirstName, "Ann") << "an answered id is not answered again";

    // Data without a "response" member rejects the call; the page's own "denied" does not appear
    // in the message.
    PageCallback("apiCallback", {{"id", 0}, {"data", {{"error", "denied"}}}});
    ASSERT_TRUE(friends.IsRejected());
    EXPECT_EQ(engine::DescribeException(friends.Error()), "response is null");
    auto appFriends = adapter->GetAppFriends();
    // The third call has id 2. An answer with no "data" at all gets its own message and also a
    // debug line naming the id.
    PageCallback("apiCallback", {{"id", 2}});
    ASSERT_TRUE(appFriends.IsRejected());
    EXPECT_EQ(engine::DescribeException(appFriends.Error()), "data is null");
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[VKSocialAdapter] apiCallback 2 is null");
}

TEST_F(VKSocialAdapterTest, TheWallParametersAreTheNameAndValuePairsOfWp)
{
    EXPECT_EQ(Make(Value{{"wp", "a=1_b=2"}})->WallParams(), (Value{{"a", "1"}, {"b", "2"}}));
    // One piece without an equals sign empties the whole result: "a=1_b" gives no parameters, not
    // just a=1.
    EXPECT_EQ(Make(Value{{"wp", "a=1_b"}})->WallParams(), Value::object());
    EXPECT_EQ(Make()->WallParams(), Value::object());
    // Here viewer_id is a number, as opposed to the text used by Make's default, and Uid still
    // returns it as text.
    auto ids = Make(Value{{"viewer_id", 7}, {"is_app_user", "1"}, {"commun", "club5"}, {"request_key", "r1"}});
    EXPECT_EQ(ids->Uid(), "7");
    EXPECT_TRUE(ids->AppUser());
    EXPECT_EQ(ids->CommunityURL(), "https://vk.com/club5");
    EXPECT_EQ(ids->FlashVarsReferrer(), "r1");
    // Without "commun" the address is empty, not the bare site address.
    EXPECT_EQ(Make()->CommunityURL(), "");
}

TEST_F(VKSocialAdapterTest, TheAdvertsAreAnsweredByThePagesStates)
{
    auto adapter = Make();
    // Both requests reach the page, yet the single ready state below settles the two of them.
    auto first = adapter->Request(std::make_shared<Advertising>("prepareMidroll", Value::object()));
    auto second = adapter->Request(std::make_shared<Advertising>("prepareMidroll", Value::object()));
    EXPECT_EQ(Page.CallsOf("invokeAd").size(), 2u);
    PageCallback("onMidrollReadyState", {{"available", true}, {"data", "ok"}});
    ASSERT_TRUE(first.IsResolved() && second.IsResolved());
    EXPECT_EQ(second.Result(), Value(true));
    // The boolean is logged as "True" with a capital letter, so the expected text depends on that
    // spelling.
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[VKSocialAdapter] Adv is True with data: ok");

    auto unrewarded = adapter->Request(std::make_shared<Advertising>("showMidroll", Value::object()));
    // An advert that finished without a reward counts as a failure, and the page's data becomes
    // part of the error text.
    PageCallback("onMidrollCompleteState", {{"rewarded", false}, {"data", "skipped"}});
    ASSERT_TRUE(unrewarded.IsRejected());
    EXPECT_EQ(engine::DescribeException(unrewarded.Error()), "Adv error: skipped");

    // The preroll has its own page function and its own completion callback, separate from the
    // midroll's.
    auto preroll = adapter->Request(std::make_shared<AdvertisingPreroll>(Value::object()));
    EXPECT_EQ(Page.CallsOf("invokePreroll").size(), 1u);
    PageCallback("onPrerollCompleteState", {{"completed", true}});
    ASSERT_TRUE(preroll.IsResolved());
}

} // namespace
