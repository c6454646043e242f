// A location quest: its types, names and reward, its post-actions, each
// behind the map's balloon gate, and the story editor's preview of them.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/TaskWithActions.h"
#include "Static/Story/Quests/UnknownAction.h"

#include <gtest/gtest.h>

namespace {

// A post-action whose run the test settles by hand.
class HeldAction : public UnknownAction {
public:
    // The promise shares its state with Work, so the test decides when this action ends and can
    // change the gate or stop the preview while it is still running.
    engine::Promise<void> Execute() override
    {
        ++Executed;
        return Work;
    }

    engine::Promise<void> Work;
    int Executed = 0;
};

// A previewable post-action that counts how often the editor stops it.
class PreviewedAction : public HeldAction, public IExecutable {
public:
    // Left empty because the preview also calls Execute, and the tests see the start through its
    // count.
    void EditorStartExecute() override {}
    void EditorStopExecute() override { ++Stopped; }

    int Stopped = 0;
};

class LocationQuestTest : public test::StoryTaskFixture {
protected:
    // Replaces the whole set on each call, and the set owns the quest. A reference from an earlier
    // call must not be used after the next one. The key is always 12, so the records carry the
    // same id.
    LocationQuest& Quest(const std::string& record)
    {
        Quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value::parse(R"({"12": )" + record + "}"));
        return *(*Quests)[12];
    }
};

TEST_F(LocationQuestTest, TypesAndGeneratedNamesFollowTheRecord)
{
    struct Case {
        const char* Record;
        const char* Name;
        bool CollectTask;
        bool CollectReward;
    };
    // Type 4 splits on its prerequisites: an empty list makes it a collect task, a filled one a
    // collect reward, even though no quest 3 exists in this set. Without a name, type 2 falls back
    // to the bare number.
    const Case cases[] = {
        {R"({"id": 12, "type": 4, "prev": []})", "Новое призовое задание 12", true, false},
        {R"({"id": 12, "type": 4, "prev": [3]})", "Новое призовое задание 12", false, true},
        {R"({"id": 12, "type": 1})", "Новый тутор 12", false, false},
        {R"({"id": 12, "type": 2})", "12", false, false},
        {R"({"id": 12, "name": "q", "test_end": true})", "q", false, false},
    };
    for (const Case& c : cases) {
        const LocationQuest& quest = Quest(c.Record);
        EXPECT_EQ(quest.Name(), c.Name) << c.Record;
        EXPECT_EQ(quest.isCollectItemsTask(), c.CollectTask) << c.Record;
        EXPECT_EQ(quest.isCollectItemsReward(), c.CollectReward) << c.Record;
        EXPECT_FALSE(quest.EndFlag) << "the game clears test_end";
    }
}

TEST_F(LocationQuestTest, EachPostActionWaitsForTheBalloonAndAFailingOneStopsTheRest)
{
    ASSERT_TRUE(LoadIsland());
    auto& deferreds = Game::Map()->AddMapComponent<MapDeferredsComponent>();
    // Locked before the run starts, so even the first action is held.
    deferreds.LockByBalloon();
    LocationQuest& quest = Quest(R"({"id": 12, "post": [{"type": "vibrate"}, {"type": "vibrate"}]})");
    EXPECT_FALSE(quest.PostActionsComplete());
    const engine::Promise<void> run = quest.RunPostActions();
    EXPECT_FALSE(quest.PostActions[0]->IsDisposed) << "the balloon has not arrived";
    deferreds.UnlockByBalloon();
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(quest.PostActionsComplete());

    LocationQuest& failing = Quest(R"({"id": 12, "post": [{"type": "vibrate"}, {"type": "vibrate"}]})");
    // A disposed action rejects its run, which is a simple way to make the first one fail. The
    // second staying undisposed shows that it never ran.
    failing.PostActions[0]->Dispose();
    EXPECT_TRUE(failing.RunPostActions().IsRejected());
    EXPECT_FALSE(failing.PostActions[1]->IsDisposed);
    // With no post-actions there is nothing to wait for, and the run resolves at once.
    EXPECT_TRUE(Quest(R"({"id": 12})").RunPostActions().IsResolved());
}

