// The rating track as a player watches it: each community's animal runs to
// the point its score stands for between the league's markers, the shown
// score follows the animal, passed markers fade once and stay gone, and the
// lanes' end positions are kept by display place for the next visit.

#include "game/UI/Screens/Racing/RacingWindowFixture.h"

#include "Game.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/RacingLeague.h"
#include "Static/StaticData.h"
#include "UI/Screens/Racing/RacingRatingClip.h"
#include "UI/Screens/Racing/RacingRatingItemView.h"
#include "UI/Screens/Racing/RacingRatingThresholdClip.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Three markers at 597.5, 1195 and 1792.5; the finish is at 2064.5.
const std::vector<int> COUNTS = {100, 200, 300};

// Lanes are tested in two ways: Lane builds one alone from its template with COUNTS as markers,
// for the arithmetic of places, scores and times, while OpenTrack goes through the racing window,
// where the lanes are made from the race's communities and the league's data. Both share the user
// settings, which carry the passed-marker index and the lanes' last places from one lane or window
// to the next, so the order of steps within a test matters. A lane starts at 272, and between two
// neighbouring points score and place run in proportion.
class RacingRatingTrackTest : public test::RacingWindowFixture {
protected:
    static RacingThresholds MakeThresholds(const std::vector<int>& counts)
    {
        RacingThresholds thresholds;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // The index counts from 1, in the order of the counts, and the last field is the
            // league.
            thresholds.All.push_back({counts[i], static_cast<int>(i) + 1, 1});
        }
        return thresholds;
    }
    // League 1's sets for every community size up to `sets`.
    static void SetLeagueThresholds(std::size_t sets)
    {
        const auto league = Game::Static->RacingData->Get(1);
        // A failed assert leaves only this helper, and the calling test goes on.
        ASSERT_NE(league, nullptr);
        league->Thresholds.assign(sets, MakeThresholds(COUNTS));
        league->OnDeserialized();
    }
    // The score is set before Init, which gets the thresholds and builds the markers. Null when
    // the template can't be loaded, so callers assert the result.
    RacingRatingItemView* Lane(int score, bool mine = true)
    {
        const std::optional<engine::Template> made = WindowTemplates::Load(RacingRatingClip::LANE_TEMPLATE);
        EXPECT_TRUE(made.has_value());
        if (!made) {
            return nullptr;
        }
        auto community = std::make_shared<RacingCommunity>("c");
        community->score = score;
        RacingRatingItemView* lane = RacingRatingItemView::On(&made->Instantiate(&engine::GameObject::Create("Track")));
        lane->Init(community, MakeThresholds(COUNTS), mine);
        return lane;
    }
    // One flag per marker in track order; empty for a lane without markers.
    static std::vector<bool> MarkersShown(const RacingRatingItemView& lane)
    {
        std::vector<bool> shown;
        for (const auto& clip : lane.ThresholdsClips) {
            shown.push_back(Shown(clip));
        }
        return shown;
    }
    static UserSettings& Settings() { return *Game::User->Settings; }
    // Starts the race before the window opens and draws one frame, so the animals may already have
    // begun to move on return. A test that needs their exact starting places has to open the
    // window itself.
    RacingRatingClip* OpenTrack()
    {
        StartRace();
        RacingWindow* window = Open();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) {
            return nullptr;
        }
        window->OnBookmarkClick(RacingWindow::BOOKMARK_RATING);
        Frame();
        return window->ratingClip.Get();
    }
};

TEST_F(RacingRatingTrackTest, TheScoreSetsTheTargetAndWhichMarkersShow)
{
    // X comes from the stretch the score falls in: 50 is halfway from 0 to 100, so 272 + (597.5 -
    // 272) / 2 = 434.75, and 150 is halfway between the first two markers, 896.25. Another
    // community's lane hides its markers whatever the score.
    struct Case {
        int Score;
        bool Mine;
        float X;
        std::vector<bool> Markers;
    };
    const std::vector<Case> cases = {
        {0, true, 272, {true, true, true}},
        {50, true, 434.75f, {true, true, true}},
        {100, true, 597.5f, {true, true, true}},
        {150, true, 896.25f, {true, true, true}},
        {200, true, 1195, {true, true, true}},
        // At or beyond the last threshold: 272 past the last marker, every marker passed.
        {300, true, 2064.5f, {false, false, false}},
        {400, true, 2064.5f, {false, false, false}},
        {0, false, 272, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Score) + (c.Mine ? " mine" : " other"));
        RacingRatingItemView* lane = Lane(c.Score, c.Mine);
        ASSERT_NE(lane, nullptr);
        // A static of the class, not of the lane: with these markers it holds the last one's
        // place, and the finish lies 272 beyond it.
        EXPECT_FLOAT_EQ(RacingRatingItemView::END_X, 1792.5f);
        EXPECT_FLOAT_EQ(lane->GetXByScore(), c.X);
        EXPECT_EQ(MarkersShown(*lane), c.Markers);
        ASSERT_EQ(lane->ThresholdsClips.size(), 3U);
        EXPECT_FLOAT_EQ(lane->ThresholdsClips[1]->X(), 1195);
        EXPECT_EQ(TextOf(lane->ThresholdsClips[1]->count), "200");
    }
}

