// The story map tutorial: the player thinks of the islands until the story
// map opens; the map then cannot be closed, its home button is dead, and a
// tap on an island lets it go and saves the tutorial.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "Tutors/TutorStoryMap.h"
#include "UI/Screens/StoryMapWindow/StoryMapButtonSpecial.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A farm with a single bench is enough, since these tests act on the player and on the story map
// window. Each test starts the tutorial itself and opens the map by hand.
class TutorStoryMapTest : public test::TutorFarmFixture {
protected:
    TutorStoryMapTest()
    {
        UseCatalogue(R"({"decor": {"100": {"id": 100, "#id": "bench", "lvls": {"1": {}}}}})");
        LoadFarm(R"({"map":[[1,100,20,66,0]]})");
    }
};

TEST_F(TutorStoryMapTest, TheMapStaysOpenWithADeadHomeButtonUntilAnIslandIsTapped)
{
    auto tutor = std::make_shared<TutorStoryMap>();
    Tutor().AddTutorAndStart(tutor);
    Frames(3);
    ASSERT_TRUE(Tutor().TutorsHasType<TutorStoryMap>());
    // A fresh object that is told nothing about the tutorial: its answer turns from true to false
    // with the tutorial's end, so it is looked up at each call.
    const MapObjectFeatures features;
    EXPECT_TRUE(features.TutorsHasStoryMap()) << "an unavailable speed-up house asks";
    EXPECT_TRUE(Thinking());
    EXPECT_FALSE(Player().IsTouchAvailable());

    // Opening the map is the step the tutorial waits for: it passes from holding the player to
    // holding this window.
    StoryMapWindow* map = Windows->ScreenChange<StoryMapWindow>(false, nullptr, false);
    Frames(3);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(tutor->HeldWindow(), map);
    EXPECT_FALSE(Thinking()) << "the player is let go as the map opens";
    EXPECT_TRUE(Player().IsTouchAvailable());
    EXPECT_FALSE(map->CanClose.Value());
    ASSERT_NE(map->BackCloserBlock.Get(), nullptr);
    EXPECT_TRUE(map->BackCloserBlock->ActiveSelf());
    // Asked to close while CanClose is false. The 30 frames after it matter: the last test shows
    // that a permitted close is done in that time, so a map still open here was really held.
    map->Close();
    Frames(30);
    EXPECT_NE(Windows->GetOpenWindow<StoryMapWindow>(), nullptr) << "the held map does not close";
    EXPECT_TRUE(Tutor().TutorsHasType<TutorStoryMap>());

    ASSERT_TRUE(map->IslandClickCallback);
    // Calls what an island tap would call. No frame runs before the checks below, so the end, the
    // save and the release happen within the call.
    map->IslandClickCallback();
    EXPECT_FALSE(Tutor().TutorsHasType<TutorStoryMap>());
    EXPECT_FALSE(features.TutorsHasStoryMap());
    EXPECT_EQ(Settings().GetInt("sm_t"), 1);
    EXPECT_TRUE(map->CanClose.Value());
    EXPECT_FALSE(map->BackCloserBlock->ActiveSelf());
}

// The map lets itself be closed once it has drawn its events: the hold lasts beyond that.
TEST_F(TutorStoryMapTest, TheHeldMapStaysShutAfterItHasDrawn)
{
    Tutor().AddTutorAndStart(std::make_shared<TutorStoryMap>());
    StoryMapWindow* map = Windows->ScreenChange<StoryMapWindow>(false, nullptr, false);
    ASSERT_NE(map, nullptr);
    Frames(60);
    // Without this the test could pass before the drawing is over and would say nothing about the
    // moment when the map would let itself be closed.
    ASSERT_FALSE(map->DrawPromise().IsPending());
    EXPECT_FALSE(map->CanClose.Value());
    // The back key takes a different call from the Close in the first test, and the hold has to
    // stop it as well.
    map->Back();
    Frames(30);
    EXPECT_NE(Windows->GetOpenWindow<StoryMapWindow>(), nullptr) << "the back key leaves the held map open";
    EXPECT_TRUE(Tutor().TutorsHasType<TutorStoryMap>());
}

TEST_F(TutorStoryMapTest, AnEarlyEndLetsTheHeldMapClose)
{
    auto tutor = std::make_shared<TutorStoryMap>();
    Tutor().AddTutorAndStart(tutor);
    StoryMapWindow* map = Windows->ScreenChange<StoryMapWindow>(false, nullptr, false);
    Frames(3);
    ASSERT_NE(map, nullptr);
    // Ends the tutorial with no island tapped: the window is released at once, but the key stays
    // 0, so the tutorial is not recorded as shown.
    Tutor().StopTutorIfItExist<TutorStoryMap>();
    EXPECT_TRUE(map->CanClose.Value());
    EXPECT_EQ(Settings().GetInt("sm_t"), 0);
    // The same call that the first test sees refused now closes the map, which shows that the hold
    // is really gone and not just the flag.
    map->Close();
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<StoryMapWindow>(), nullptr);
}

} // namespace
