// A location's quests from the quest file: start on finished prerequisites,
// tasks together then post-actions, the reward flow by quest kind, the end of
// every claimable quest and the prerequisite a waiting task points at. A fake
// quest component marks what the events report, as the map's one does.

#include "game/Map/MapSceneFixture.h"
#include "game/User/PlayerFixture.h"
#include "game/User/Quests/HeldTask.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reports quest and task ends back as done, and keeps their order.
class FakeQuestComponent {
public:
    explicit FakeQuestComponent(UserQuestsLocation& quests, bool endQuests = true)
    {
        // endQuests is captured by value because the constructor's parameter is gone by the time
        // the event fires.
        _quest = quests.OnQuestComplete.Subscribe([this, endQuests](UserQuestLocation& quest) {
            Ended.push_back(quest.Id());
            if (endQuests) {
                quest.SetRemovedFromServer();
            }
        });
        _task = quests.OnTaskComplete.Subscribe([this](UserTaskLocation& task) {
            Tasks.push_back(task.Id());
            // Tasks are marked done whatever endQuests says, since a quest can reach its end only
            // through finished tasks.
            task.SetRemovedFromServer();
        });
    }

    std::vector<int> Ended;
    std::vector<int> Tasks;

private:
    engine::Disposable _quest;
    engine::Disposable _task;
};

// Quests read from quest-file text; held tasks are set in afterwards.
std::shared_ptr<UserQuestsLocation> QuestsOf(const std::string& file)
{
    // No map stands behind these quests, so tests can run them without a scene.
    auto statics = std::make_shared<LocationQuests>(nullptr, engine::json::Value::parse(file));
    return std::make_shared<UserQuestsLocation>(statics, nullptr);
}

// Adds a held task to a quest that is already built. UserQuestsLocation has made its user tasks
// from the static ones by then, so the task must go into both lists. Call it before the quest
// starts, and keep the result to release the task.
std::shared_ptr<test::HeldTask> Hold(UserQuestsLocation& quests, int questId, int taskId)
{
    auto task = std::make_shared<test::HeldTask>(taskId);
    UserQuestLocation& quest = *quests[questId];
    quest.QuestStatic->Tasks.push_back(task);
    quest.AllTasks.push_back(std::make_shared<UserTaskLocation>(task, quest));
    return task;
}

class UserQuestsLocationTest : public test::PlayerFixture {
protected:
    static int Has(int itemId) { return Items().Get(itemId, 1); }
};

TEST_F(UserQuestsLocationTest, AQuestWhoseTasksWereReportedDoneEndsOnItsFirstTryAndPaysItsReward)
{
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 1, "rwrd": [{"i": 1, "cnt": 30}],
        "tasks": [{"type": "unknown", "id": 11}, {"type": "unknown", "id": 12}]}})");
    FakeQuestComponent component(*quests);
    // Marks the tasks directly, without raising OnTaskComplete, so an empty component.Tasks
    // afterwards proves that no task ran.
    for (const auto& task : (*quests)[1]->AllTasks) {
        task->SetRemovedFromServer();
    }
    quests->TryRunNext();
    EXPECT_EQ(component.Tasks, std::vector<int>{}) << "done tasks do not run again";
    EXPECT_EQ(component.Ended, std::vector<int>{1});
    EXPECT_TRUE((*quests)[1]->End());
    // The file's reward of 30 for item 1 arrives as coins.
    EXPECT_EQ(Has(COINS), 30);
}

TEST_F(UserQuestsLocationTest, TasksRunTogetherAndTheNextQuestStartsOnceItsPrerequisiteEntersItsRewardFlow)
{
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 1}, "2": {"id": 2, "type": 1, "prev": [1]}})");
    // Quests are not ended here: the reward flow alone lets the next one start.
    FakeQuestComponent component(*quests, false);
    auto first = Hold(*quests, 1, 11);
    auto second = Hold(*quests, 1, 12);
    auto next = Hold(*quests, 2, 21);
    // One call looks at both quests: 1 starts its two tasks, while 2 stays queued behind its
    // "prev".
    quests->TryRunNext();
    EXPECT_TRUE((*quests)[1]->AllTasks[0]->IsActive);
    EXPECT_TRUE((*quests)[1]->AllTasks[1]->IsActive) << "the tasks run at the same time";
    EXPECT_TRUE((*quests)[2]->AllTasks[0]->InQueue());

    // Released out of order on purpose: the quest has to wait for both tasks, not for the last in
    // the list.
    second->Release();
    EXPECT_EQ(component.Tasks, std::vector<int>{12});
    EXPECT_TRUE(component.Ended.empty());
    // This release carries the whole chain at once: task done, quest 1 reported, reward flow
    // entered, quest 2 started. No frame runs in between, so the checks can follow directly.
    first->Release();
    EXPECT_EQ(component.Ended, std::vector<int>{1});
    EXPECT_FALSE((*quests)[1]->End());
    EXPECT_TRUE((*quests)[1]->GotReward());
    EXPECT_TRUE((*quests)[2]->AllTasks[0]->IsActive) << "the prerequisite in its reward flow counts as done";
    next->Release();
    EXPECT_EQ(component.Ended, (std::vector<int>{1, 2}));
}

