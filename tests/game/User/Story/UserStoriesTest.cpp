/*
 * Feeds "story_times", "story_data" and "story_areas" sections to a player's stories and checks
 * what each location keeps, what state it is in and which lists it appears in. Several sections
 * can arrive in one answer, and later answers are merged into the locations made by earlier ones.
 * Time-dependent results are measured against a fixed device clock, which the fixture sets up and
 * takes away again.
 */
#include "game/User/PlayerFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Times in the tests relate to this value: an "etm" of 1700000600 lies 600 seconds ahead, an "stm"
// of 1699999000 lies 1000 seconds back.
constexpr std::int64_t STORIES_NOW = 1'700'000'000;

// Holds the stories of the player made by the base fixture and freezes the game clock. The clock
// is global, so the destructor removes it again; otherwise later tests would run at STORIES_NOW.
class UserStoriesTest : public test::PlayerFixture {
protected:
    UserStoriesTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return STORIES_NOW; });
        GameTime::SetDirty();
    }

    ~UserStoriesTest() override
    {
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }

    // Takes the inside of a JSON object without its braces, so a test can put several sections
    // into one answer by joining them with commas.
    void Apply(const std::string& sections)
    {
        auto record = engine::json::FromText<ServerUser>("{" + sections + "}");
        ASSERT_TRUE(record.has_value());
        Stories.Update(*record);
    }

    UserStory& Story(int areaId) { return Stories.GetLocationById(areaId); }

    // Turns the list into area ids and keeps its order, so one comparison checks both membership
    // and sorting.
    static std::vector<int> Areas(const std::vector<UserStory*>& stories)
    {
        std::vector<int> areas;
        for (const UserStory* story : stories) {
            areas.push_back(story->AreaId);
        }
        return areas;
    }

    // Receives a plain pointer to the player, so that player has to stay alive as long as the
    // stories are used.
    UserStories Stories{Game::User.get()};
};

TEST_F(UserStoriesTest, StoryTimesNumberTheLatestListAndTheirEndTimeWins)
{
    // The index is the position in the list, from 0. Area 7 stands at 0 and 2 and ends with 2.
    Apply(R"("story_times": [{"id": 7}, {"id": 8}, {"id": 7}])");
    EXPECT_EQ(Story(7).Time.ShowIndex, 2) << "named twice, the later index";
    EXPECT_EQ(Story(8).Time.ShowIndex, 1);

    // A new list renumbers everything: 8 moves from 1 to 0, and 7, no longer listed, falls back to
    // -1.
    Apply(R"("story_times": [{"id": 8}])");
    EXPECT_EQ(Story(7).Time.ShowIndex, -1) << "absent from the latest list";
    Apply(R"("story_data": {"8": {"s": "active"}})");
    EXPECT_EQ(Story(8).Time.ShowIndex, 0) << "an answer without the list keeps the indexes";

    // Both sections set the end time of area 9 in the same answer, 500 and 900; the value from
    // "story_times" stays whatever the order in the text.
    Apply(R"("story_data": {"9": {"s": "active", "tm": 500}}, "story_times": [{"id": 9, "etm": 900}])");
    EXPECT_EQ(Story(9).Time.EndTime, 900) << "\"etm\" is applied after \"tm\"";
    // A "tm" of 0 does not clear the end time either, so 900 remains from the answer before.
    Apply(R"("story_data": {"9": {"s": "", "tm": 0}})");
    EXPECT_EQ(Story(9).Time.EndTime, 900);
    EXPECT_EQ(Story(9).StoryProgress.Status, "active") << "an empty status changes nothing";
}

TEST_F(UserStoriesTest, AStoryTimeWithoutAnAreaIsSkippedButKeepsItsPlace)
{
    // The skipped entries still use up positions 0 and 1, which is why area 7 gets 2.
    Apply(R"("story_times": [{"id": 0, "etm": 900}, {"id": -3}, {"id": 7}])");
    EXPECT_EQ(Story(7).Time.ShowIndex, 2);
    EXPECT_EQ(Stories.All().size(), 1U) << "no location for area 0 or below";
}

TEST_F(UserStoriesTest, APresentTextReplacesTheOldOneEvenWhenEmpty)
{
    Apply(R"("story_areas": {"1": {"1": {"id": 40, "title": "isl_40", "icon": "pic"}}},
        "story_times": [{"id": 40, "type": "event", "sub_type": "circus"}])");
    // The same records without their texts. This differs from the empty strings sent next, which
    // do overwrite.
    Apply(R"("story_areas": {"1": {"1": {"id": 40}}}, "story_times": [{"id": 40}])");
    ASSERT_NE(Story(40).UserStoryIsland, nullptr);
    EXPECT_EQ(Story(40).UserStoryIsland->TitleKey, "isl_40") << "absent keeps";
    EXPECT_EQ(Story(40).Time.Type, "event");

    Apply(R"("story_areas": {"1": {"1": {"id": 40, "title": "", "icon": ""}}},
        "story_times": [{"id": 40, "type": "", "sub_type": ""}])");
    EXPECT_EQ(Story(40).UserStoryIsland->TitleKey, "");
    EXPECT_EQ(Story(40).UserStoryIsland->Icon, "");
    EXPECT_EQ(Story(40).Time.Type, "");
    EXPECT_EQ(Story(40).Time.SubType, "");
}

