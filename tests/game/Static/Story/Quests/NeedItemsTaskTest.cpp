// A need task ends once the player holds the needed items.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests build a need task from JSON, compare Progress with Need and watch the promise of Run
// as the player's stock or story energy changes. LoadIsland comes before TaskOf. TaskOf replaces
// the fixture's quests, so a task reference from an earlier call is not to be used after the next
// one.
class NeedItemsTaskTest : public test::StoryTaskFixture {};

TEST_F(NeedItemsTaskTest, TheTaskEndsWhenTheStockHoldsTheNeedAndWithoutItemsAtOnce)
{
    ASSERT_TRUE(LoadIsland());
    LocationTask& task = TaskOf(R"({"type": "need_it", "it": [{"id": 10, "cnt": 2}]})");
    const engine::Promise<void> run = task.Run();
    EXPECT_TRUE(run.IsPending());
    EXPECT_EQ(task.Need(), 2);
    Game::User->Items->AddItems(std::vector<ItemCount>{ItemCount(MILK, 1)});
    EXPECT_EQ(task.Progress(), 1);
    EXPECT_TRUE(run.IsPending());
    // The second unit makes 1 + 1 = 2, and the promise resolves within this call, with no frame
    // run in between.
    Game::User->Items->AddItems(std::vector<ItemCount>{ItemCount(MILK, 1)});
    EXPECT_TRUE(run.IsResolved());

    LocationTask& none = TaskOf(R"({"type": "need_it"})");
    EXPECT_EQ(none.Progress(), 0);
    // With no items listed the task reports 0 of 1 and still ends at once, so its end cannot be
    // deduced from progress reaching need.
    EXPECT_EQ(none.Need(), 1);
    EXPECT_TRUE(none.Run().IsResolved());
}

TEST_F(NeedItemsTaskTest, AStoryEnergyNeedCountsTheEnergyModel)
{
    ASSERT_TRUE(LoadIsland());
    auto energy = std::make_shared<UserStoryEnergy>(Game::User.get());
    energy->BonusEnergy = 3;
    Game::User->StoryEnergy = energy;
    LocationTask& task = TaskOf(R"({"type": "need_it", "it": [{"id": 6, "cnt": 5}]})");
    // Item 6 is counted from the energy model, not the stock: a bonus of 3 reads as 3 of 5.
    EXPECT_EQ(task.Progress(), 3);
    EXPECT_EQ(task.Need(), 5);
    // The need is met before Run is called, so the task has to check it on starting and not just
    // wait for a change.
    energy->BonusEnergy = 5;
    EXPECT_TRUE(task.Run().IsResolved());
    Game::User->StoryEnergy = nullptr;
}

} // namespace
