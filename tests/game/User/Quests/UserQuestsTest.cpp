// The farm quests from "quests2": the events one answer raises, the quest and
// task records applied key by key, the kind a task gets once, and the reward
// taken once.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Quests/TasksOnEntity/UserTaskRemoveObject.h"
#include "User/Quests/UserQuests.h"
#include "User/Quests/UserTaskBase.h"

#include "engine/core/Disposable.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserQuestsTest : public test::PlayerFixture {
protected:
    UserQuestsTest()
    {
        // The same object is shared with Game::User, so a whole player answer and a direct Update
        // reach the quests under test alike.
        Game::User->Quests = Quests;
        // Each handler appends its name to one list, so Raised shows which events came, how often
        // and in what order.
        _events.Add(Quests->EventsUpdated.Subscribe([this] { Raised.push_back("updated"); }));
        _events.Add(Quests->EventsNew.Subscribe([this] { Raised.push_back("new"); }));
        _events.Add(Quests->FinishedEvent.Subscribe([this] { Raised.push_back("finished"); }));
        _events.Add(Quests->ProgressEvent.Subscribe([this] { Raised.push_back("progress"); }));
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
    }
    // Game::User is global, so the quests are taken out before another test can find them.
    ~UserQuestsTest() override { Game::User->Quests.reset(); }

    // The "quests2" section of the text, as the answer reader reads it.
    static UserQuests::Section Section(const std::string& quests)
    {
        // Goes through the real reader, so a key missing from the text arrives as absent and not
        // as a zero.
        const auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"}, "quests2": )" + quests + "}");
        EXPECT_TRUE(record.has_value() && record->Quests.has_value()) << quests;
        // After a failed read the expectation has already reported it, and an empty section lets
        // the test go on without reading an empty optional.
        return record && record->Quests ? *record->Quests : UserQuests::Section{};
    }
    std::vector<std::string> Apply(const std::string& quests)
    {
        // Cleared first, so the result holds only the events of this one answer.
        Raised.clear();
        const UserQuests::Section section = Section(quests);
        // Passed by pointer because a null one stands for an answer without the section. The local
        // outlives the call.
        Quests->Update(&section);
        return Raised;
    }
    static ServerTask Task(const std::string& task)
    {
        const auto record = engine::json::FromText<ServerTask>(task);
        EXPECT_TRUE(record.has_value()) << task;
        return record.value_or(ServerTask{});
    }

    std::shared_ptr<UserQuests> Quests = std::make_shared<UserQuests>();
    std::vector<std::string> Raised;
    std::vector<engine::json::Value> Queued;

private:
    engine::CompositeDisposable _events;
    engine::Disposable _queued;
};

using Events = std::vector<std::string>;

TEST_F(UserQuestsTest, EachAnswerRaisesItsEventsOnceAfterAllItsQuests)
{
    struct Step {
        const char* Name;
        const char* Quests;
        Events Expected;
    };
    // The steps build on each other, so their order matters. The load leaves quest 1 at 0 of 2,
    // quest 2 at 1 of 3 and quest 3 at 0 of 2. In the third step quest 2 gets to 2 of 3 and quest
    // 1 to 2 of 2, and only the finish is raised. Quest 3 then goes from 0 to 1, and the same 1
    // sent again raises no progress. Last, quest 2 falls from 2 to 1.
    const Step steps[] = {
        {"the start-up load adds quests without news", R"({
            "1": {"tsk": {"1": {"type": 4, "need": 2, "prg": 0}}},
            "2": {"tsk": {"1": {"type": 9, "need": 3, "prg": 1}}},
            "3": {"tsk": {"1": {"need": 1, "prg": 0}, "2": {"need": 1, "prg": 0}}}})",
            {"updated"}},
        {"a later quest is news", R"({"4": {"tsk": {"1": {"need": 5, "prg": 0}}}})", {"updated", "new"}},
        {"a finish outweighs a progress in the same answer",
            R"({"2": {"tsk": {"1": {"prg": 2}}}, "1": {"tsk": {"1": {"prg": 2}}}})", {"updated", "finished"}},
        {"progress alone", R"({"3": {"tsk": {"1": {"prg": 1}}}})", {"updated", "progress"}},
        {"equal sums change nothing more", R"({"3": {"tsk": {"1": {"prg": 1}}}, "4": {"order": 2}})", {"updated"}},
        {"falling progress is no progress", R"({"2": {"tsk": {"1": {"prg": 1, "need": 5}}}})",
            {"updated"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(Apply(step.Quests), step.Expected);
    }
    EXPECT_EQ(Quests->Quests.size(), 4u) << "no quest is ever removed";

    Raised.clear();
    Quests->Update(nullptr);
    EXPECT_TRUE(Raised.empty()) << "a missing section raises nothing";
}

