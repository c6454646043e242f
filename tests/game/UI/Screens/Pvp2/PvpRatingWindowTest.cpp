// The contest track: where a marker stands through a flight and after the
// contest, that it tweens only forward, the side of the load score bubble,
// one reward window per landing, and the window closing at the contest's end.

#include "game/UI/Screens/Pvp2/PvpRoomFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/DropTargets.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Pvp2/PvpAirRewardhWindow.h"
#include "UI/Screens/Pvp2/PvpRatingClip.h"
#include "UI/Screens/Pvp2/PvpRatingItemView.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// In seconds, and equal to the AirshipDeliveryTime the fixture sets: with FLIGHT left the airship
// has just been sent, with FLIGHT / 2 it is half way. The two values have to change together.
constexpr std::int64_t FLIGHT = 3600;

class PvpRatingWindowTest : public test::PvpRoomFixture {
protected:
    // The flag is static and outlives the test, so a test that ends with the reward window open
    // would leave it true for the next one.
    ~PvpRatingWindowTest() override { PvpAirRewardhWindow::isOpened = false; }

    static UserPVPPlayer& Own() { return *Room().CurrentPlayer(); }
    // The player's airship carrying one egg, back in `left` seconds.
    static void Flying(std::int64_t left)
    {
        // The end time alone does not make a landing: Flying(0) puts the end at the present moment
        // with the order still aboard, while an airship at home has no orders and an end of 0.
        Own().AirshipOrders = {{Room().Orders.front(), 1}};
        Own().AirshipTimeEnd = ROOM_NOW + left;
    }
    // Moves both the device clock and the server time, so the two agree. The lambda holds its own
    // copy of `now`, so the device clock stands still until the next call.
    void SetNow(std::int64_t now)
    {
        GameTime::SetDeviceClock([now] { return now; });
        GameTime::UpdateFromServer(now);
    }
    PvpRatingWindow& Open()
    {
        PvpRatingWindow* window = PvpRatingWindow::Of(*Windows);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    // The key is the uid the fixture gives the current player; at() throws if the window has built
    // no row for it.
    static PvpRatingItemView& OwnRow(const PvpRatingWindow& window) { return *window.ratingContent->RatingItems.at("u42"); }
};

TEST_F(PvpRatingWindowTest, TheMarkerFollowsTheFlightWhileTheContestRunsAndTheScoreAfterIt)
{
    struct Case {
        const char* name;
        std::int64_t flightLeft; // -1: waiting at home
        bool ended;
        int score, best;
        float x;
    };
    // The track runs from 210 to 950, a length of 740. Half a flight gives 210 + 740 / 2 = 580,
    // and so does a score of 10 against a best of 20 once the contest has ended.
    const std::vector<Case> cases{
        {"waiting", -1, false, 10, 10, 210},
        {"just sent", FLIGHT, false, 10, 10, 210},
        {"half way", FLIGHT / 2, false, 10, 10, 580},
        {"landed", 0, false, 10, 10, 950},
        {"ended, no score anywhere", -1, true, 0, 0, 210},
        {"ended, half the best", -1, true, 10, 20, 580},
        {"ended, the best, still flying", 100, true, 20, 20, 950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one room, so each starts from an airship at home; a flightLeft of -1
        // keeps it that way.
        Own().AirshipOrders.clear();
        Own().AirshipTimeEnd = 0;
        if (c.flightLeft >= 0) {
            Flying(c.flightLeft);
        }
        Own().Score = c.score;
        // Drops the rival a previous case may have added, whose score would otherwise still count
        // as the best.
        Room().Players.resize(1);
        // Without a rival the player's own score is the best one. Just the "half the best" case
        // needs another player, with 20 against 10.
        if (c.best != c.score) {
            auto rival = std::make_shared<UserPVPPlayer>(2, &Room());
            rival->Score = c.best;
            Room().Players.push_back(rival);
        }
        Room().EndTime = c.ended ? ROOM_NOW - 1 : ROOM_NOW + 600;
        EXPECT_EQ(PvpRatingItemView::MarkerX(Own(), Room()), c.x);
    }
}

TEST_F(PvpRatingWindowTest, TheMarkerTweensOnlyForwardAndTheScoreBubbleFlipsAtItsEdge)
{
    // The clock moves up to 1810 s ahead below. The fixture's contest ends after 600 s, and past
    // its end the marker would follow the score instead of the flight.
    Room().EndTime = ROOM_NOW + 2 * FLIGHT;
    Flying(FLIGHT);
    PvpRatingWindow& window = Open();
    PvpRatingItemView& row = OwnRow(window);
    const auto markerX = [&row] { return row.airship->AnchoredPosition().x; };
    const auto bubbleSide = [&row] { return row.airScoreBar->GetTransform().LocalScale().x; };
    EXPECT_EQ(bubbleSide(), -PvpRatingItemView::SCORE_BAR_SCALE) << "at 210 the bubble stands mirrored";

    SetNow(ROOM_NOW + FLIGHT / 2);
    row.Refresh();
    // No frame has run since the refresh, so the tween has a target of 580 but has not reached it.
    EXPECT_LT(markerX(), 580) << "forward is a tween, not a jump";
    Frames(90);
    EXPECT_EQ(markerX(), 580);
    EXPECT_EQ(bubbleSide(), -PvpRatingItemView::SCORE_BAR_SCALE) << "580 keeps the side it had";

    // Ten seconds further is 1810 of 3600 s: 210 + 740 * 1810 / 3600 is about 582, just past the
    // edge where the bubble turns.
    SetNow(ROOM_NOW + FLIGHT / 2 + 10);
    row.Refresh();
    Frames(90);
    EXPECT_EQ(bubbleSide(), PvpRatingItemView::SCORE_BAR_SCALE) << "past 580 it turns back";

    // Turning the clock back lowers the target from about 582 to 580. No frames run before the
    // check, so the refresh itself has to place the marker.
    SetNow(ROOM_NOW + FLIGHT / 2);
    row.Refresh();
    EXPECT_EQ(markerX(), 580) << "backwards it jumps at once";
    Own().AirshipTimeEnd = 0;
    Own().AirshipOrders.clear();
    row.Refresh();
    EXPECT_EQ(markerX(), 210) << "home again: back at the start at once";
    EXPECT_EQ(bubbleSide(), -PvpRatingItemView::SCORE_BAR_SCALE) << "at 579 and below it is mirrored again";
}

TEST_F(PvpRatingWindowTest, ALandingOpensOneRewardWindowASecondLater)
{
    Flying(0);
    PvpRatingWindow& window = Open();
    // Refreshes in a row, with no frame between them, meet the same landing before the delayed
    // window has had a chance to open.
    for (int i = 0; i < 3; ++i) {
        OwnRow(window).Refresh();
    }
    EXPECT_FALSE(PvpAirRewardhWindow::isOpened) << "not before the delay";
    Frames(80);
    EXPECT_TRUE(PvpAirRewardhWindow::isOpened);
    // The flag says just that a reward window is open; counting the windows themselves shows that
    // there is no second one.
    int open = 0;
    for (AbstractWindow* each : Windows->OpenWindows()) {
        open += dynamic_cast<PvpAirRewardhWindow*>(each) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(open, 1) << "every refresh reports the landing, one window opens";
    // Asking directly while one is open gives an empty optional instead of another window.
    EXPECT_FALSE(PvpAirRewardhWindow::Of(*Windows, Game::User->PVP->Offer, &window).has_value());
}

TEST_F(PvpRatingWindowTest, TheWindowClosesAtTheTickAfterTheContestEnds)
{
    PvpRatingWindow& window = Open();
    // Taken before the close, so that the outcome can be read without touching the window once it
    // has closed.
    const engine::Promise<void> closed = window.ClosePromise();
    Frames(80);
    EXPECT_TRUE(closed.IsPending());
    // Exactly the end time from the fixture's local offer: a contest whose end equals the present
    // moment already counts as over.
    SetNow(ROOM_NOW + 600);
    Frames(80);
    EXPECT_FALSE(closed.IsPending());
}

// A contest that ends under the open reward window closes the rating beneath
// it: the collected score then flies to the HUD's experience instead.
TEST_F(PvpRatingWindowTest, WithoutItsRatingTheCollectedScoreFliesToTheHudsExperience)
{
    Flying(0);
    engine::GameObject& hudObject = engine::GameObject::Create("HUD");
    HUD& hud = hudObject.AddComponent<HUD>();
    // The HUD and the drop targets share this layer, and it is where the flying counter is looked
    // up below.
    hud.hudTopLayer = &engine::GameObject::Create("hudTopLayer", &hudObject);
    Game::HUD = &hud;
    auto targets = std::make_shared<DropTargets>();
    targets->hudTopLayer = hud.hudTopLayer;
    engine::GameObject& experience = engine::GameObject::Create("ExpIcon", &hudObject);
    const engine::Vector3 icon{-300, 250, 0};
    experience.GetTransform().SetPosition(icon);
    targets->Register("ExpIcon", experience);
    DropController drops(targets);

    // The null stands in the place of the rating window, which the landing test passes as
    // `&window`; the score then has no row to fly to.
    ASSERT_TRUE(PvpAirRewardhWindow::Of(*Windows, Game::User->PVP->Offer, nullptr).has_value());
    Frame();
    auto* window = Windows->GetOpenWindow<PvpAirRewardhWindow>();
    ASSERT_TRUE(window != nullptr && window->btn);
    window->btn->onClick().OnNext(engine::Unit{});
    ASSERT_TRUE(RunUntil([&hud] { return hud.hudTopLayer->Find("PvpScoreCounter") != nullptr; }, "the score counter"));
    const engine::GameObject* counter = hud.hudTopLayer->Find("PvpScoreCounter");
    // The distance to the icon is the measure of progress: it has to shrink, whatever path the
    // counter takes.
    const float start = (counter->GetTransform().Position() - icon).Magnitude();
    Frames(20);
    // Looked up again before `counter` is used, because the pointer would be stale if the flight
    // had already ended and removed the object.
    ASSERT_TRUE(hud.hudTopLayer->Find("PvpScoreCounter") != nullptr);
    EXPECT_LT((counter->GetTransform().Position() - icon).Magnitude(), start) << "on its way to the experience";
    // The global refers to a HUD made for this test and must not keep it for the next.
    Game::HUD = {};
}

} // namespace