TEST_F(RacingRatingTrackTest, TheShownScoreFollowsTheAnimalAndNeverStopsOneShort)
{
    RacingRatingItemView* lane = Lane(350);
    ASSERT_NE(lane, nullptr);
    // The inverse of the score-to-place rule. Left of the start counts as 0, and past the last
    // marker the score runs on to the community's own: 1928.5 is halfway from 1792.5 to 2064.5, so
    // 300 + 50 / 2 = 325.
    const std::vector<std::pair<float, int>> byX = {
        {100, 0}, {272, 0}, {434.75f, 50}, {597.5f, 100}, {896.25f, 150}, {1792.5f, 300}, {1928.5f, 325}, {2064.5f, 350}};
    for (const auto& [x, score] : byX) {
        lane->SetAnimalX(x);
        EXPECT_EQ(lane->GetScoreByX(), score) << "x " << x;
    }
    // A value one away from the community's score on either side is shown as that score; two away
    // is shown as it is.
    const std::vector<std::pair<int, std::string>> shown = {{349, "350"}, {351, "350"}, {348, "348"}, {350, "350"}};
    for (const auto& [value, text] : shown) {
        lane->UpdateAnimal(value);
        EXPECT_EQ(TextOf(lane->stars), text) << value;
    }
}

TEST_F(RacingRatingTrackTest, AMoveLastsByItsShareOfTheTrack)
{
    RacingRatingItemView* lane = Lane(300);
    ASSERT_NE(lane, nullptr);
    const float target = lane->GetXByScore();
    // Ten seconds for a distance of 1792.5, and in proportion below it: 896.25 takes 5. A distance
    // of 1 is not worth a move and takes 0, while 10 takes 1.25 seconds, far more than the 0.06
    // its share would give.
    const std::vector<std::pair<float, float>> byDistance = {
        {0, 0}, {1, 0}, {10, 1.25f}, {896.25f, 5}, {1792.5f, 10}};
    for (const auto& [distance, seconds] : byDistance) {
        lane->SetAnimalX(target - distance);
        EXPECT_FLOAT_EQ(lane->GetDurationByScore(), seconds) << "distance " << distance;
    }
}

TEST_F(RacingRatingTrackTest, AnAnimalRunsFromItsStartButNeverFromAheadOfItsTarget)
{
    RacingRatingItemView* fallen = Lane(100);
    ASSERT_NE(fallen, nullptr);
    // A start ahead of the target, as after a drop in score, puts the animal on the target at
    // once. The return value is the target cut to a whole number, 597 for 597.5, which is the form
    // the settings store.
    EXPECT_EQ(fallen->Refresh(1500, nullptr), 597);
    EXPECT_FLOAT_EQ(fallen->AnimalX(), 597.5f);
    EXPECT_FLOAT_EQ(fallen->GetDurationByScore(), 0);

    RacingRatingItemView* runner = Lane(150);
    ASSERT_NE(runner, nullptr);
    // A start of 0 lies before the track, so the animal begins at 272 and still runs to its
    // target.
    EXPECT_EQ(runner->Refresh(0, nullptr), 896);
    EXPECT_FLOAT_EQ(runner->AnimalX(), 272);
    // Collects each text shown on the way. Frames sample the run at discrete points, so a given
    // score may be skipped, which is why either 100 or 101 will do; 149 must never appear, being
    // one short of the final 150.
    std::set<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        Frame();
        texts.insert(TextOf(runner->stars));
    }
    EXPECT_FLOAT_EQ(runner->AnimalX(), 896.25f);
    EXPECT_EQ(TextOf(runner->stars), "150");
    EXPECT_EQ(texts.count("149"), 0U);
    EXPECT_TRUE(texts.count("100") == 1 || texts.count("101") == 1) << "the score counts up with the run";
}