TEST_F(UserQuestsTest, AMissingFirstSectionLeavesTheStartUpLoadSilent)
{
    // A null section does not count as the first load. If it did, quest 7 below would be news and
    // raise "new" as well.
    Quests->Update(nullptr);
    EXPECT_EQ(Apply(R"({"7": {"tsk": {"1": {"need": 1}}}})"), (Events{"updated"}));
}

TEST_F(UserQuestsTest, AbsentKeysKeepTheirValuesAndAnAdvertRewardReplacesAllThree)
{
    Apply(R"({"5": {"order": 3, "pers": "farmer", "rits": [{"id": 1, "cnt": 50}], "advert_id": 14,
        "advert_reward": {"items": [{"id": 2, "cnt": 5}], "transl_key": "double", "transl_args": ["x2"]}}})");
    // Leaves out "order", "rits" and "advert_id", which must keep their values. "advert_reward" is
    // present and taken whole, so its missing items and arguments clear the old ones.
    Apply(R"({"5": {"pers": "", "advert_reward": {"transl_key": "single"}}})");
    UserQuest& quest = *(*Quests)[5];
    EXPECT_EQ(quest.Order, 3);
    EXPECT_EQ(quest.GetPersIconName(), "img/quests/newpers/pers_farmer") << "an empty character keeps the old one";
    ASSERT_EQ(quest.RewardItems().size(), 1u);
    EXPECT_EQ(quest.RewardItems()[0].Count, 50);
    EXPECT_EQ(quest.AdvertId(), 14);
    EXPECT_EQ(quest.TranslKey(), "single");
    EXPECT_FALSE(quest.TranslArgs().has_value());
    EXPECT_FALSE(quest.AdvertReward().has_value());
    // A quest that got no record has an empty character and the advert id -1.
    EXPECT_EQ(UserQuest(6).GetPersIconName(), "img/quests/newpers/pers_");
    EXPECT_EQ(UserQuest(6).AdvertId(), -1);
}

TEST_F(UserQuestsTest, AQuestWithoutTasksIsCompletedOnlyOnceEnded)
{
    Apply(R"({"8": {"rits": [{"id": 1, "cnt": 5}]}})");
    UserQuest& quest = *(*Quests)[8];
    // Having no tasks must not pass for having them all done, or a quest would offer its reward
    // before any work was sent.
    EXPECT_FALSE(quest.IsCompleted());
    EXPECT_FALSE(quest.CanGetReward());
    EXPECT_TRUE(Quests->HasQuestsToShow());
    Apply(R"({"8": {"end": true}})");
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_FALSE(quest.CanGetReward()) << "its reward is already taken";
    EXPECT_TRUE(Quests->QuestsToShow().empty());
}

TEST_F(UserQuestsTest, TakingARewardHidesTheQuestAtOnceAndQueuesOneCommand)
{
    Apply(R"({"9": {"tsk": {"1": {"need": 2, "prg": 2}}}, "10": {"tsk": {"1": {"need": 2, "prg": 0}}}})");
    EXPECT_TRUE(Quests->HasQuestsDone());
    UserQuest& quest = *(*Quests)[9];
    // Quest 9 stands at 2 of 2 and can be taken, while 10 at 0 of 2 stays on show.
    quest.CollectReward(nullptr);
    EXPECT_EQ(Quests->QuestsToShow(), (std::vector<UserQuestAbstract*>{(*Quests)[10]})) << "before any answer";
    EXPECT_FALSE(Quests->HasQuestsDone());
    // The first call already marked the quest as taken, without an answer, and that mark stops
    // this one.
    quest.CollectReward(nullptr);
    ASSERT_EQ(Queued.size(), 1u) << "a second take sends nothing";
    EXPECT_EQ(Queued[0].value("action", ""), "questrwrd2");
    EXPECT_EQ(Queued[0].value("id", 0), 9);
}

