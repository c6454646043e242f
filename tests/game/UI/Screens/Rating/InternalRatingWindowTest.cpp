// A racing community's internal rating: where a score puts the animal in each
// league, the run and its counter, the own strip only for the player's
// community while the player races, the others by score with only the top
// scorer moving the list, the stored start positions read and written by uid,
// and the two lists scrolled together.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "UI/Screens/Rating/InternalRatingWindow.h"
#include "UI/Screens/Rating/RacingInternalRatingItemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Makes "c1" the player's community. Each call returns a new object, so a comparison of pointers
// would never match; only the id can.
class InRaceCommunity : public UserCommunities {
public:
    std::shared_ptr<UserCommunity> Community() const override { return std::make_shared<UserCommunity>("c1"); }
};

// Builds racing communities from plain lists of uid and score, opens the rating window on them and
// reads the lanes' positions, counters and scrolls. Race() supplies the data, Open() the window,
// and Seconds() lets the runs play. Open() passes no frames, so a test that reads the lanes right
// after it sees the animals where they start.
class InternalRatingWindowTest : public QueryManagerFixture {
protected:
    InternalRatingWindowTest()
    {
        // Any query without an answer of its own gets one empty response.
        _server.SetDefault({200, R"({"responses": [{}]})"});
        // The window reads and writes the stored start positions here, so the settings must exist
        // before it opens.
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Communities = std::make_shared<InRaceCommunity>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    static std::string Me() { return Game::User->Uid(); }

    // A community of the race whose members have those scores, all of them racing.
    static std::shared_ptr<RacingCommunity> Race(
        const std::string& cid, const std::vector<std::pair<std::string, int>>& scores, const std::string& lid = "1")
    {
        auto community = std::make_shared<RacingCommunity>(cid);
        community->Lid = lid;
        for (const auto& [uid, points] : scores) {
            auto member = std::make_shared<RacingParticipant>(uid, community);
            // A score of 0 gives the member no task at all, so that lane has an empty task list to
            // add up.
            if (points > 0) {
                auto task = std::make_shared<ActiveRacingTask>(1, community, uid, 0);
                task->Award = points;
                // One completed task carries the member's whole score as its award.
                task->SetState(RacingTask::STATE_COMPLETE);
                member->Tasks.push_back(task);
            }
            community->Users[uid] = member;
            // The order of the list passed in becomes the racing order, which decides between
            // equal scores. Taking a uid out of this list is also how a test makes a member stop
            // racing while it stays in Users.
            community->ActiveParticipants.push_back(uid);
        }
        return community;
    }

    InternalRatingWindow& Open(const RacingCommunity& community)
    {
        InternalRatingWindow* window = InternalRatingWindow::Of(*Windows, community);
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static float X(const RacingInternalRatingItemView& lane) { return lane.AnimalX(); }
    static std::string Shown(const RacingInternalRatingItemView& lane) { return lane.score ? lane.score->GetText() : "?"; }
    static std::vector<std::string> Uids(const InternalRatingWindow& window)
    {
        std::vector<std::string> uids;
        for (const auto& lane : window.all) {
            // An empty handle becomes "-", so a missing lane shows in the comparison instead of
            // crashing it.
            uids.push_back(lane ? lane->Uid() : "-");
        }
        return uids;
    }
    static float Height(const engine::ScrollRect& scroll)
    {
        return engine::RectTransform::Ensure(scroll.GetGameObject()).SizeDelta().y;
    }
    // Rounds to whole frames and adds two, so that a run lasting exactly this long has ended.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME)) + 2); }

    WindowsController* Windows = nullptr;
};

TEST_F(InternalRatingWindowTest, TheScoreSetsTheEndOfTheRunWithinTheLeaguesTrack)
{
    struct Case {
        const char* name;
        const char* lid;
        int score;
        float x;
    };
    const float full = RacingInternalRatingItemView::DURATION;
    // The track goes from x 150 to x 3330, 3180 wide, and the score takes its share of that. Half
    // of 4200 gives 150 + 0.5 * 3180 = 1740, and 4200 of 4900 gives about 2875.7. A score above
    // the league's full score stays at 3330.
    const Case cases[] = {
        {"nothing scored stays at the start", "1", 0, 150},
        {"half of league 1's 4200", "1", 2100, 1740},
        {"league 1 in full", "1", 4200, 3330},
        {"beyond the full score", "1", 9000, 3330},
        {"half of league 2's 4900", "2", 2450, 1740},
        {"league 2 in full", "2", 4900, 3330},
        {"4200 is not yet full in league 2", "2", 4200, 150 + 4200.0f / 4900 * 3180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto community = Race("c9", {{"u1", c.score}}, c.lid);
        auto& lane = engine::GameObject::Create("lane").AddComponent<RacingInternalRatingItemView>();
        lane.Init(community, community->GetUser("u1"), nullptr);
        EXPECT_NEAR(lane.GetXByScore(), c.x, 0.01);
        // The time is the end point's share of 3330, not of the 3180 wide track. An end at 1740
        // takes about 0.52 of DURATION, and even a score of 0 takes the short run to 150.
        EXPECT_NEAR(lane.GetDurationByScore(), c.x / 3330 * full, 0.001) << "every run starts at x 0";
    }
}

TEST_F(InternalRatingWindowTest, TheCounterNeverStopsOneShortOfTheScore)
{
    struct Case {
        float value;
        const char* shown;
    };
    // The lane is never initialised: UpdateAnimal gets just a label and a Score, which keeps the
    // counter apart from the run.
    auto& lane = engine::GameObject::Create("lane").AddComponent<RacingInternalRatingItemView>();
    auto& label = engine::GameObject::Create("score").AddComponent<engine::Text>();
    lane.score = &label;
    lane.Score = 100;
    // The fraction is cut off, so 50.6 shows 50, but from Score - 1 upwards the full score is
    // shown. 98.9 still gives 98, while 99 already gives 100.
    for (const Case& c : {Case{0, "0"}, Case{50.6f, "50"}, Case{98.9f, "98"}, Case{99, "100"}, Case{99.7f, "100"}, Case{100, "100"}}) {
        lane.UpdateAnimal(c.value);
        EXPECT_EQ(label.GetText(), c.shown) << c.value;
    }
}

TEST_F(InternalRatingWindowTest, RunsEndAtTheScoresPointAndTheCounterAtTheRealScore)
{
    // 9000 is more than league 1's 4200, so the animal's end point and the counter's end value
    // differ.
    const auto community = Race("c1", {{"u1", 9000}, {"u2", 0}});
    InternalRatingWindow& window = Open(*community);
    ASSERT_EQ(window.all.size(), 2u);
    RacingInternalRatingItemView& top = *window.all[0];
    RacingInternalRatingItemView& idle = *window.all[1];

    // About 0.32 s, the part of a 7 s run that ends at x 150. The idle animal has arrived by then,
    // while the top one has most of its way ahead.
    Seconds(150.0f / 3330 * 7);
    EXPECT_FLOAT_EQ(X(idle), 150);
    EXPECT_EQ(Shown(idle), "0");
    EXPECT_LT(X(top), 1000) << "the full run is still under way";

    Seconds(7);
    EXPECT_FLOAT_EQ(X(top), 3330);
    EXPECT_EQ(Shown(top), "9000") << "the real score, not the league's full score";
    EXPECT_EQ(top.WasScore, 9000);
    EXPECT_FALSE(top.communityTween.IsActive());
}

TEST_F(InternalRatingWindowTest, OnlyThePlayersOwnRaceShowsTheOwnStrip)
{
    struct Case {
        const char* name;
        const char* cid;
        bool playerRaces;
        bool strip;
    };
    const Case cases[] = {
        {"the player's community, the player racing", "c1", true, true},
        {"the player's community, the player not racing", "c1", false, false},
        {"another community", "c2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player scores less than u1, so the player's lane coming first can only be due to the
        // own strip, not to the score.
        auto community = Race(c.cid, {{"u1", 10}, {Me(), 5}});
        if (!c.playerRaces) {
            // The player stays in Users and merely leaves the racing list, so membership alone
            // must not bring up the strip.
            community->ActiveParticipants = {"u1"};
        }
        InternalRatingWindow* window = InternalRatingWindow::Of(*Windows, *community);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->myScroll && window->otherPlayerScroll);
        const float listHeight = 530;
        EXPECT_EQ(window->myScroll->GetGameObject().ActiveSelf(), c.strip);
        EXPECT_EQ(static_cast<bool>(window->myItemView), c.strip);
        // Without the strip the other list takes over its 185 units: 530 becomes 715.
        EXPECT_FLOAT_EQ(Height(*window->otherPlayerScroll), c.strip ? listHeight : listHeight + 185);
        if (c.strip) {
            EXPECT_EQ(Uids(*window), (std::vector<std::string>{Me(), "u1"}));
            // The own lane moves the strip's scroll, not the list of the others.
            EXPECT_EQ(window->myItemView->Scroll.Get(), window->myScroll.Get());
        } else if (c.playerRaces) {
            EXPECT_EQ(Uids(*window), (std::vector<std::string>{"u1", Me()})) << "the player is one of the others there";
        }
        // The cases share one WindowsController, so each window gets time to close before the next
        // one opens.
        window->Close();
        Frames(30);
    }
}

TEST_F(InternalRatingWindowTest, OthersRunInDescendingScoreAndOnlyTheTopScorerMovesTheList)
{
    // "c2" is not the player's community, so every lane belongs to the others' list. a and c tie
    // at 30 and must keep their order, with a first.
    const auto community = Race("c2", {{"a", 30}, {"b", 70}, {"c", 30}, {"d", 0}});
    InternalRatingWindow& window = Open(*community);

    EXPECT_EQ(Uids(window), (std::vector<std::string>{"b", "a", "c", "d"})) << "equal scores keep the racing order";
    ASSERT_EQ(window.all.size(), 4u);
    // Only the first lane holds the list's scroll. If several lanes held it, their runs would pull
    // the list to different positions.
    EXPECT_EQ(window.all[0]->Scroll.Get(), window.otherPlayerScroll.Get());
    for (std::size_t k = 1; k < window.all.size(); ++k) {
        EXPECT_FALSE(window.all[k]->Scroll) << window.all[k]->Uid();
    }
}

TEST_F(InternalRatingWindowTest, StoredPositionsPlaceTheAnimalsByUidAndTheEndsAreStoredAgain)
{
    UserSettings& settings = *Game::User->Settings;
    // An entry is a uid, a colon and an x. Of these, "a:500" is used as it is, "d:9000" is pulled
    // back to 3330, and the other three do not have that form, so b and c start at 150.
    settings.lastRacingInternalPositions.insert_or_assign(
        "c2", std::vector<std::string>{"a:500", "b:7:7", "junk", "c:x", "d:9000"});
    // The entry of another community must survive when the window stores its own ends.
    settings.lastRacingInternalPositions.insert_or_assign("c3", std::vector<std::string>{"e:40"});
    const auto community = Race("c2", {{"a", 2100}, {"b", 2000}, {"c", 1000}, {"d", 900}, {"f", 0}});
    InternalRatingWindow& window = Open(*community);

    const std::vector<float> starts{500, 150, 150, 3330, 150}; // a stored, b and c malformed, d kept on the track, f none
    ASSERT_EQ(window.all.size(), starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        EXPECT_FLOAT_EQ(X(*window.all[k]), starts[k]) << window.all[k]->Uid();
    }
    // The ends are already stored when the window opens, before any run has played. They follow
    // from the scores: b has 150 + 2000 / 4200 * 3180, about 1664.3, which is stored as 1664.
    const std::vector<std::string> ends{"a:1740", "b:1664", "c:907", "d:831", "f:150"};
    EXPECT_EQ(settings.lastRacingInternalPositions.at("c2"), ends);
    EXPECT_EQ(settings.lastRacingInternalPositions.at("c3"), std::vector<std::string>{"e:40"});
    // Just the opened community enters this list, although positions are stored for c3 too.
    EXPECT_EQ(settings.racingCommunitiesList, std::vector<std::string>{"c2"});
}

TEST_F(InternalRatingWindowTest, TheTwoListsScrollTogetherOnlyWithMoreThanOneLane)
{
    const auto both = Race("c1", {{Me(), 10}, {"u1", 20}});
    InternalRatingWindow& window = Open(*both);
    // The runs must be over first, because a running lane moves its list and would overwrite the
    // position set below.
    Seconds(8);
    window.otherPlayerScroll->SetHorizontalNormalizedPosition(0.4f);
    Frames(3);
    EXPECT_NEAR(window.myScroll->HorizontalNormalizedPosition(), 0.4f, 0.001);
    // The link works both ways, so the second change starts from the other list.
    window.myScroll->SetHorizontalNormalizedPosition(0.7f);
    Frames(3);
    EXPECT_NEAR(window.otherPlayerScroll->HorizontalNormalizedPosition(), 0.7f, 0.001);
    window.Close();
    Frames(30);

    // With the player alone there is a single lane, and scrolling the strip must leave the other
    // list where it is.
    const auto alone = Race("c1", {{Me(), 10}});
    InternalRatingWindow& single = Open(*alone);
    Seconds(8);
    const float before = single.otherPlayerScroll->HorizontalNormalizedPosition();
    single.myScroll->SetHorizontalNormalizedPosition(0.7f);
    Frames(3);
    EXPECT_FLOAT_EQ(single.otherPlayerScroll->HorizontalNormalizedPosition(), before);
}

} // namespace
