// The three rating pages read from an "inforatings" answer: the window of ten
// places and the player's own line, where the player stands, ranks kept across
// answers, pages and places the answer lacks, and the prize check that fetches
// the pages and opens the last waiting rating drop box.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/BaseApiResponse.h"
#include "User/AllUsers.h"
#include "User/DropBox/UserDropBox.h"
#include "User/Rating/UsersRating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds rating answers as JSON, applies them to the player's ratings and reads the pages back
// through the getters. Apply parses the text as a full server answer, with the player's own line
// beside the page's lists. The ratings keep state from one answer to the next, so a second Apply
// in a test also checks what is replaced and what is kept. The last two tests start from the drop
// box instead and watch which requests reach the fake server.
constexpr const char* ME = "u42";

class UsersRatingTest : public QueryManagerFixture {
protected:
    UsersRatingTest()
    {
        // Put in place before Init and before any answer with players is applied; it is global, so
        // the destructor drops it again.
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
    }

    ~UsersRatingTest() override { Game::AllUsers.reset(); }

    static UsersRating& Rating() { return *Game::User->Rating; }

    // Places `from` to `to` of player "p<place>" scoring 1000 - place; `mine` is the player's own place.
    static std::string Places(int from, int to, int mine = 0)
    {
        std::string places;
        for (int place = from; place <= to; ++place) {
            // Places start at 1, so the default of 0 for mine matches none. Places(1, 2, 2) gives
            // p1 with 999 points and the player with 998.
            const std::string uid = place == mine ? ME : "p" + std::to_string(place);
            places += (places.empty() ? "" : ", ") + std::string("\"") + std::to_string(place) + R"(": {"score": )"
                + std::to_string(1000 - place) + R"(, "user": {"info": {"uid": ")" + uid + R"("}}})";
        }
        return "{" + places + "}";
    }

    // An answer whose page 1 has `page1` as its "ratings" entries and the player's own line `own`.
    static void Apply(const std::string& page1, const std::string& own = "{}")
    {
        // Page 1 has an end and an activity, page 2 an end alone, and page 3 nothing, which the
        // tests of absent values rely on. The text of page1 is set beside "data", so it can bring
        // "list", "leaders" or "winners", and it must not be empty because a comma precedes it.
        const std::string text = R"({"users": {"u42": {"info": {"uid": "u42"}, "rating": {"1": )" + own
            + R"(}}}, "global": {"ratings": {"data": {"1": {"etm": 100, "act": 1}, "2": {"etm": 100}}, )" + page1
            + "}}}";
        const auto answer = engine::json::FromText<BaseApiResponse>(text);
        ASSERT_TRUE(answer.has_value()) << text;
        Rating().Apply(*answer);
    }

    static std::vector<int> WindowRanks(int page = 1)
    {
        std::vector<int> ranks;
        for (const auto& line : Rating().getUntopList(page)) {
            ranks.push_back(line->Rank);
        }
        return ranks;
    }

    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> ranks;
        for (int place = from; place <= to; ++place) {
            ranks.push_back(place);
        }
        return ranks;
    }
};

