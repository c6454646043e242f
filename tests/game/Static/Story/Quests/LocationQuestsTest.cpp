// The quests of a location: registries by key, the order along the
// prerequisites, generated ids across locations and the file written back.

#include "Static/Story/Quests/ActionType.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/LocationTask.h"
#include "Static/Story/Quests/NeedItemsTask.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

// Builds quest sets straight from JSON text with a null location, so no island is needed, then
// checks lookup, ordering, generated ids and the written result. Constructing a set does most of
// the work: it parses the records, links prerequisites, sorts the quests and numbers the nodes
// that lack an id. The numbering continues from a static maximum shared between sets, so the
// fixture resets it around each test, and the order in which a test builds its sets matters.
class LocationQuestsTest : public ::testing::Test {
protected:
    LocationQuestsTest() { AbstractAction::ResetStatics(); }
    ~LocationQuestsTest() override { AbstractAction::ResetStatics(); }

    static engine::json::Value Parse(const std::string& text) { return engine::json::Value::parse(text); }
};

TEST_F(LocationQuestsTest, TheRegistriesHoldTheirKindsInTableOrderAndAnUnknownKeyGivesTheUnknownEntry)
{
    // The sizes are asserted, not just expected, because front() and back() below are undefined on
    // an empty list. A newly registered kind has to change these counts.
    ASSERT_EQ(LocationQuests::ALL_TASKS_TYPES().size(), 10u);
    ASSERT_EQ(LocationQuests::ALL_ACTION_TYPES().size(), 58u);
    EXPECT_EQ(LocationQuests::ALL_TASKS_TYPES().front()->Type, "wait_level");
    EXPECT_EQ(LocationQuests::ALL_TASKS_TYPES().back()->Type, "task_end");
    EXPECT_EQ(LocationQuests::ALL_ACTION_TYPES().front()->Type, "lk_bld");
    EXPECT_EQ(LocationQuests::ALL_ACTION_TYPES().back()->Type, "party_action");
    EXPECT_EQ(&LocationQuests::GetTaskType("no_such"), &LocationQuests::UnknownTaskType());
    EXPECT_EQ(&LocationQuests::GetActionType("no_such"), &LocationQuests::UnknownActionType());
    for (const ActionType* entry : LocationQuests::ALL_ACTION_TYPES()) {
        // Compares addresses, not texts: an action must report the very entry that created it, so
        // a kind wired to another entry fails here.
        EXPECT_EQ(&entry->CreateAction()->Type(), entry) << entry->Type;
    }
    for (const ActionType* entry : LocationQuests::ALL_TASKS_TYPES()) {
        EXPECT_NE(std::dynamic_pointer_cast<LocationTask>(entry->CreateAction()), nullptr) << entry->Type;
        EXPECT_EQ(&entry->CreateAction()->Type(), entry) << entry->Type;
    }
}

TEST_F(LocationQuestsTest, AKeyOfBothRegistriesIsATaskUnderTasksAndAnActionUnderPost)
{
    // The key need_it is in both registries, and the list it stands in decides which one is asked.
    // The key brand_new is in neither and falls to the unknown action.
    const LocationQuests quests(nullptr, Parse(R"({"1": {"id": 1,
        "tasks": [{"type": "need_it", "id": 5}],
        "post": [{"type": "need_it", "id": 6}, {"type": "brand_new", "id": 7, "params": ["a"]}]}})"));
    const LocationQuest& quest = *quests[1];
    EXPECT_EQ(typeid(*quest.Tasks[0]), typeid(NeedItemsTask));
    EXPECT_EQ(quest.PostActions[0]->Type().ClassName, "NeedItemsAction");
    // An unknown action does nothing and resolves, so it does not stop the actions after it. Its
    // original key is lost on writing, which gives "unknown", but its parameters survive.
    EXPECT_TRUE(quest.PostActions[1]->Run().IsResolved());
    const engine::json::Value written = quests.Serialize();
    EXPECT_EQ(written["1"]["post"][1]["type"], "unknown");
    EXPECT_EQ(written["1"]["post"][1]["params"], Parse(R"(["a"])"));
}

