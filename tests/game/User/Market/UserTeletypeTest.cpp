// The teletype: its "tt" part keeps or replaces the ads, and a refresh is free
// once the timer has run out or with an advert, paid before that, and one at a time.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Ads/AdOptions.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/ServerObjects/Market/ServerTeletype.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/Market/UserTeletype.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Checks how the teletype takes its parts and when a refresh is free, paid or turned down, with
// the clock held at one moment. Parts are applied directly to set the timer and the ads, while a
// refresh sends a request to the scripted server and finishes once the answer arrives. The answer
// passes through the same user records as other updates, so it can move the timer or the item
// counts that decide the next refresh. For that reason the steps inside a test depend on their
// order.
class UserTeletypeTest : public QueryManagerFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr std::int64_t NOW = 1'700'000'000;

    UserTeletypeTest()
    {
        // With the time fixed, the seconds left are the "tm" stamp minus 1700000000, so 1700000030
        // reads as 30.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({
            {"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "10": {"id": 10, "#id": "Jam"}}})"},
            {"tt.json", R"({"ttprice": {"id": 2, "cnt": 4}, "tttime": 3600})"},
        }));
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
    }

    ~UserTeletypeTest() override
    {
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    static UserTeletype& Teletype() { return *Game::User->Teletype; }

    // The parsed record is local and is passed by pointer for the length of the update only. A
    // text that does not parse ends this helper, not the calling test.
    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerTeletype>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Teletype().Update(&*record);
    }

    engine::json::Value Sent(std::size_t index) const { return SentJson(_server.Requests().at(index)); }

    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
};

TEST_F(UserTeletypeTest, AdsAreReplacedOnlyByAPartThatListsThem)
{
    // Each ad names its seller by a user record. The first seller is then found in the shared user
    // cache by uid, and the ad is found again from that cached user.
    Apply(R"({"tm": 1700000030, "ads": [{"it": {"id": 10, "cnt": 3, "rcnt": 12}, "user": {"info": {"uid": "s1", "fn": "Ann"}}},
        {"it": {"id": 10, "cnt": 1, "rcnt": 4}, "user": {"info": {"uid": "s2"}}}]})");
    ASSERT_EQ(Teletype().Ads.size(), 2U);
    EXPECT_EQ(Teletype().RefreshTimeLeft(), 30);
    EXPECT_EQ(MapObjectFeatures::Instance().RefreshTimeLeft(), 30);
    const std::shared_ptr<UserData> seller = Game::AllUsers->GetByUid("s1");
    ASSERT_NE(seller, nullptr) << "sellers are cached";
    EXPECT_EQ(seller->FirstName(), "Ann");
    ASSERT_NE(Teletype().GetAdByUser(*seller), nullptr);
    EXPECT_EQ(Teletype().GetAdByUser(*seller)->SellItem->Price, 12);
    EXPECT_EQ(Teletype().GetAdByUser(*Game::User), nullptr);

    Apply(R"({"tm": 1700000090})");
    EXPECT_EQ(Teletype().Ads.size(), 2U) << "a part with the time alone keeps the ads";
    EXPECT_EQ(Teletype().RefreshTimeLeft(), 90);

    // An empty list is still a list, so it clears the ads, unlike the part before it, which had no
    // "ads" key.
    Apply(R"({"ads": []})");
    EXPECT_TRUE(Teletype().Ads.empty());
}

TEST_F(UserTeletypeTest, ARefreshBeforeTheTimerIsPaidUnlessAnAdvertWasWatched)
{
    // The timer has 600 seconds to run and no crystals are held, so the price of 4 cannot be met
    // and no request leaves.
    Apply(R"({"tm": 1700000600})");
    EXPECT_TRUE(Teletype().Refresh(nullptr).IsRejected()) << "short of the price";
    EXPECT_EQ(_server.Count(), 0U);

    const AdOptions watched = AdOptions::Of(14, std::nullopt);
    // The answer puts the timer 3600 seconds ahead. That also prepares the next step, where a
    // refresh without an advert has to be paid.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "tt": {"tm": 1700003600, "ads": []}}}})"});
    engine::Promise<void> byAdvert = Teletype().Refresh(&watched);
    ASSERT_TRUE(RunUntil([&] { return byAdvert.IsResolved(); }));
    EXPECT_EQ(Teletype().RefreshTimeLeft(), 3600) << "the answer is applied";

    const std::map<int, int> price{{CRYSTALS, 4}};
    Game::User->Items->Update(&price, 1);
    // The answer brings the crystals down to 0 and has no "tt" part, so the timer still runs
    // afterwards.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "items": {"2": 0}}}})"});
    engine::Promise<void> paid = Teletype().Refresh(nullptr);
    ASSERT_TRUE(RunUntil([&] { return paid.IsResolved(); }));

    // A stamp equal to the current time counts as run out. With no crystals left, the next refresh
    // can only go through as a free one.
    Apply(R"({"tm": 1700000000})");
    _server.Push({200, R"({})"});
    engine::Promise<void> free = Teletype().Refresh(nullptr);
    ASSERT_TRUE(RunUntil([&] { return free.IsResolved(); }));

    // The refusal at the start sent nothing, so the three requests stand in the order advert,
    // paid, free.
    ASSERT_EQ(_server.Requests().size(), 3U);
    EXPECT_EQ(Sent(0)["action"], "teletypeup");
    EXPECT_FALSE(Sent(0).contains("buy")) << "an advert refresh is not bought";
    EXPECT_EQ(Sent(0)["adp_id"], 14);
    EXPECT_EQ(Sent(1)["buy"], 1);
    EXPECT_FALSE(Sent(2).contains("buy")) << "the timer has run out";
}

TEST_F(UserTeletypeTest, OneRefreshAtATimeAndAFailedOneLetsTheNextGo)
{
    // While the queue is locked the request cannot be sent and the promise is rejected at once.
    // The refreshing flag must fall back as well, or each later refresh would be turned down as a
    // second one.
    Manager().LockNewRequestsQueue();
    EXPECT_TRUE(Teletype().Refresh(nullptr).IsRejected()) << "the request could not leave";
    EXPECT_FALSE(Teletype().IsRefreshing());
    Manager().UnlockNewRequestsQueue();

    // No timer was ever set here, so the refresh is free, and even an empty answer completes it.
    _server.Push({200, R"({})"});
    engine::Promise<void> first = Teletype().Refresh(nullptr);
    EXPECT_TRUE(Teletype().Refresh(nullptr).IsRejected()) << "the first waits for its answer";
    ASSERT_TRUE(RunUntil([&] { return first.IsResolved(); }));
    EXPECT_FALSE(Teletype().IsRefreshing());
    // Neither the call made under the lock nor the one made during the wait reached the server.
    EXPECT_EQ(_server.Count(), 1U);
}

} // namespace