TEST_F(UsersRatingTest, TheWindowOfTenEndsBeforeTheHighestPlaceAndAddsTheMissingPlayer)
{
    struct Case {
        const char* name;
        int from;
        int to;
        std::vector<int> ranks;
    };
    // A short list is shown whole, and the player's line takes the rank after the last one shown,
    // here 5.
    std::vector<int> shortList = Range(1, 4);
    shortList.push_back(5);
    const std::vector<Case> cases{
        {"up to place 25", 1, 25, [] {
             // Of 25 places the highest is left out and the ten before it are shown, 15 to 24. The
             // player's added line then gets 24 + 1 = 25.
             std::vector<int> ranks = Range(15, 24);
             ranks.push_back(25);
             return ranks;
         }()},
        {"up to place 11", 1, 11, [] {
             std::vector<int> ranks = Range(1, 10);
             ranks.push_back(11);
             return ranks;
         }()},
        {"places 1 to 4", 1, 4, shortList},
    };
    // One ratings object takes all the answers, from 25 places down to 4, so each list has to
    // replace the longer one before it.
    for (const Case& c : cases) {
        Apply(R"("list": {"1": )" + Places(c.from, c.to) + "}");
        EXPECT_EQ(WindowRanks(), c.ranks) << c.name;
        const auto& own = Rating().getUntopList(1).back();
        EXPECT_EQ(own->User, Game::User) << c.name << ": the player's own line closes the window";
        EXPECT_EQ(own->Score, 0) << c.name;
        // This is 11 for a player outside the window whatever its length, even when the window has
        // five lines.
        EXPECT_EQ(Rating().getMyIndex(1), 11) << c.name;
        EXPECT_EQ(Rating().getRank(1), c.to - c.from + 1) << c.name << ": without an own rank, the list's size";
    }
    // Positions count from 1, and the last case left five lines.
    EXPECT_EQ(Rating().getUntop(1, 6), nullptr) << "past the list";
}

TEST_F(UsersRatingTest, ThePlayersIndexIsItsLineInTheWindowOrZeroAmongTheLeaders)
{
    // Place 18 falls inside the window 15 to 24. Its index counts from 0 and gives 3, while
    // getUntop counts from 1 and finds the same line at 4.
    Apply(R"("list": {"1": )" + Places(1, 25, 18) + "}");
    EXPECT_EQ(Rating().getMyIndex(1), 3);
    EXPECT_EQ(WindowRanks(), Range(15, 24)) << "no own line is added";
    EXPECT_EQ(Rating().getUntop(1, 4)->User->Uid(), ME);

    // The player is now a leader at place 2 and is gone from the list. Although the window lacks
    // the player, no line is added.
    Apply(R"("leaders": {"1": )" + Places(1, 2, 2) + R"(}, "list": {"1": )" + Places(1, 25) + "}");
    EXPECT_EQ(Rating().getMyIndex(1), 0);
    EXPECT_EQ(WindowRanks(), Range(15, 24)) << "a leader gets no own line";
    ASSERT_EQ(Rating().getTopList(1).size(), 3U) << "an empty leader place is kept";
    EXPECT_EQ(Rating().getTop(1, 2)->User->Uid(), ME);
    // The answer names two leaders, but the list keeps three places, so the third is there and
    // null.
    EXPECT_EQ(Rating().getTop(1, 3), nullptr);
}

TEST_F(UsersRatingTest, ARankChangeStaysToBeShownAcrossAnswers)
{
    // The own rank of 5 is used in place of the list's size, 3. The change from 8 to 5 raises the
    // flag.
    Apply(R"("list": {"1": )" + Places(1, 3) + "}", R"({"rank": 5, "rank_old": 8, "score": 70, "score_old": 40})");
    EXPECT_EQ(Rating().getRank(1), 5);
    EXPECT_EQ(Rating().getLastRank(1), 8);
    EXPECT_EQ(Rating().getScore(1), 70);
    EXPECT_EQ(Rating().getLastScore(1), 40);
    EXPECT_TRUE(Rating().getNeededShow(1));
    EXPECT_FALSE(Rating().getNeededShow(2)) << "no rank and no list: 0 and 0";

    // Without "rank_old" the last rank reads 5 and no longer 8, so this answer shows no change;
    // the flag is left over from the first one.
    Apply(R"("list": {"1": )" + Places(1, 3) + "}", R"({"rank": 5})");
    EXPECT_EQ(Rating().getLastRank(1), 5);
    EXPECT_TRUE(Rating().getNeededShow(1)) << "kept until a caller clears it";
    Rating().setNeededShow(1, false);
    // The same answer once more: an unchanged rank must not raise the flag that was just cleared.
    Apply(R"("list": {"1": )" + Places(1, 3) + "}", R"({"rank": 5})");
    EXPECT_FALSE(Rating().getNeededShow(1));
}

