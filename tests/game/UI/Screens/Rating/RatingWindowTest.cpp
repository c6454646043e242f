// The rating windows as a player meets them: the notice of a rating that is
// not running, where the lower list starts for the player's place, the timer
// label at the period's end, the rows' colours and farm buttons, and the result
// window's place among the winners.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/BaseApiResponse.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Rating/RatingItemView.h"
#include "UI/Screens/Rating/RatingResultWindow.h"
#include "UI/Screens/Rating/RatingWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/Rating/UserRating.h"
#include "User/Rating/UsersRating.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests' present moment. End times are given relative to it, so no result depends on the real
// clock.
constexpr std::int64_t RATING_NOW = 1'700'000'000;

// Feeds a server answer written as JSON into the player's UsersRating, opens a rating window and
// reads what its rows show. Places() writes the ranked players and Apply() wraps them into an
// answer, so Apply() has to come before Open(). Time stands still at _now while frames pass; a
// test moves it by hand.
class RatingWindowTest : public QueryManagerFixture {
protected:
    RatingWindowTest()
    {
        // The clock reads _now at each call, so a test changes the time by assigning _now and then
        // calling SetDirty.
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~RatingWindowTest() override
    {
        // The device clock holds this, so it must be reset before the fixture goes away.
        GameTime::Reset();
        Game::AllUsers.reset();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    static UsersRating& Rating() { return *Game::User->Rating; }

    // Places `from` to `to` of player "p<place>"; `mine` is the player's own place, a negative uid a fake player.
    static std::string Places(int from, int to, int mine = 0, int fake = 0)
    {
        std::string places;
        for (int place = from; place <= to; ++place) {
            // The own place is checked before the fake one. Both default to 0, which matches no
            // place because places count from 1.
            const std::string uid = place == mine ? "u42" : place == fake ? "-5" : "p" + std::to_string(place);
            // The score falls as the place rises, 999 for place 1 and 998 for place 2, so sorting
            // by score agrees with the places.
            places += (places.empty() ? "" : ", ") + std::string("\"") + std::to_string(place) + R"(": {"score": )"
                + std::to_string(1000 - place) + R"(, "user": {"info": {"uid": ")" + uid + R"("}}})";
        }
        return "{" + places + "}";
    }

    // Page 1 runs until `end` with `page1` as its lists; page 2 has no activity; `own` is the player's line.
    static void Apply(const std::string& page1, const std::string& own = "{}", std::int64_t end = RATING_NOW + 100)
    {
        // The text in `page1` lands beside "data", so it can carry winners, leaders and lists for
        // whichever page its keys name. Page 3 is marked active, but its end lies long before
        // RATING_NOW.
        const std::string text = R"({"users": {"u42": {"info": {"uid": "u42"}, "rating": {"1": )" + own
            + R"(}}}, "global": {"ratings": {"data": {"1": {"etm": )" + std::to_string(end)
            + R"(, "act": 1}, "2": {"etm": 100}, "3": {"etm": 100, "act": 1}}, )" + page1 + "}}}";
        // The ASSERT leaves only this helper, so a test with a broken text would go on with the
        // rating it had before.
        const auto answer = engine::json::FromText<BaseApiResponse>(text);
        ASSERT_TRUE(answer.has_value()) << text;
        Rating().Apply(*answer);
    }

    RatingWindow& Open(int page = 1)
    {
        RatingWindow* window = RatingWindow::Of(*Windows, page);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }

    // Looks at the whole chain of parents, so a row under a hidden group counts as hidden even if
    // its own flag is on.
    static bool Shown(const engine::Handle<RatingItemView>& row) { return row && row->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::Handle<engine::Text>& text) { return text && text->GetGameObject().ActiveInHierarchy(); }
    // Collects the ranks of the visible lower rows from top to bottom, which shows where the list
    // starts and how many rows it fills.
    static std::vector<int> LowerRanks(const RatingWindow& window)
    {
        std::vector<int> ranks;
        for (const auto& row : window.rightDown) {
            if (Shown(row)) {
                ranks.push_back(row->User->Rank);
            }
        }
        return ranks;
    }

    std::int64_t _now = RATING_NOW;
    WindowsController* Windows = nullptr;
};

// Winners of page 1 without a third place, to see that the empty row is hidden.
const std::string TWO_WINNERS = R"("winners": {"1": {"1": {"user": {"info": {"uid": "w1"}}}, "2": {"user": {"info": {"uid": "w2"}}}}})";

TEST_F(RatingWindowTest, APageThatIsNotRunningShowsTheNoticeAndStillItsWinners)
{
    // Page 2 gets leaders and a full list, so its empty rows can only come from the rating not
    // running, not from missing data.
    Apply(TWO_WINNERS + R"(, "leaders": {"2": {"1": {"score": 9, "user": {"info": {"uid": "p1"}}}}}, "list": {"2": )" + Places(1, 6) + "}");
    RatingWindow& window = Open(RatingWindow::PAGE_RATING2);
    EXPECT_EQ(window.page, 2);
    EXPECT_TRUE(Shown(window.rightMess));
    EXPECT_EQ(window.rightMess->GetText(), "rating_unavailable_title");
    for (const auto& row : window.rightTop) {
        EXPECT_FALSE(Shown(row)) << "no current top three while the rating is not running";
    }
    for (const auto& row : window.rightDown) {
        EXPECT_FALSE(Shown(row));
    }

    // Turns the page inside the same window, so the notice set for page 2 has to be taken down
    // again.
    window.OnBookmarkClick(RatingWindow::PAGE_RATING1);
    EXPECT_FALSE(Shown(window.rightMess)) << "a running page hides the notice";
    EXPECT_TRUE(Shown(window.leftTop[0]));
    EXPECT_TRUE(Shown(window.leftTop[1]));
    EXPECT_FALSE(Shown(window.leftTop[2])) << "a missing winner hides its row";
}

TEST_F(RatingWindowTest, TheLowerListStartsByThePlayersPlace)
{
    struct Case {
        const char* name;
        int last, mine;
        std::vector<int> shown;
    };
    // With the player at 7 the list starts one row higher, at 6. At 10 that rule would start it at
    // 9 and leave too few entries for four rows, so it starts at 7 instead.
    const std::vector<Case> cases{
        {"in the top four: from the fourth entry", 11, 2, {4, 5, 6, 7}},
        {"further down: one row above the player", 11, 7, {6, 7, 8, 9}},
        {"near the end: the last four", 11, 10, {7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's rank is sent apart from the list, so the two must name the same place.
        Apply(R"("list": {"1": )" + Places(1, c.last, c.mine) + "}", R"({"rank": )" + std::to_string(c.mine) + "}");
        RatingWindow& window = Open();
        EXPECT_EQ(LowerRanks(window), c.shown);
        window.Close();
        Frame();
    }
}

TEST_F(RatingWindowTest, TheTimeReachingZeroChangesTheLabelOnce)
{
    Apply(R"("list": {"1": )" + Places(1, 6) + "}", "{}", RATING_NOW + 2);
    RatingWindow& window = Open();
    EXPECT_EQ(window.leftTimerText->GetText(), "rating_title_time");
    // Frames do not move the clock, so the end is reached by setting _now. The wait of a little
    // over a second then lets the timer notice it.
    _now = RATING_NOW + 2;
    GameTime::SetDirty();
    Seconds(1.1f);
    EXPECT_EQ(window.leftTimerText->GetText(), "rating_title_time_zero");
    // Puts a marker in the label: if a later tick wrote the label again, the marker would be gone.
    window.leftTimerText->SetText("shown");
    Seconds(2.1f);
    EXPECT_EQ(window.leftTimerText->GetText(), "shown") << "later ticks at zero leave the label alone";
}

TEST_F(RatingWindowTest, OwnRowsAreYellowAndOnlyOtherRealPlayersHaveAFarmButton)
{
    // The first three places are the player, a fake player with a negative uid and a real other
    // player, one for each kind of row.
    Apply(R"("leaders": {"1": {"1": {"score": 9, "user": {"info": {"uid": "u42"}}}, "2": {"score": 8, "user": {"info": {"uid": "-5"}}},
        "3": {"score": 7, "user": {"info": {"uid": "p3"}}}}}, "list": {"1": )" + Places(1, 8, 1, 2) + "}", R"({"rank": 1})");
    RatingWindow& window = Open();
    struct Case {
        int place;
        engine::Color back;
        bool visits;
    };
    // Yellow marks the player's own row; the fake and the real player both have a plain white one.
    const Case cases[] = {{1, {1, 1, 0, 1}, false}, {2, {1, 1, 1, 1}, false}, {3, {1, 1, 1, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        RatingItemView& row = *window.rightTop[c.place - 1];
        EXPECT_EQ(row.back->GetColor(), c.back);
        EXPECT_EQ(row.userPlace->GetText(), "pvp_place");
        // The button exists in all three rows; what differs is whether something listens to its
        // click.
        ASSERT_NE(row.toUserButton.Get(), nullptr);
        EXPECT_EQ(row.toUserButton->onClick().HasObservers(), c.visits) << "only a real other player's row visits the farm";
    }
}

TEST_F(RatingWindowTest, TheResultWindowNamesThePlayersPlaceAmongTheWinners)
{
    struct Case {
        const char* name;
        std::string winners;
        int rank;
        std::vector<bool> rows;
    };
    // A rank of 0 means that the player is not among the winners. With two winners, the third row
    // is hidden as well.
    const std::vector<Case> cases{
        {"second of three", R"({"1": {"user": {"info": {"uid": "w1"}}}, "2": {"user": {"info": {"uid": "u42"}}}, "3": {"user": {"info": {"uid": "w3"}}}})", 2,
            {true, true, true}},
        {"not among two", R"({"1": {"user": {"info": {"uid": "w1"}}}, "2": {"user": {"info": {"uid": "w2"}}}})", 0, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drop box 4 is the fair's rating, page 3.
        Apply(R"("winners": {"3": )" + c.winners + "}");
        RatingResultWindow* window = RatingResultWindow::Of(*Windows, 4);
        ASSERT_NE(window, nullptr);
        Frame();
        EXPECT_EQ(window->page, 3);
        EXPECT_EQ(window->myRank, c.rank);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(window->winners[i]->GetGameObject().ActiveSelf(), c.rows[i]) << i;
        }
        EXPECT_EQ(window->desc->GetText(), "result_windows_desc");
        EXPECT_EQ(window->cat, "rating_category_fair");
        // The promise is taken before the click, so the check afterwards does not need the window
        // itself.
        const engine::Promise<void> closed = window->ClosePromise();
        window->btn->onClick().OnNext(engine::Unit{});
        Frame();
        EXPECT_FALSE(closed.IsPending()) << "the button only closes";
    }
}

} // namespace