TEST_F(UserQuestsTest, WhetherARecordFinishesOrProgressesAQuest)
{
    // Starts with task 1 at 1 of 2 and task 2 at 1 of 1, so the progress sum is 2.
    Apply(R"({"11": {"tsk": {"1": {"need": 2, "prg": 1}, "2": {"need": 1, "prg": 1}}}})");
    const UserQuest& quest = *(*Quests)[11];
    struct Case {
        const char* Quest;
        bool Finished;
        bool Progress;
    };
    // The records are only compared with the quest and not applied, so each case starts from the
    // same state. Progress 2 on task 1 lifts the sum to 3 and finishes the quest. A need lowered
    // to 1 finishes it with the sum unchanged. A new task 3 at 0 of 2 keeps it open despite the
    // progress, and at 2 of 2 it does not. Task 2 falling to 0 does neither.
    const Case cases[] = {
        {R"({"11": {}})", false, false},
        {R"({"11": {"tsk": {"1": {"prg": 2}}}})", true, true},
        {R"({"11": {"tsk": {"1": {"need": 1}}}})", true, false},
        {R"({"11": {"tsk": {"1": {"prg": 2}, "3": {"need": 2}}}})", false, true},
        {R"({"11": {"tsk": {"1": {"prg": 2}, "3": {"need": 2, "prg": 2}}}})", true, true},
        {R"({"11": {"tsk": {"2": {"prg": 0}}}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Quest);
        const UserQuests::Section section = Section(c.Quest);
        // Each section holds quest 11 alone, so its first entry is that quest's record.
        EXPECT_EQ(quest.IsFinished(section.begin()->second), c.Finished);
        EXPECT_EQ(quest.HasProgress(section.begin()->second), c.Progress);
    }
}

TEST_F(UserQuestsTest, ATaskTakesItsKindOnceFromItsFirstRecord)
{
    UserQuest quest(12);
    quest.UpdateTask(1, Task(R"({"type": 9, "need": 3, "prg": 1, "data": ["12", "x"]})"));
    UserTaskBase* removal = quest[1];
    ASSERT_NE(dynamic_cast<UserTaskRemoveObject*>(removal), nullptr);
    EXPECT_EQ(removal->Need(), 3);
    EXPECT_EQ(removal->Progress(), 1);
    EXPECT_EQ(removal->Data, (std::vector<std::string>{"12", "x"}));
    // Text that is no number becomes 0 instead of being dropped, so DataInt keeps the same
    // positions as Data.
    EXPECT_EQ(removal->DataInt, (std::vector<int>{12, 0}));

    // Type 1 is ignored because the task exists. The new need and data replace the old, and the
    // unsent progress stays 1.
    quest.UpdateTask(1, Task(R"({"type": 1, "need": 4, "data": ["7"]})"));
    EXPECT_EQ(quest[1], removal) << "a later kind keeps the task and its class";
    EXPECT_EQ(removal->Need(), 4);
    EXPECT_EQ(removal->Progress(), 1);
    EXPECT_EQ(removal->DataInt, (std::vector<int>{7}));

    for (const char* plain : {R"({"type": 25, "need": 1})", R"({"need": 1})"}) {
        SCOPED_TRACE(plain);
        const auto task = UserTaskBase::CreateTask(quest, 2, Task(plain));
        // Compares the exact type, since a dynamic_cast to the base would accept the special kinds
        // too.
        EXPECT_EQ(typeid(*task), typeid(UserTaskBase));
        EXPECT_FALSE(task->CanGetHelp());
        // Must simply return for a task that has no help to give.
        task->GetHelp();
    }
    const auto unsent = UserTaskBase::CreateTask(quest, 3, Task("{}"));
    EXPECT_TRUE(unsent->IsCompleted()) << "no need sent: nothing to reach";
    // The icon's name is built from the quest id and the task id, 12 and 3.
    EXPECT_EQ(unsent->IconAddressableName(), "img/quests/tasks/image_12_3");
}

TEST_F(UserQuestsTest, ThePlayersAnswerFillsTheFarmQuests)
{
    const auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"},
        "quests2": {"20": {"order": 1, "tsk": {"1": {"type": 5, "need": 3, "prg": 1}}}}})");
    ASSERT_TRUE(record.has_value());
    // Takes the whole way from the player's record to the quests, not the direct Update used by
    // the other tests.
    Game::User->Update(*record);
    ASSERT_NE((*Quests)[20], nullptr);
    EXPECT_EQ((*Quests)[20]->Progress(), 1);
    EXPECT_EQ(Raised, (Events{"updated"}));
}

} // namespace