TEST_F(LocationQuestsTest, QuestsAreOrderedDepthFirstAlongTheirPrerequisites)
{
    const LocationQuests quests(nullptr, Parse(R"({
        "1": {"id": 1, "order_id": 1},
        "2": {"id": 2, "prev": [1]},
        "3": {"id": 3, "prev": [1, 2]},
        "4": {"id": 4}})"));
    struct Expected {
        int Id;
        int SortedId;
        int OrderId;
    };
    // Quest 4 has the lower order_id, 0 against 1, and so comes before quest 1. Quest 3 also needs
    // 2 and has to follow it. OrderId is set anew: 2 and 3 come without one and read 0 and 1.
    for (const Expected& e : {Expected{4, 0, 0}, Expected{1, 1, 1}, Expected{2, 2, 0}, Expected{3, 3, 1}}) {
        EXPECT_EQ(quests[e.Id]->SortedId, e.SortedId) << e.Id;
        EXPECT_EQ(quests[e.Id]->OrderId, e.OrderId) << e.Id;
    }
    // This is the depth along the longest chain, 3 to 2 to 1, which is two steps, although 3 also
    // names 1 directly.
    EXPECT_EQ(quests[3]->GetOrderId(), 2);
    EXPECT_TRUE(quests[3]->IsPrev(*quests[1]));
    EXPECT_FALSE(quests[1]->IsPrev(*quests[3]));
}

TEST_F(LocationQuestsTest, AMissingPrerequisiteAndACycleEndTheWalksAndTheMissingIdIsWrittenBack)
{
    const LocationQuests quests(nullptr, Parse(R"({
        "1": {"id": 1, "prev": [99], "id2": 7},
        "2": {"id": 2, "prev": [3]},
        "3": {"id": 3, "prev": [2]},
        "4": {"id": 4}})"));
    // A prerequisite that does not exist keeps its slot as a null pointer, so callers must check
    // each entry before using it.
    EXPECT_EQ(quests[1]->PrevQuests(), std::vector<LocationQuest*>{nullptr});
    EXPECT_EQ(quests[1]->GetOrderId(), 0);
    EXPECT_FALSE(quests[1]->IsPrev(*quests[4]));
    // Quests 2 and 3 need each other, so the search for 4 would go round forever if it did not
    // remember where it has been.
    EXPECT_FALSE(quests[2]->IsPrev(*quests[4]));
    EXPECT_TRUE(quests[2]->IsPrev(*quests[3]));
    EXPECT_EQ(quests[2]->GetOrderId(), 1) << "the walk stops where the cycle closes";
    EXPECT_EQ(quests[1]->SortedId, 3) << "never reached: merged by its id2";
    EXPECT_EQ(quests.Serialize()["1"]["prev"], Parse("[99]"));
}

TEST_F(LocationQuestsTest, NodesWithoutIdsGetIdsAboveEveryIdSeenInAnyLocation)
{
    // The given id 40 comes after the two nodes without ids, yet they get 41 and 42: numbers are
    // handed out only once the file's own ids are known, so they cannot collide with one further
    // down.
    const LocationQuests first(nullptr, Parse(R"({"1": {"id": 1,
        "tasks": [{"type": "tutor", "act": [{"type": "set_hide"}, {"type": "set_show", "id": 40}]}]}})"));
    const auto firstActions = first.GetAllActions();
    ASSERT_EQ(firstActions.size(), 3u);
    EXPECT_EQ(firstActions[0]->Id(), 41);
    EXPECT_EQ(firstActions[1]->Id(), 42);
    EXPECT_EQ(firstActions[2]->Id(), 40);
    // The second set goes on at 43, since 42 was the highest id so far in either set.
    const LocationQuests second(nullptr, Parse(R"({"9": {"id": 9, "post": [{"type": "timer"}]}})"));
    EXPECT_EQ(second.GetAllActions()[0]->Id(), 43);
    EXPECT_EQ(second.MaxQuestId(), 9);
    // The nested set_hide action has 42, but only the task itself counts here, which gives 41.
    EXPECT_EQ(first.MaxTaskId(), 41);
}

TEST_F(LocationQuestsTest, NoTokenGivesNoQuestsAndATokenOfTheWrongShapeFails)
{
    const LocationQuests none(nullptr, engine::json::Value());
    EXPECT_EQ(none.MaxQuestId(), 0);
    EXPECT_EQ(none.MaxTaskId(), 0);
    EXPECT_TRUE(none.GetAllActions().empty());
    // A null value means no quests, but an array or a member name that is not a number throws from
    // the constructor, leaving no half-built set.
    EXPECT_THROW(LocationQuests(nullptr, Parse("[1]")), std::runtime_error);
    EXPECT_THROW(LocationQuests(nullptr, Parse(R"({"x": {}})")), std::runtime_error);
}

