/*
 * Builds story chapters from island records and checks how islands are linked, which one is
 * current and what state the others take from it. Progress is changed through the locations, after
 * which the chapters search for the current island again; states and playability follow from that
 * search. A running timer needs the clock, so the fixture fixes the time. The stories are stored
 * on the global player and can be replaced within a test to begin without chapters.
 */
#include "game/User/PlayerFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The fixed current time; TimerRuns places an end time 600 seconds after it.
constexpr std::int64_t CHAPTERS_NOW = 1'700'000'000;

// Area ids follow a pattern in these tests: the first digit is the chapter and the second the
// island, so 21 is island 1 of chapter 2. The helpers read the stories through Game::User on each
// call and so keep working after a test has replaced them.
class UserStoryChaptersTest : public test::PlayerFixture {
protected:
    UserStoryChaptersTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return CHAPTERS_NOW; });
        GameTime::SetDirty();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
    }

    ~UserStoryChaptersTest() override
    {
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }

    static UserStories& Stories() { return *Game::User->UserStories; }
    static UserStoryChapters& Chapters() { return Stories().Chapters; }
    // Valid only for an area that a "story_areas" update has already named, because the island
    // pointer is dereferenced without a check.
    static UserStoryIsland& IslandOf(int areaId) { return *Stories().GetLocationById(areaId).UserStoryIsland; }
    static void Ended(int areaId) { test::SetStoryProgress(Stories(), areaId, UserStoryProgress::STATUS_END); }
    // An active status with an end time still ahead is what makes an island count as waiting on
    // its timer.
    static void TimerRuns(int areaId)
    {
        test::SetStoryProgress(Stories(), areaId, UserStoryProgress::STATUS_ACTIVE, CHAPTERS_NOW + 600);
    }
};

TEST_F(UserStoryChaptersTest, AFirstChapterWithoutIslandsHasNoCurrentIslandAndSaysSo)
{
    UserStoryChapters::Section section;
    // Indexing alone creates chapter 1 with no islands in it, which is not the same as leaving the
    // chapter out.
    section[1];
    ServerStoryIsland island;
    island.Id = 21;
    section[2][1] = island;
    // Created before Update so that a warning given during the update or the later search is
    // recorded.
    LogRecord log;
    Chapters().Update(&section);

    EXPECT_EQ(Chapters().CalculateCurrentIsland(true), nullptr);
    EXPECT_EQ(Chapters().CurrentStoryIsland(), nullptr);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[Story] Chapter 1 has no island to start the story from"),
        warnings.end());
}

TEST_F(UserStoryChaptersTest, ChaptersOfOneAnswerAreLinkedInIdOrder)
{
    // The islands are passed out of order on purpose. The chain must still run 11, 12, 21, 22.
    test::UpdateStoryAreas(Stories(), {{2, 1, 21}, {2, 2, 22}, {1, 2, 12}, {1, 1, 11}});
    EXPECT_EQ(IslandOf(11).Next, &IslandOf(12));
    EXPECT_EQ(IslandOf(12).Next, &IslandOf(21)) << "across the chapter border";
    EXPECT_EQ(IslandOf(21).Previous, &IslandOf(12));
    EXPECT_EQ(Chapters().FirstUserStoryChapter->Id, 1);
    EXPECT_EQ(Chapters().LastUserStoryChapter->Id, 2);
    EXPECT_EQ(Chapters().GetById(1)->Next, Chapters().GetById(2).get());

    // Chapter 3 arrives alone, so 22 stays the end of the chain. It also holds just island 2, and
    // the first island is looked up by id 1, so that pointer is null.
    test::UpdateStoryAreas(Stories(), {{3, 2, 32}});
    EXPECT_EQ(IslandOf(22).Next, nullptr) << "a chapter of another answer is not linked";
    EXPECT_EQ(Chapters().GetById(3)->FirstUserStoryIsland, nullptr) << "chapter 3 has no island 1";
    EXPECT_EQ(IslandOf(32).Previous, nullptr);

    test::UpdateStoryAreas(Stories(), {{1, 2, 12}});
    EXPECT_EQ(Chapters().GetById(1)->Islands.size(), 2U) << "an update of some islands keeps the others";
    EXPECT_EQ(Chapters().GetById(1)->LastUserStoryIsland, &IslandOf(12));
    // The islands gathered over three updates are 11, 12, 21, 22 and 32; sending 12 again adds
    // none.
    EXPECT_EQ(Chapters().AllIslands().size(), 5U);
}

TEST_F(UserStoryChaptersTest, TheCurrentIslandStopsBeforeADisabledOne)
{
    // Island 4 is disabled. After 11, 12 and 13 have ended the search has nowhere to go and stays
    // on 13, although 13 is complete.
    test::UpdateStoryAreas(Stories(), {{1, 1, 11}, {1, 2, 12}, {1, 3, 13}, {1, 4, 14, std::nullopt, true}});
    Ended(11);
    Ended(12);
    Ended(13);
    EXPECT_EQ(Chapters().CurrentStoryIsland(), &IslandOf(13));
    EXPECT_EQ(IslandOf(14).State(), StoryIslandState::ComingSoon);
    EXPECT_FALSE(Chapters().GetById(1)->IsDisabled()) << "one island is open";
}

