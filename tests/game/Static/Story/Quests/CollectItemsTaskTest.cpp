// A collect task counts the map's collection counters, which only grow.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Quests/CollectItemsTask.h"
#include "User/Map/Components/UserMapItemsStatisticComponent.h"

#include <gtest/gtest.h>

namespace {

// Drives collect tasks through the map's statistic component, which is added before the island
// loads. AddCount raises a counter, and a running task settles inside the call that meets its last
// need.
class CollectItemsTaskTest : public test::StoryTaskFixture {};

TEST_F(CollectItemsTaskTest, TheTaskEndsWhenEveryCounterReachesItsNeedAndShowsTheFirstItemsCount)
{
    auto& counters = Island().AddMapComponent<UserMapItemsStatisticComponent>();
    ASSERT_TRUE(LoadIsland());
    counters.AddCount(MILK, 5);
    counters.AddCount(TICKET, 2);
    LocationTask& task = TaskOf(R"({"type": "collect_it", "it": [{"id": 10, "cnt": 5}, {"id": 7, "cnt": 3}]})");
    const engine::Promise<void> run = task.Run();
    EXPECT_TRUE(run.IsPending());
    // Progress and Need follow the first item only. It already stands at 5 of 5, yet the task
    // stays pending because the second has 2 of 3.
    EXPECT_EQ(task.Progress(), 5);
    EXPECT_EQ(task.Need(), 5);
    EXPECT_TRUE(task.CanGetHelp());
    counters.AddCount(TICKET, 1);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(task.IsDisposed);
}

TEST_F(CollectItemsTaskTest, WithoutASubjectListTheRunFailsAndAnEmptyListEndsAtOnce)
{
    Island().AddMapComponent<UserMapItemsStatisticComponent>();
    ASSERT_TRUE(LoadIsland());
    // An absent list is not an empty one: it reads 0 of 1 and its run is rejected, while an empty
    // list has nothing left to collect.
    LocationTask& none = TaskOf(R"({"type": "collect_it"})");
    EXPECT_EQ(none.Progress(), 0);
    EXPECT_EQ(none.Need(), 1);
    EXPECT_FALSE(none.CanGetHelp());
    EXPECT_TRUE(none.Run().IsRejected());
    EXPECT_TRUE(TaskOf(R"({"type": "collect_it", "it": []})").Run().IsResolved());
}

} // namespace
