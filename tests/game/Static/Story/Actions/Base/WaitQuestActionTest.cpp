// The wait for a quest of the location: it holds until the player's quest has
// got its reward, lets the chain go on for a quest the player lacks, and keeps
// its quest id in the file; the editor picks the quest from the location's.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Actions/Base/WaitQuestAction.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WaitQuestActionTest : public test::StoryTaskFixture {
protected:
    // Quest 1 waits for quest 2 in its only task.
    WaitQuestAction& WaitFor(const std::string& questMember)
    {
        auto quests = std::make_shared<LocationQuests>(&Island(),
            engine::json::Value::parse(R"({"1": {"id": 1, "tasks": [{"type": "tutor", "act": [{"type": "wait_quest")"
                + questMember + R"(}]}]}, "2": {"id": 2}})"));
        Island().GetUserMapComponent<UserMapQuestComponent>()->Init(quests);
        Quests = quests;
        return *(*Quests)[1]->GetActionsByType<WaitQuestAction>().front();
    }
    static UserQuestsLocation& Player() { return *Island().GetUserMapComponent<UserMapQuestComponent>()->UserQuests; }
};

TEST_F(WaitQuestActionTest, TheWaitHoldsUntilThePlayersQuestHasGotItsReward)
{
    ASSERT_TRUE(LoadIsland());
    WaitQuestAction& wait = WaitFor(R"(, "quest": 2)");
    ASSERT_EQ(wait.questId, 2);
    const engine::Promise<void> run = wait.Run();
    Player().EventsUpdated.Invoke();
    EXPECT_TRUE(run.IsPending());
    Player()[2]->SetEnd(true);
    Player().EventsUpdated.Invoke();
    EXPECT_TRUE(run.IsResolved());
}

TEST_F(WaitQuestActionTest, AQuestThePlayerLacksEndsTheWaitAtOnceAndTheIdIsWrittenOnlyWhenSet)
{
    ASSERT_TRUE(LoadIsland());
    WaitQuestAction& missing = WaitFor(R"(, "quest": 9)");
    EXPECT_EQ(missing.Serialize().value("quest", 0), 9);
    EXPECT_TRUE(missing.Run().IsResolved());

    WaitQuestAction& unset = WaitFor("");
    EXPECT_FALSE(unset.Serialize().contains("quest"));
    EXPECT_TRUE(unset.Run().IsResolved());
}

TEST_F(WaitQuestActionTest, TheEditorChoosesAmongTheLocationsQuestsByIdAndIgnoresOtherText)
{
    ASSERT_TRUE(LoadIsland());
    WaitQuestAction& wait = WaitFor("");
    const std::vector<IDropAction::Choice> choices = wait.Drop();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].first, (*Quests)[1]->LocaliseName());
    EXPECT_EQ(choices[1].second, "2");
    wait.SetSelectDrop("2");
    EXPECT_EQ(wait.questId, 2);
    wait.SetSelectDrop("two");
    EXPECT_EQ(wait.SelectDrop(), "2") << "text that is no id changes nothing";
}

} // namespace