TEST_F(UserQuestsLocationTest, ATutorQuestPaysWithoutTextsAndADefaultOneHasThem)
{
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 1, "name": "tutor_q", "desc": "tutor_d", "rwrd": [{"i": 2, "cnt": 4}]},
        "2": {"id": 2, "name": "quest_q", "desc": "quest_d", "head": "fox"}})");
    FakeQuestComponent component(*quests);
    // Quest 1 has both texts in the file, so the empty result comes from its type 1. Quest 2 gives
    // no type and counts as a default quest.
    EXPECT_EQ((*quests)[1]->Title(), "");
    EXPECT_EQ((*quests)[1]->Description(), "");
    EXPECT_EQ((*quests)[2]->Title(), "quest_q");
    EXPECT_EQ((*quests)[2]->GetPersIconName(), "img/quests/newpers/pers_fox");
    quests->TryRunNext();
    // Item 2 is the crystals, so the tutor quest's reward of 4 shows up here.
    EXPECT_EQ(Has(CRYSTALS), 4);
    EXPECT_EQ(component.Ended, (std::vector<int>{1, 2})) << "without a window the default quest ends at once";
}

TEST_F(UserQuestsLocationTest, AQuestWithoutAHeadShowsThePlayersCharacter)
{
    auto quests = QuestsOf(R"({"1": {"id": 1}})");
    Game::User->Character = std::make_shared<UserCharacter>();
    for (const int charId : {UserCharacter::MALE_CHAR_ID, UserCharacter::MALE_CHAR_ID + 1}) {
        // The icon name is asked for again after each change, so it has to follow the character's
        // current id and not a name stored earlier.
        Game::User->Character->CharId.SetValue(charId);
        EXPECT_EQ((*quests)[1]->GetPersIconName(), "img/quests/newpers/pers_" + UserCharacter::GetSex(charId));
    }
}

TEST_F(UserQuestsLocationTest, TryEndAllQuestsEndsEveryClaimableQuestAndMergesTheirRewards)
{
    // 3 is claimable though it waits for 2, which runs once 1 has ended.
    auto quests = QuestsOf(R"({
        "1": {"id": 1, "rwrd": [{"i": 1, "cnt": 5}, {"i": 2, "cnt": 1}], "tasks": [{"type": "unknown", "id": 11}]},
        "2": {"id": 2},
        "3": {"id": 3, "prev": [2], "rwrd": [{"i": 1, "cnt": 7}], "tasks": [{"type": "unknown", "id": 31}]}})");
    FakeQuestComponent component(*quests);
    // Quest 2 has no tasks in the file and would end as soon as it started. The held task keeps it
    // running, so Ended shows only what TryEndAllQuests ended itself.
    Hold(*quests, 2, 21);
    (*quests)[1]->AllTasks[0]->SetRemovedFromServer();
    (*quests)[3]->AllTasks[0]->SetRemovedFromServer();
    std::vector<ItemCount> rewards;
    // The promise is resolved by the time the call returns, which is why rewards can be read
    // without running frames.
    quests->TryEndAllQuests().Then([&rewards](const std::vector<ItemCount>& items) { rewards = items; });
    EXPECT_EQ(component.Ended, (std::vector<int>{1, 3}));
    EXPECT_TRUE((*quests)[2]->IsRunning()) << "ending 1 started the next quests";
    // Counts are added up per item: 5 and 7 of item 1 make 12, while item 2 comes from quest 1
    // alone and stays 1.
    EXPECT_EQ(rewards, (std::vector<ItemCount>{{1, 12}, {2, 1}}));
    EXPECT_EQ(Has(COINS), 0) << "the caller gives the items";
}