TEST_F(LocationQuestsTest, AQuestFileIsWrittenBackInItsOrderWithOpaqueValuesUnchanged)
{
    // Equality needs each key spelled out, empty lists and zeros included, because they are
    // written even at their defaults. Quest 2 has no name here, and its generated one must not
    // appear in the output.
    const engine::json::Value file = Parse(R"({
        "7": {"id": 7, "type": 0, "tasks": [{"type": "need_it", "id": 3, "it": [{"cnt": 2, "id": 11, "t": "i"}], "icon": "wood"}],
              "prev": [], "rwrd": [{"cnt": 5, "id": 1, "t": "i"}], "name": "q7",
              "post": [{"type": "sync_actions", "id": 4, "act": [{"type": "timer", "id": 5, "params": ["2"]}]}],
              "id2": 0, "bm": "b", "order_id": 0, "additional_data": {"k": [1, "x"]}},
        "2": {"id": 2, "type": 1, "tasks": [], "prev": [7], "rwrd": [], "post": [], "id2": 1, "order_id": 0}})");
    const LocationQuests quests(nullptr, file);
    EXPECT_EQ(quests.Serialize(), file);
    EXPECT_EQ(quests[2]->Name(), "Новый тутор 2");
}

TEST_F(LocationQuestsTest, KindsWithKeysOfTheirOwnWriteThemBack)
{
    // The last run_cmd has no cmd, and it must be written back without one rather than with an
    // empty value.
    const engine::json::Value file = Parse(R"({"1": {"id": 1, "type": 0, "tasks": [], "prev": [], "rwrd": [],
        "post": [{"type": "wait_quest", "id": 2, "quest": 3},
                 {"type": "run_script", "id": 3, "script": "s7"},
                 {"type": "run_cmd", "id": 4, "cmd": {"type": 0, "cmds": [{"id": 1, "cmd": {"type": "wait_cmd", "params": ["2"]}}]}},
                 {"type": "run_cmd", "id": 5}],
        "id2": 0, "order_id": 0}})");
    EXPECT_EQ(LocationQuests(nullptr, file).Serialize(), file);
}

TEST_F(LocationQuestsTest, QuestsAreKeyedByTheirMemberNameAndAMissingIdKeepsIt)
{
    const LocationQuests quests(nullptr, Parse(R"({"5": {"type": 1}, "6": {"type": 2}, "7": {"id": 9}})"));
    ASSERT_EQ(quests.All().size(), 3u) << "records without an id do not overwrite each other";
    EXPECT_EQ(quests[5]->Id, 5);
    EXPECT_EQ(quests[5]->Type, 1);
    EXPECT_EQ(quests[6]->Type, 2);
    // Lookup goes by member name and not by Id: the record under "7" with id 9 is found at 7, and
    // asking for 9 gives null.
    EXPECT_EQ(quests[7]->Id, 9) << "a record's own id is kept";
    EXPECT_EQ(quests[9], nullptr);
}

TEST_F(LocationQuestsTest, ALadderOfPrerequisitesIsOrderedWithoutWalkingSharedOnesAgain)
{
    // Quest i needs i - 1 and i - 2: a walk without memory takes exponential time.
    engine::json::Value file = engine::json::Value::object();
    constexpr int COUNT = 300;
    for (int i = 1; i <= COUNT; ++i) {
        engine::json::Value prev = engine::json::Value::array();
        // The lower bound keeps the first quests from naming ids below 1: quest 1 gets no
        // prerequisites, and quest 2 only quest 1.
        for (int p = std::max(1, i - 2); p < i; ++p) {
            prev.push_back(p);
        }
        file[std::to_string(i)] = {{"id", i}, {"prev", prev}};
    }
    const LocationQuests quests(nullptr, file);
    // The longest chain steps down by one each time, from 300 to 1, which makes 299 steps.
    EXPECT_EQ(quests[COUNT]->GetOrderId(), COUNT - 1);
}

} // namespace