TEST_F(UsersRatingTest, MissingPagesPlacesAndPlayersReadAsAbsent)
{
    // Page 1 ended at 100, so its time left would be negative and has to read as 0.
    GameTime::UpdateFromServer(1000);
    // Place 2 has no player and borrows place 3's; place 5 has neither and is skipped.
    Apply(R"("winners": {"1": {"1": {"user": {"info": {"uid": "w1"}}}}},
        "list": {"1": {"1": {"user": {"info": {"uid": "p1"}}}, "2": {"score": 20, "user": null},
            "3": {"score": 10, "user": {"info": {"uid": "p3"}}}, "5": {"score": 5}}})");
    // The 4 is not a place from the answer: place 5 is dropped, and the player's own line follows
    // rank 3.
    ASSERT_EQ(WindowRanks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Rating().getUntop(1, 1)->Score, 0) << "no score";
    EXPECT_EQ(Rating().getUntop(1, 2)->User->Uid(), "p3");
    EXPECT_EQ(Rating().getUntop(1, 2)->Score, 20) << "the score stays the place's own";
    // A winner without a score gets the marker, unlike a list line without one, which gets 0.
    EXPECT_EQ(Rating().getLastTop(1, 1)->Score, UsersRating::MARKER);
    EXPECT_EQ(Rating().getLastTop(1, 1)->User->Uid(), "w1");

    EXPECT_EQ(Rating().getAct(1), 1);
    EXPECT_EQ(Rating().getAct(2), UsersRating::MARKER) << "no activity: unavailable";
    EXPECT_EQ(Rating().getAct(3), UsersRating::MARKER) << "no data";
    EXPECT_EQ(Rating().getTime(3), 0);
    EXPECT_EQ(Rating().getTimeLeft(1), 0) << "the period ended long ago";
    EXPECT_TRUE(Rating().getUntopList(3).empty()) << "a page without a list has no lines";
    // The three leader places exist even on a page the answer does not mention.
    EXPECT_EQ(Rating().getTopList(3).size(), 3U);
}

TEST_F(UsersRatingTest, ThePrizeCheckFetchesThePagesAndOpensTheLastWaitingBox)
{
    // Answers are queued in the order of the expected requests: first the pages, then the opened
    // box. The second one clears boxes 2 and 4 together, so box 2 needs no request of its own.
    _server.Push({200, R"({"global": {"ratings": {"data": {"1": {"etm": 100}}}}})"});
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "dbox": {"2": 0, "4": 0}}}})"});
    const engine::json::OrderedMap<int, bool> waiting{{2, true}, {3, false}, {4, true}};
    // This update starts the whole check. Box 3 is not waiting, and of 2 and 4 the last is opened.
    Game::User->DropBox->Update(&waiting);

    ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() >= 2; }, "the drop box"));
    const engine::json::Value fetched = SentJson(_server.Requests()[0]);
    EXPECT_EQ(fetched["action"], "inforatings");
    const engine::json::Value opened = SentJson(_server.Requests()[1]);
    EXPECT_EQ(opened["action"], "dropbox");
    EXPECT_EQ(opened["id"], 4);
    Settle();
    // The second answer updates the drop box again, which could start another check; with no box
    // waiting, it must stop there.
    EXPECT_EQ(_server.Requests().size(), 2U) << "the answer's cleared flags start no second check";
}

TEST_F(UsersRatingTest, ThePrizeCheckWaitsForTheGameToLoad)
{
    // The flag has to be down before the update, since a waiting box would otherwise start the
    // fetch at once.
    Game::IsLoaded.SetValue(false);
    const engine::json::OrderedMap<int, bool> waiting{{3, true}};
    Game::User->DropBox->Update(&waiting);
    Settle();
    EXPECT_TRUE(_server.Requests().empty());
}

} // namespace