TEST_F(RacingRatingTrackTest, APassedMarkerFadesOnceAndShowsAgainAfterALowerScore)
{
    // A stored index ahead of the score belongs to an earlier race.
    Settings().SetFirstThresholdIndex(3);
    RacingRatingItemView* lane = Lane(150);
    ASSERT_NE(lane, nullptr);
    // A score of 150 has passed one marker, so a stored 3 can't belong to this race and the lane
    // begins from 0 with its markers all showing.
    EXPECT_EQ(lane->lastIndex, 0);
    EXPECT_EQ(MarkersShown(*lane), (std::vector<bool>{true, true, true}));
    lane->Refresh(0, nullptr);
    // Long enough for both the run and the fade. Only then is the index 1 stored, and the next two
    // lanes depend on it.
    Frames(200);
    EXPECT_EQ(Settings().FirstThresholdIndex(), 1);
    EXPECT_FLOAT_EQ(lane->ThresholdsClips[0]->Alpha(), 0);
    EXPECT_FLOAT_EQ(lane->ThresholdsClips[1]->Alpha(), 1);

    // Same score, stored index 1: the first marker is gone from the start and does not fade a
    // second time.
    RacingRatingItemView* again = Lane(150);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(MarkersShown(*again), (std::vector<bool>{false, true, true}));

    // A score of 50 has passed no marker, so the stored 1 is ahead of it and is dropped as in the
    // first step.
    RacingRatingItemView* newRace = Lane(50);
    ASSERT_NE(newRace, nullptr);
    EXPECT_EQ(MarkersShown(*newRace), (std::vector<bool>{true, true, true}));
}

TEST_F(RacingRatingTrackTest, ALeagueWithoutThresholdsForTheCommunitysSizeDrawsLanesWithoutMarkers)
{
    // The fixture's league has no threshold sets at all.
    RacingRatingClip* track = OpenTrack();
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->MyCommunityClip);
    EXPECT_TRUE(track->MyCommunityClip->ThresholdsClips.empty());
    // Without markers the track has no length, yet the duration must still come out as 0 and the
    // animal stay at its start.
    EXPECT_FLOAT_EQ(RacingRatingItemView::END_X, 0);
    EXPECT_FLOAT_EQ(track->MyCommunityClip->AnimalX(), 272);
    EXPECT_EQ(track->MyCommunityClip->GetDurationByScore(), 0);
    ASSERT_EQ(track->OtherCommunities.size(), 1U);
    EXPECT_EQ(track->OtherCommunities[0]->Community->Name, "Theirs");
    EXPECT_EQ(Settings().LastRacingPositions(), (std::vector<int>{272, 272}));
}

TEST_F(RacingRatingTrackTest, LanesStartFromTheStoredPlacesAndStoreOnePerLane)
{
    struct Case {
        const char* Name;
        // Whole places in display order, our lane first. A missing entry means the start at 272,
        // and entries beyond the two lanes are ignored.
        std::optional<std::vector<int>> Stored;
        float MineStart;
        float OtherStart;
    };
    // Ours scores 150 (896.25), theirs 100 (597.5).
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, 272, 272},
        {"shorter", std::vector<int>{500}, 500, 272},
        {"longer", std::vector<int>{600, 400, 999, 5}, 600, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetLeagueThresholds(30);
        // The settings have to be written before the window opens, as opening the track reads them
        // and then overwrites them.
        Settings().SetLastRacingPositions(c.Stored);
        StartRace();
        Mine()->score = 150;
        Racing().GetRacingByCid("9")->score = 100;
        RacingWindow* window = Open();
        ASSERT_NE(window, nullptr);
        window->OnBookmarkClick(RacingWindow::BOOKMARK_RATING);
        // No frame is drawn between the tab's opening and these checks, so the animals still stand
        // at their starting places.
        RacingRatingClip* track = window->ratingClip.Get();
        ASSERT_NE(track, nullptr);
        ASSERT_TRUE(track->MyCommunityClip);
        ASSERT_EQ(track->OtherCommunities.size(), 1U);
        EXPECT_FLOAT_EQ(track->MyCommunityClip->AnimalX(), c.MineStart);
        EXPECT_FLOAT_EQ(track->OtherCommunities[0]->AnimalX(), c.OtherStart);
        // The targets are stored as soon as the track opens, while the animals have yet to run, so
        // closing the window early loses nothing. The longer list shrinks to two entries.
        EXPECT_EQ(Settings().LastRacingPositions(), (std::vector<int>{896, 597}));
        Frames(200);
        EXPECT_FLOAT_EQ(track->MyCommunityClip->AnimalX(), 896.25f);
        // The window has to be gone before the next case opens its own with other stored places.
        window->Close();
        Frames(30);
    }
}

} // namespace