TEST_F(UserStoriesTest, ProgressFollowsItsStatusAndTimes)
{
    // StartIn and EndIn are seconds from STORIES_NOW, negative for the past; 0 leaves the time
    // unset.
    struct Case {
        const char* Name;
        const char* Status;
        int StartIn;
        int EndIn;
        bool NeedInit;
        bool Complete;
        bool ActiveIsland;
    };
    // An "end" status counts as complete only once the story could start again: with a start 60
    // seconds ahead it is neither complete nor ready to begin. An "active" story stays active one
    // second past its end time.
    const std::vector<Case> cases{
        {"never sent", "", 0, 0, true, false, false},
        {"active", "active", 0, 0, false, false, true},
        {"ended, may start anew", "end", 0, 0, true, true, false},
        {"ended before its start", "end", 60, 0, false, false, false},
        {"active past its end", "active", 0, -1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UserStory story(5, Game::User.get());
        story.StoryProgress.UpdateStatus(c.Status);
        story.Time.StartTime = c.StartIn != 0 ? STORIES_NOW + c.StartIn : 0;
        story.Time.EndTime = c.EndIn != 0 ? STORIES_NOW + c.EndIn : 0;
        EXPECT_EQ(story.StoryProgress.NeedInit(), c.NeedInit);
        EXPECT_EQ(story.StoryProgress.IsComplete(), c.Complete);
        EXPECT_EQ(story.StoryProgress.IsActiveIsland(), c.ActiveIsland);
        // Done last in each pass, since the mark overrides the status for good as far as the later
        // checks go.
        story.StoryProgress.MarkAsComplete();
        EXPECT_TRUE(story.StoryProgress.IsComplete()) << "the complete mark wins";
        EXPECT_FALSE(story.StoryProgress.IsActiveIsland());
    }
}

TEST_F(UserStoriesTest, EventStoriesNeedAnEndTimeAndComeByShowIndex)
{
    Apply(R"("story_times": [{"id": 34, "etm": 1700000600, "type": "animal"}, {"id": 31, "etm": 1700000600},
        {"id": 33}, {"id": 32, "stm": 1699999000, "etm": 1700000600}])");
    test::UpdateStoryAreas(Stories, {{1, 1, 40}});
    // Area 40 gets a running end time as well, so its absence from the event list can only come
    // from its being an island.
    Story(40).Time.EndTime = STORIES_NOW + 600;

    EXPECT_EQ(Areas(Stories.GetAllEventStories()), (std::vector<int>{34, 31, 32}))
        << "in the server's order; 33 has no end time, 40 is an island";
    EXPECT_EQ(Stories.GetAnyAnimalStory(), &Story(34));
    EXPECT_TRUE(Story(31).NeedEventEnterWindow());
    EXPECT_FALSE(Story(34).NeedEventEnterWindow()) << "an animal story has none";
    EXPECT_TRUE(Story(40).NeedStoryIslandEnterWindow());
    EXPECT_FALSE(Story(31).NeedStoryIslandEnterWindow());

    // Area 31 has ended and may begin again, so it counts as not started, as does 34, for which no
    // status was sent. Area 32 is active and drops out of that list but stays on the map.
    Apply(R"("story_data": {"31": {"s": "end"}, "32": {"s": "active"}})");
    EXPECT_EQ(Areas(Stories.GetNotInitedEventStories()), (std::vector<int>{34, 31}));
    EXPECT_EQ(Areas(Stories.GetEventStoriesToShowInMap()), (std::vector<int>{34, 31, 32})) << "ended ones start anew";
}

TEST_F(UserStoriesTest, AnEventAboveThePlayersLevelIsShownButNotAvailable)
{
    // The level of 5 blocks starting the story, not showing it, so NeedInit is false while the map
    // still has the event.
    Apply(R"("story_times": [{"id": 31, "etm": 1700000600, "init_level": 5}])");
    EXPECT_FALSE(Story(31).Time.IsAvailable());
    EXPECT_FALSE(Story(31).StoryProgress.NeedInit());
    EXPECT_TRUE(Story(31).NeedToShowInMap());

    // This copy keeps the player alive while Game::User is empty, because Stories holds only a
    // plain pointer to it. The global is put back before the test ends.
    const auto player = Game::User;
    Game::User.reset();
    EXPECT_FALSE(Story(31).Time.HaveLevel()) << "no current player";
    Game::User = player;
}

} // namespace
