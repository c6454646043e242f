// The newspaper: each part of the server's newspaper replaces its field and
// absent parts keep theirs; asking for the paper and bidding in its auction go
// out alone with input locked and resolve once the answer is applied.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/Locker.h"
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaper.h"
#include "User/Newspaper/UserNewspaper.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Passes whole and partial newspapers to the player's newspaper and sends its two queries through
// the test server. Some tests hand a parsed section straight to Update and read the fields; the
// query tests queue an answer, call the method and run the loop until the handler on its result
// has seen the new state. This text fills the article, the leaders and the auction, so a shorter
// section applied after it shows what is kept. The fixture counts the update event across both
// routes.
constexpr const char* FULL = R"({
    "new": {"text": "Rain at last", "title": "Weather", "time": 1700, "img": "rain.png"},
    "community_leader": {"cmmnt": {"id": 5}, "score": 90, "text": "best"},
    "user_leader": {"user": {"uid": "u7"}, "score": 40, "text": "top"},
    "community_old_leaders": {"3": {"score": 80}, "1": {"score": 70}},
    "user_old_leaders": {"2": {"score": 30}},
    "auction": {"etm": 5000000000, "cost": 150, "uid": "u9", "text": "ad_key"}})";

// A parse failure is recorded with its text, but the test goes on with an empty newspaper: gtest's
// fatal assertions cannot be used in a function that returns a value.
ServerNewspaper Paper(const char* text)
{
    auto paper = engine::json::FromText<ServerNewspaper>(text);
    EXPECT_TRUE(paper.has_value()) << text;
    return paper.value_or(ServerNewspaper{});
}

class UserNewspaperTest : public QueryManagerFixture {
protected:
    UserNewspaperTest()
    {
        _updated = _newspaper->onUpdate.Subscribe([this] { ++_updates; });
        // Server answers are applied to the user's newspaper, so it has to be this object for the
        // query tests to see them.
        Game::User->Newspaper = _newspaper;
    }
    // The handler captures this, so it is removed while the newspaper and the counter still exist.
    ~UserNewspaperTest() override { _updated.Dispose(); }

    std::shared_ptr<UserNewspaper> _newspaper = std::make_shared<UserNewspaper>();
    int _updates = 0;

private:
    engine::Disposable _updated;
};

TEST_F(UserNewspaperTest, AFullNewspaperFillsEveryFieldInTheServersOrder)
{
    const ServerNewspaper paper = Paper(FULL);
    _newspaper->Update(&paper);

    EXPECT_EQ(_newspaper->Article_new, "Rain at last");
    EXPECT_EQ(_newspaper->Title_new, "Weather");
    EXPECT_EQ(_newspaper->Image_new, "rain");
    EXPECT_EQ(_newspaper->Time_new, 1700);
    EXPECT_EQ(_newspaper->CommunityLeader.Score, 90);
    // The user is optional in a leader record, so the test stops here rather than read an empty
    // one.
    ASSERT_TRUE(_newspaper->UserLeader.User.has_value());
    EXPECT_EQ(_newspaper->UserLeader.User->Uid, "u7");
    ASSERT_EQ(_newspaper->CommunityLeaders.size(), 2U);
    // The text lists "3" before "1", and 3 comes first here. A map sorted by key would give 1 and
    // lose the server's ranking.
    EXPECT_EQ(_newspaper->CommunityLeaders.begin()->first, 3);
    EXPECT_EQ(_newspaper->UserLeaders.size(), 1U);
    // 5000000000 is more than 32 bits can hold, so the end time has to stay a 64-bit value all the
    // way from the text.
    EXPECT_EQ(_newspaper->Auction.etm, 5000000000LL);
    EXPECT_EQ(_newspaper->Auction.cost, 150);
    EXPECT_EQ(_updates, 1);
}