TEST_F(UserQuestsLocationTest, ThePreviousAvailableQuestIsFoundDepthFirstAndAMissingPrerequisiteKeepsAQuestWaiting)
{
    auto quests = QuestsOf(R"({
        "1": {"id": 1, "tasks": [{"type": "unknown", "id": 11}]},
        "2": {"id": 2, "type": 1, "prev": [1]},
        "3": {"id": 3, "prev": [2]},
        "4": {"id": 4, "prev": [99]},
        "5": {"id": 5, "prev": [4, 1]}})");
    // Returns 0 when no quest is found, which no quest in the file uses as its id.
    const auto prev = [&quests](int id) {
        const auto found = quests->GetPrevAvailableQuest(*(*quests)[id]->QuestStatic);
        return found != nullptr ? found->Id() : 0;
    };
    EXPECT_EQ(prev(3), 1) << "2 waits for 1, which is the answer";
    EXPECT_EQ(prev(2), 1);
    // The search enters 4 first, finds only the missing 99 there, and goes back to the second
    // prerequisite of 5.
    EXPECT_EQ(prev(5), 1) << "4 is skipped: it waits for a quest the location lacks";
    EXPECT_EQ(prev(1), 0);
    // A prerequisite that cannot be found counts as unfinished, not as absent.
    EXPECT_TRUE((*quests)[4]->HasPrevQuests());
    // Keeps quest 1 unfinished after TryRunNext, so it is still there to be shown below.
    Hold(*quests, 1, 12);
    quests->TryRunNext();
    EXPECT_FALSE((*quests)[4]->IsRunning()) << "never starts, and nothing crashes";
    const std::vector<UserQuestAbstract*> shown = quests->QuestsToShow();
    // Quest 2 is of type 1, and 3, 4 and 5 still wait for others, which leaves quest 1.
    EXPECT_EQ(shown, std::vector<UserQuestAbstract*>{(*quests)[1]}) << "only default quests free of prerequisites";
}

TEST_F(UserQuestsLocationTest, ADisposedSetStartsNothingAndARemovedTaskShowsItsWholeNeed)
{
    auto quests = QuestsOf(R"({"1": {"id": 1}})");
    FakeQuestComponent component(*quests);
    auto held = Hold(*quests, 1, 11);
    UserTaskLocation& task = *(*quests)[1]->AllTasks[0];
    EXPECT_EQ(task.Progress(), 1);
    // HeldTask reports 1 of 3. Once removed, the task answers with its need instead, so a done
    // task shows as full.
    task.SetRemovedFromServer();
    EXPECT_EQ(task.Progress(), 3);
    // The quest's only task is already done, so without this Dispose the next call would end the
    // quest at once.
    quests->Dispose();
    quests->TryRunNext();
    EXPECT_FALSE((*quests)[1]->IsRunning());
    EXPECT_TRUE(component.Ended.empty());
}

// Off the story maps only the collect-items quests run.
class UserQuestsLocationOnFarmTest : public test::MapSceneFixture {};

TEST_F(UserQuestsLocationOnFarmTest, OnTheFarmOnlyCollectItemsQuestsAreTried)
{
    // The farm has to be the current map before TryRunNext, since the map decides which quests are
    // tried.
    ASSERT_TRUE(Load(Farm()));
    auto quests = QuestsOf(R"({"1": {"id": 1}, "2": {"id": 2, "type": 1},
        "3": {"id": 3, "type": 4}, "4": {"id": 4, "type": 4, "prev": [3]}})");
    FakeQuestComponent component(*quests);
    std::vector<std::shared_ptr<test::HeldTask>> held;
    for (const int id : {1, 2, 3, 4}) {
        // Held tasks are numbered ten times their quest: 10, 20, 30 and 40.
        held.push_back(Hold(*quests, id, id * 10));
    }
    // Quests 1 and 2 would start on a story map, having no prerequisites. Here only the two of
    // type 4 are tried, and 4 still waits for 3.
    quests->TryRunNext();
    EXPECT_FALSE((*quests)[1]->IsRunning());
    EXPECT_FALSE((*quests)[2]->IsRunning());
    EXPECT_TRUE((*quests)[3]->IsRunning());
    EXPECT_FALSE((*quests)[4]->IsRunning()) << "the reward part waits for its tasks";
    EXPECT_TRUE(quests->UserStoryCollectItemsQuest()->IsStarted) << "trying the reward part starts the group";
    // The ids start at 1, so index 2 is the task of quest 3. Its end is reported, but the quest's
    // own end is not.
    held[2]->Release();
    EXPECT_EQ(component.Tasks, std::vector<int>{30});
    EXPECT_TRUE(component.Ended.empty()) << "the collect-items window completes these quests";
}

} // namespace