TEST_F(UserStoryChaptersTest, ARunningTimerCountsAsDoneOnlyForTheCurrentIsland)
{
    test::UpdateStoryAreas(Stories(), {{1, 1, 11}, {1, 2, 12}, {1, 3, 13}, {2, 1, 21}});
    Ended(11);
    TimerRuns(12);
    // The two searches part here: the current island passes over 12 because its timer runs, while
    // the first island not ended is still 12.
    EXPECT_EQ(Chapters().CurrentStoryIsland(), &IslandOf(13));
    EXPECT_EQ(Chapters().CurrentFirstNotEndedIsland(), &IslandOf(12));

    struct Case {
        int AreaId;
        StoryIslandState State;
    };
    // Island 21 is locked because it lies in a chapter after the current one, 13 being in chapter
    // 1.
    for (const Case& c : {Case{11, StoryIslandState::Passed}, Case{12, StoryIslandState::CompleteTimerTick},
             Case{13, StoryIslandState::Current}, Case{21, StoryIslandState::Locked}}) {
        SCOPED_TRACE(c.AreaId);
        EXPECT_EQ(IslandOf(c.AreaId).State(), c.State);
    }
    EXPECT_TRUE(IslandOf(13).CanPlay()) << "the previous island's timer runs";
    EXPECT_TRUE(IslandOf(12).CanPlay()) << "an island on its timer can be visited";
    EXPECT_FALSE(IslandOf(21).CanPlay());
}

TEST_F(UserStoryChaptersTest, StatesFollowTheCurrentIslandsChapterAndId)
{
    // With 11, 21 and 23 ended, the search stops at 22, the first island in the chain that is not
    // done. The finished 23 behind it does not pull the search forward.
    test::UpdateStoryAreas(Stories(), {{1, 1, 11}, {2, 1, 21}, {2, 2, 22}, {2, 3, 23}, {3, 1, 31}});
    Ended(11);
    Ended(21);
    Ended(23);
    EXPECT_EQ(Chapters().CurrentStoryIsland(), &IslandOf(22));
    EXPECT_EQ(IslandOf(11).State(), StoryIslandState::Passed) << "an earlier chapter";
    EXPECT_EQ(IslandOf(23).State(), StoryIslandState::Passed) << "complete, whatever its id";
    // Ending 31 does not move the current island, since 22 still comes before it, and the chapter
    // comparison outweighs its own progress.
    Ended(31);
    EXPECT_EQ(IslandOf(31).State(), StoryIslandState::Locked) << "a later chapter, whatever its progress";
}

TEST_F(UserStoryChaptersTest, WithoutAFirstIslandThereIsNoCurrentIsland)
{
    EXPECT_EQ(Chapters().CurrentStoryIsland(), nullptr) << "no chapter 1";
    test::UpdateStoryAreas(Stories(), {{1, 2, 12}, {1, 3, 13}});
    EXPECT_EQ(Chapters().CurrentStoryIsland(), &IslandOf(12)) << "the search starts at the lowest island";
    // The only island of chapter 2 is disabled, so the whole chapter is. One open island would be
    // enough to change that.
    test::UpdateStoryAreas(Stories(), {{2, 1, 21, std::nullopt, true}});
    EXPECT_EQ(IslandOf(21).State(), StoryIslandState::ComingSoon);
    EXPECT_TRUE(Chapters().GetById(2)->IsDisabled());

    // New stories drop chapter 1 from above. With chapter 2 alone there is no place to start, so
    // even its enabled first island is locked.
    Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
    test::UpdateStoryAreas(Stories(), {{2, 1, 21}});
    EXPECT_EQ(IslandOf(21).State(), StoryIslandState::Locked) << "no current island: locked";
}

TEST_F(UserStoryChaptersTest, TheIslandOfAnItemIsOneStillToPlay)
{
    // Two islands reward the same item, so the lookup has to choose: the earliest one not yet
    // done.
    test::UpdateStoryAreas(Stories(), {{1, 1, 11, EGG}, {1, 2, 12, EGG}, {1, 3, 13}});
    const Item& egg = *Game::Static->Items->Get(EGG);
    EXPECT_EQ(Chapters().GetStoryIslandByItem(egg).get(), &IslandOf(11));
    Ended(11);
    EXPECT_EQ(Chapters().GetStoryIslandByItem(egg).get(), &IslandOf(12)) << "a passed island is skipped";
    // A running timer counts as done for this lookup too. With 11 ended and 12 on its timer, no
    // island with the item is left.
    TimerRuns(12);
    EXPECT_EQ(Chapters().GetStoryIslandByItem(egg), nullptr);
}

} // namespace