TEST_F(UserNewspaperTest, AnArticleWithoutTimeKeepsTheTimeAndReplacesTheTexts)
{
    const ServerNewspaper full = Paper(FULL);
    _newspaper->Update(&full);
    // The text and picture missing here are emptied, not kept from the full paper. Time is the
    // exception and stays at 1700.
    const ServerNewspaper article = Paper(R"({"new": {"title": "Sun"}})");
    _newspaper->Update(&article);

    EXPECT_EQ(_newspaper->Time_new, 1700);
    EXPECT_EQ(_newspaper->Title_new, "Sun");
    EXPECT_EQ(_newspaper->Article_new, "");
    EXPECT_EQ(_newspaper->Image_new, "");
}

struct ImageCase {
    std::string Img;
    std::string Image;
};

TEST_F(UserNewspaperTest, EveryPngIsTakenOutOfThePictureName)
{
    // The mark is removed wherever it stands, not just at the end: "a.pngb.png" loses both and
    // becomes "ab". Case matters, so "rain.PNG" is left as it is.
    const std::vector<ImageCase> cases = {
        {"rain.png", "rain"}, {"rain", "rain"}, {"a.pngb.png", "ab"}, {".png", ""}, {"rain.PNG", "rain.PNG"}};
    for (const ImageCase& item : cases) {
        ServerNewspaper paper;
        // The article part is optional and has to be created before its picture can be set.
        paper.New.emplace().Img = item.Img;
        _newspaper->Update(&paper);
        EXPECT_EQ(_newspaper->Image_new, item.Image) << item.Img;
    }
}

TEST_F(UserNewspaperTest, AnAuctionAloneKeepsTheArticleAndTheLeadersAndStillRaisesTheUpdate)
{
    const ServerNewspaper full = Paper(FULL);
    _newspaper->Update(&full);
    const ServerNewspaper auction = Paper(R"({"auction": {"cost": 200}})");
    _newspaper->Update(&auction);

    EXPECT_EQ(_newspaper->Article_new, "Rain at last");
    EXPECT_EQ(_newspaper->CommunityLeader.Score, 90);
    EXPECT_EQ(_newspaper->CommunityLeaders.size(), 2U);
    EXPECT_EQ(_newspaper->Auction.cost, 200);
    // Within the auction nothing is kept: a section with a cost alone clears the end time set by
    // the full paper, unlike the article's time.
    EXPECT_FALSE(_newspaper->Auction.etm.has_value());
    EXPECT_EQ(_updates, 2);

    // A null section changes nothing and raises no event, so the count stays at 2.
    _newspaper->Update(nullptr);
    EXPECT_EQ(_updates, 2);
}

TEST_F(UserNewspaperTest, AskingForThePaperGoesOutAloneLockedAndResolvesAfterItsAnswerIsApplied)
{
    Locker& locker = UseLocker();
    _server.Push({200, R"({"global": {"newspaper": {"new": {"title": "Fair today"}}}})"});

    std::string titleWhenResolved;
    // Copies the title at the moment of resolving. If the result resolved before the answer was
    // applied, the copy would be empty and the wait below would fail.
    _newspaper->UpdateNewspaper().Then([&] { titleWhenResolved = _newspaper->Title_new; });
    // Checked before the loop runs, so the lock has to be taken within the call itself and not
    // when the request is sent later.
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return !titleWhenResolved.empty(); }));

    EXPECT_EQ(titleWhenResolved, "Fair today");
    ASSERT_EQ(_server.Requests().size(), 1U);
    EXPECT_EQ(SentJson(_server.Requests()[0])["action"], "newspaper");
}

TEST_F(UserNewspaperTest, ABidTravelsAsTextAndResolvesAfterItsAnswerIsApplied)
{
    _server.Push({200, R"({"global": {"newspaper": {"auction": {"cost": 160, "uid": "u42"}}}})"});

    bool resolved = false;
    // The flag takes the outcome of the comparison, so resolving too early, with the old auction
    // still in place, leaves it false and the wait fails.
    _newspaper->SendAuctionBid(150).Then([&] { resolved = _newspaper->Auction.uid == "u42"; });
    ASSERT_TRUE(RunUntil([&] { return resolved; }));

    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "auction");
    EXPECT_EQ(sent["c"], "150");
}

} // namespace