TEST_F(LocationQuestTest, TheBalloonGateIsAskedAgainBeforeEveryPostAction)
{
    ASSERT_TRUE(LoadIsland());
    auto& deferreds = Game::Map()->AddMapComponent<MapDeferredsComponent>();
    LocationQuest& quest = Quest(R"({"id": 12, "post": [{"type": "vibrate"}]})");
    auto held = std::make_shared<HeldAction>();
    // Put in front of the parsed action so that the test controls the moment between the two,
    // which a vibrate action would pass through at once.
    quest.PostActions.insert(quest.PostActions.begin(), held);
    deferreds.LockByBalloon();
    const engine::Promise<void> run = quest.RunPostActions();
    EXPECT_EQ(held->Executed, 0);
    deferreds.UnlockByBalloon();
    EXPECT_EQ(held->Executed, 1);
    // The lock comes back while the first action is still running. If the gate were asked only
    // once, before the first action, resolving Work on the next line would let the second one
    // through.
    deferreds.LockByBalloon();
    held->Work.Resolve();
    EXPECT_FALSE(quest.PostActions[1]->IsDisposed) << "the second waits for the new balloon";
    EXPECT_TRUE(run.IsPending());
    deferreds.UnlockByBalloon();
    EXPECT_TRUE(quest.PostActions[1]->IsDisposed);
    EXPECT_TRUE(run.IsResolved());
}

TEST_F(LocationQuestTest, TheEditorsPreviewRunsThePostActionsInTurnUntilStopped)
{
    DefineStory(930, "obstacle");
    ASSERT_TRUE(LoadIsland("[1,930,3,4]"));
    LocationQuest& quest = Quest(R"({"id": 12})");
    auto first = std::make_shared<PreviewedAction>();
    auto second = std::make_shared<HeldAction>();
    // Ties the action to object 1, which stands at cell 3,4 in the loaded island. Stopping the
    // preview by hand puts this object back there.
    first->ObjectId = 1;
    quest.PostActions = {first, second};

    quest.EditorStartPostActions();
    EXPECT_EQ(first->Executed, 1);
    EXPECT_EQ(second->Executed, 0) << "one after another";
    first->Work.Resolve();
    EXPECT_EQ(second->Executed, 1);
    // The last action's end finishes the preview, and only then is the first one's editor stop
    // called.
    second->Work.Resolve();
    EXPECT_EQ(first->Stopped, 1) << "the preview's end stops it";
    EXPECT_FALSE(first->IsDisposed) << "a preview leaves the actions to run in the game";

    // Stopped by hand while the first still runs: the object it moved goes
    // back to its place and the second never starts.
    first->Work = {};
    // Cleared so that a zero below means the second action did not start in this preview. The stop
    // count is not cleared and goes on from 1 to 2.
    second->Executed = 0;
    quest.EditorStartPostActions();
    MapObject* object = Game::Map()->GetById(1);
    ASSERT_NE(object, nullptr);
    // Moves the object away from its place, as a running action might, so that the stop has
    // something to undo.
    object->SetPosition({6, 6});
    quest.EditorStopPostActions();
    EXPECT_EQ(first->Stopped, 2);
    EXPECT_EQ(object->Position(), (IsoCell{3, 4}));
    // The abandoned preview still holds this promise. Its continuation has to notice the stop, or
    // the second action would start now.
    first->Work.Resolve();
    EXPECT_EQ(second->Executed, 0);
    EXPECT_EQ(first->Stopped, 2) << "the stopped preview ends without a second stop";
}

TEST_F(LocationQuestTest, ActionsByTypeCountTheKindsThatExtendIt)
{
    const LocationQuest& quest = Quest(R"({"id": 12,
        "tasks": [{"type": "tutor"}, {"type": "async_tutor"}, {"type": "need_it"}]})");
    // The tutor and async_tutor tasks both count, so the query matches by base class and not by
    // one exact kind; need_it is left out.
    EXPECT_EQ(quest.GetActionsByType<TaskWithActions>().size(), 2u);
}

} // namespace

