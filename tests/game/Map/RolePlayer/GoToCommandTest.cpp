// Walk commands: the portal on a missing path, a tap that replaces a walk,
// the NPC walk's speed, path cut and teleport length, the scan of long paths
// for walk-through scripts and the script a gate on the path starts, the
// straight walk through a trajectory, and the NPC animation and wait steps.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Map/RolePlayer/Commands/NPCGoWithTrajectoryCommand.h"
#include "Map/RolePlayer/Commands/NPCPlayAnimCommand.h"
#include "Map/RolePlayer/Commands/NPCWaitCommand.h"
#include "Map/RolePlayer/Commands/WalkThrowScripts.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A free cell whose eight neighbours are built over by the fixture's constructor, so it can be
// stood on but not walked to.
constexpr IsoCell ISLET{16, 4};
constexpr int WALL = 983;
// The speed the characters have before any command changes it. The speed tests expect exactly this
// value back.
constexpr float FAST = 160.0f;
// A gate's own names: the map fixture's GATE is another object.
constexpr int WALK_GATE = 981;
// PlaceGate repeats this number, the gate's story id and its cell as literals inside its JSON
// text, so they have to be changed together.
constexpr int WALK_GATE_SCRIPT = 7;
constexpr IsoCell GATE_CELL{4, 8};
constexpr IsoCell BEYOND_GATE{4, 12};

// Walks of an added character on an island that holds one walled-off cell. The walls go into the
// user's map in the constructor, before a test calls Load, and tests that need a gate or a target
// object add it before Load as well.
class GoToCommandTest : public test::RolePlayFixture {
protected:
    GoToCommandTest()
    {
        // A cell walled off by bushes: no path leads to it.
        DefineStory(WALL, "jungle");
        // The id advances only for cells that get a bush, so the eight walls take 100 to 107, from
        // [100,983,15,3] to [107,983,17,5]. That keeps them clear of object 1 and of the
        // characters from 500 up.
        int id = 100;
        for (int x = ISLET.x - 1; x <= ISLET.x + 1; ++x) {
            for (int y = ISLET.y - 1; y <= ISLET.y + 1; ++y) {
                if (IsoCell{x, y} != ISLET) {
                    WallRows += (WallRows.empty() ? "" : ",") + std::string("[") + std::to_string(id++) + "," + std::to_string(WALL) + ","
                        + std::to_string(x) + "," + std::to_string(y) + "]";
                }
            }
        }
        Place(Island(), WallRows);
    }

    // The wall rows without the enclosing brackets, kept so that a test can send them again
    // together with its own objects. Further rows are appended with a leading comma.
    std::string WallRows;

    MapObjectPersComponent& Npc(IsoCell at)
    {
        MapObjectPersComponent& npc = AddCharacter(500, at);
        npc.MovableLogic()->Speed = FAST;
        return npc;
    }



    // A gate on cell 4 8 whose walk-through script is the one step given.
    void PlaceGate(const std::shared_ptr<test::ProbeStep>& step)
    {
        // The script is stored under its id first. The gate's record then refers to that id
        // through on_walk_throw, under the key of object 1.
        NPCScripts scripts;
        scripts.Add(ScriptOf(WALK_GATE_SCRIPT, NPCScript::SCRIPT_TYPE_SCENARIO, {step}));
        Island().AddMapComponent<UserMapScriptsStatic>().Init(std::move(scripts));
        DefineStory(WALK_GATE, std::string(EntityStory::TYPE_INTERACTION));
        ServerUserMap withGate = MapRecord(R"({"map":[)" + WallRows + R"(,[1,981,4,8]],"objects":{"1":{"on_walk_throw":7}}})");
        Island().Update(&withGate);
    }

    // Stops as soon as the promise settles either way. The limit of 400 frames, 8 seconds at 0.02
    // each, turns a walk that hangs into a failed expectation instead of an endless test.
    void Until(const engine::Promise<void>& promise, int frames = 400)
    {
        for (int frame = 0; frame < frames && promise.IsPending(); ++frame) {
            Frame();
        }
    }
};

TEST_F(GoToCommandTest, AnUnreachableCellPortalsOnlyACharacterThatPortalsAndTheWalkCompletes)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    const auto walk = npc.CommandController()->GoTo(ISLET);
    ASSERT_NE(walk, nullptr);
    // No frame has run since GoTo, so the jump and the completion both happen inside that call.
    EXPECT_TRUE(walk->ExecutePromise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), ISLET);

    const IsoCell figureAt = Figure().MapObject->Position();
    // The promise resolves although the figure stays where it was. A resolved walk therefore does
    // not prove arrival.
    EXPECT_TRUE(Commands().GoTo(ISLET)->ExecutePromise.IsResolved()) << "the story figure does not portal";
    EXPECT_EQ(Figure().MapObject->Position(), figureAt);
}

TEST_F(GoToCommandTest, AnUnreachableTargetObjectNeverPortals)
{
    DefineStory(982, "jungle");
    // The target stands on the walled-off cell itself, so this walk has no path either. The
    // character is of the kind that portals to a bare cell, which leaves the object target as the
    // difference.
    Place(Island(), WallRows + ",[1,982,16,4]");
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    const auto walk = npc.CommandController()->GoTo(*Shown().GetStoryObject(*Island()[1]));
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->ExecutePromise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{4, 4}));
}

TEST_F(GoToCommandTest, ASecondTapCancelsTheWalkAndItsMoveCancelIsIgnored)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    int arrived = 0;
    const auto first = npc.CommandController()->GoTo(IsoCell{4, 12}, [&arrived] { ++arrived; });
    // Lets the move get under way, so the second tap interrupts a walk in progress and not one
    // that has yet to start.
    Frames(2);
    const auto second = npc.CommandController()->GoTo(IsoCell{8, 4});
    ASSERT_TRUE(first->ExecutePromise.IsRejected());
    EXPECT_EQ(engine::DescribeException(first->ExecutePromise.Error()), RoleCommandBase::FORCE_COMPLETE);
    EXPECT_EQ(arrived, 0) << "neither completed nor portalled by the stopped move";
    Until(second->ExecutePromise);
    EXPECT_TRUE(second->ExecutePromise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{8, 4}));
}

TEST_F(GoToCommandTest, AnNpcWalkSetsItsSpeedAndGivesTheOldOneBackAlsoWhenCancelled)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    PlayerMoveLogic& logic = *npc.MovableLogic();
    // Both passes use the same character. The first walks from 4 4 to 4 8, the second sets off
    // from there, and the relative target keeps a four-cell walk ahead each time.
    for (const bool cancel : {false, true}) {
        auto walk = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, npc.MapObject->Position() + IsoCell{0, 4});
        walk->Speed = 320;
        npc.CommandController()->AddCommand(walk);
        // The speed is already changed when AddCommand returns, since the queue was empty and the
        // walk started at once.
        EXPECT_FLOAT_EQ(logic.Speed, 320.0f);
        if (cancel) {
            // The old speed has to be back when this call returns, as no frame follows before the
            // check.
            npc.CommandController()->RemoveCommands(true);
            EXPECT_TRUE(walk->ExecutePromise.IsRejected());
        } else {
            Until(walk->ExecutePromise);
            EXPECT_TRUE(walk->ExecutePromise.IsResolved());
        }
        EXPECT_FLOAT_EQ(logic.Speed, FAST) << (cancel ? "cancelled" : "arrived");
    }
}

// A script queues its next step while the walk's completion settles: the walk
// gives its speed back and turns before that step sets its own.
TEST_F(GoToCommandTest, AnNpcWalkRestoresItsSpeedAndTurnsBeforeTheScriptsNextStepStarts)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    PlayerMoveLogic& logic = *npc.MovableLogic();
    BaseCommandController& commands = *npc.CommandController();
    // Queues the next command from the completion handler of the one before. The handler holds its
    // own pointer to next, so the command stays alive until then.
    const auto then = [&commands](const std::shared_ptr<RoleCommandBase>& step, std::shared_ptr<RoleCommandBase> next) {
        step->ExecutePromise.Then([&commands, next] { commands.AddCommand(next); }).Done();
    };
    auto fast = std::make_shared<NPCGoToCommand>(commands, nullptr, IsoCell{4, 8});
    fast->Speed = 320;
    auto slower = std::make_shared<NPCGoToCommand>(commands, nullptr, IsoCell{8, 8});
    slower->Speed = 240;
    // Differs from the 4 of the turn below on purpose. If the walk turned only after its promise
    // had settled, it would overwrite the next step and the direction would end as 2.
    slower->RotateAfter = 2;
    auto turn = std::make_shared<NPCPlayAnimCommand>(commands, nullptr);
    turn->AnimName = "idle";
    turn->Rotate = 4;
    turn->MapObject = npc.MapObject;
    then(fast, slower);
    then(slower, turn);
    commands.AddCommand(fast);
    // Only the first walk is queued by hand, the other two follow through the handlers. Speeds
    // should go 160, 320, back to 160, then 240. A walk that restored its speed after settling
    // would put 160 over the 240.
    Until(fast->ExecutePromise);
    ASSERT_TRUE(fast->ExecutePromise.IsResolved());
    EXPECT_FLOAT_EQ(logic.Speed, 240.0f) << "the second walk keeps its own speed";
    Until(slower->ExecutePromise);
    ASSERT_TRUE(slower->ExecutePromise.IsResolved());
    EXPECT_FLOAT_EQ(logic.Speed, FAST) << "and both give back the speed from before them";
    EXPECT_EQ(logic.CurrentDirection, 4) << "the step after a walk turns the character its own way";
}

TEST_F(GoToCommandTest, AnNpcWalkCutsItsPathAndWalksWholeWithATeleportLengthOfZero)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    auto cut = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, IsoCell{4, 12});
    // The straight path from 4 4 to 4 12 loses its last two cells, so the walk ends on 4 10 and
    // still counts as completed.
    cut->PathCut = 2;
    cut->RotateAfter = 2;
    npc.CommandController()->AddCommand(cut);
    Until(cut->ExecutePromise);
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{4, 10})) << "two cells short";
    EXPECT_EQ(npc.MovableLogic()->CurrentDirection, 2) << "turned on arrival";

    auto whole = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, IsoCell{12, 10});
    // Zero switches the teleport off instead of making every path too long for walking. The eight
    // cells from 4 10 to 12 10 are covered on foot.
    whole->TpLength = 0;
    npc.CommandController()->AddCommand(whole);
    // A few frames in, a teleport would show as a fading character, which the final position alone
    // could not reveal.
    Frames(3);
    EXPECT_FLOAT_EQ(npc.MapObject->Alpha(), 1.0f) << "no fade: the path is walked";
    Until(whole->ExecutePromise);
    EXPECT_TRUE(whole->ExecutePromise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{12, 10}));
}

// A gate across the walk whose walk-through script holds a talk: the talk runs
// instead of the walk, and what waited behind the walk runs after the talk.
TEST_F(GoToCommandTest, AWalkThroughScriptOnThePathRunsInsteadOfTheWalkAndTheCommandsBehindItRunAfterIt)
{
    const auto talk = Step("talk", true);
    PlaceGate(talk);
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    // Checks the setup first: if the path led round the gate, the script would have no reason to
    // start and the rest of the test would prove nothing.
    const std::optional<PathFinder::Path> path = npc.MovableLogic()->FindPath(IsoCell{4, 12});
    ASSERT_TRUE(path && std::find(path->begin(), path->end(), IsoCell{4, 8}) != path->end()) << "the gate lets walkers through";

    BaseCommandController& queue = *npc.CommandController();
    // Holds the head of the queue while the walk and the command behind it are added. Without it
    // the walk would start inside GoTo, before anything waited behind it.
    const auto before = std::make_shared<test::ProbeCommand>(queue, "before", Runs);
    queue.AddCommand(before);
    int arrived = 0;
    const auto walk = queue.GoTo(IsoCell{4, 12}, [&arrived] { ++arrived; });
    queue.AddCommand(std::make_shared<test::ProbeCommand>(queue, "after", Runs));
    // Starts the walk, which meets the gate on its path and gives way to the script, all before
    // End() returns.
    before->End();

    ASSERT_NE(talk->Last(), nullptr);
    EXPECT_EQ(StepLog, std::vector<std::string>{"talk"});
    EXPECT_EQ(Runs, std::vector<std::string>{"before"}) << "the commands behind the walk wait for the script";
    EXPECT_EQ(walk->Status, RoleCommandBase::CommandStatus::StatusDisposed);
    EXPECT_TRUE(walk->ExecutePromise.IsPending()) << "the walk neither completes nor is cancelled";

    // Ending the only step ends the script, and that releases the queue to the command that
    // waited.
    talk->Last()->End();
    EXPECT_EQ(Runs, (std::vector<std::string>{"before", "after"}));
    // More than a second of frames, so a walk that had survived the script would have moved the
    // character by now.
    Frames(60);
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{4, 4})) << "the walk itself ended with the script";
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(StepLog, std::vector<std::string>{"talk"}) << "started once";
}

// A character that stands on the gate is not walking through it: a walk away
// from it, the player's or a script's, goes on without the gate's script.
TEST_F(GoToCommandTest, AWalkThatStartsOnTheGateLeavesItWithoutItsScript)
{
    const auto talk = Step("talk", true);
    PlaceGate(talk);
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc(GATE_CELL);
    BaseCommandController& queue = *npc.CommandController();
    // Kept as functions so that each walk is created and queued only after the character is back
    // on the gate. Both command types are covered because a player's tap and a script build
    // different ones.
    const std::pair<const char*, std::function<engine::Promise<void>()>> walks[] = {
        {"the player's walk", [&queue] { return queue.GoTo(BEYOND_GATE)->ExecutePromise; }},
        {"a script's walk", [&queue] {
             auto walk = std::make_shared<NPCGoToCommand>(queue, nullptr, BEYOND_GATE);
             queue.AddCommand(walk);
             return walk->ExecutePromise;
         }},
    };
    for (const auto& [name, walk] : walks) {
        // The previous walk ended beyond the gate, so the start has to be restored for each round.
        npc.MapObject->SetPosition(GATE_CELL, true, true);
        const engine::Promise<void> walked = walk();
        Until(walked);
        EXPECT_TRUE(walked.IsResolved()) << name;
        EXPECT_EQ(npc.MapObject->Position(), BEYOND_GATE) << name;
    }
    EXPECT_TRUE(StepLog.empty()) << "the gate's script never started";
}

TEST_F(GoToCommandTest, OnlyPathsAtMostTwiceTheTeleportLengthAreScannedForWalkThroughScripts)
{
    // The scan decision depends on the number of cells, so ten copies of one cell will do.
    const PathFinder::Path tenCells(10, IsoCell{0, 0});
    struct Case {
        int tpLength;
        bool scanned;
    };
    // For ten cells a length of 4 gives a limit of 8 and no scan, while 5 gives exactly 10 and is
    // still scanned. Zero gives a limit of 0, so a walk with the teleport switched off skips the
    // scan, and 1000 covers the path easily.
    for (const Case c : {Case{4, false}, Case{5, true}, Case{0, false}, Case{1000, true}}) {
        EXPECT_EQ(WalkThrowScripts::NeedScan(tenCells, c.tpLength), c.scanned) << c.tpLength;
    }
}

TEST_F(GoToCommandTest, ATrajectoryMovesStraightThroughItsCellsThenCompletes)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    std::vector<IsoCell> visited;
    // Notes the character's cell at each reported move, which shows the route taken and not just
    // where it ended.
    npc.MovableLogic()->SetOnMoveCallback([&visited, &npc](int, int) { visited.push_back(npc.MapObject->Position()); });
    auto trajectory
        = std::make_shared<NPCGoWithTrajectoryCommand>(*npc.CommandController(), nullptr, std::vector<IsoCell>{{6, 6}, {6, 9}});
    npc.CommandController()->AddCommand(trajectory);
    Until(trajectory->ExecutePromise);
    EXPECT_TRUE(trajectory->ExecutePromise.IsResolved());
    // Just the two given cells are reported. The cells between 6 6 and 6 9 are not, as they would
    // be on a path made of neighbouring cells.
    EXPECT_EQ(visited, (std::vector<IsoCell>{{6, 6}, {6, 9}}));
}

// A one-shot plays until the test ends it.
class HeldAnimations : public test::ScriptedAnimations {
public:
    // The base class keeps the log in Played, and its own promise is dropped. A loop has no end to
    // wait for, so it resolves at once, while a one-shot hands out the shared pending promise.
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        test::ScriptedAnimations::Play(animation, loop);
        return loop ? engine::Promise<void>::Resolved() : Playing;
    }

    // No case resolves it, so the shown animation is still unfinished after 1.1 seconds. That
    // separates waiting for the animation from the fixed second of a hidden object.
    engine::Promise<void> Playing;
};

class NPCPlayAnimCommandTest : public test::RolePlayFixture {};

TEST_F(NPCPlayAnimCommandTest, AHiddenObjectWaitsASecondAndACancelledAnimationGoesBackToIdle)
{
    struct Case {
        const char* name;
        bool hidden;
        bool cancel;
        float seconds;
        bool resolved;
        bool rejected;
        std::vector<std::string> played;
    };
    // The times 0.9 and 1.1 lie on either side of the one-second wait. The cancelled case has zero
    // seconds, so its return to idle must happen within the cancelling call.
    const Case cases[] = {
        {"hidden, before the second", true, false, 0.9f, false, false, {}},
        {"hidden, after the second", true, false, 1.1f, true, false, {}},
        {"shown, while it plays", false, false, 1.1f, false, false, {"dance"}},
        {"shown, cancelled", false, true, 0.0f, false, true, {"dance", "idle loop"}},
    };
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    int id = 500;
    for (const Case& c : cases) {
        // Every case gets a character of its own with a new id, so neither a command left running
        // nor an old log reaches the next case.
        MapObjectPersComponent& npc = AddCharacter(id++, START + IsoCell{2, 2});
        auto& art = npc.MapObject->GetGameObject().AddComponent<HeldAnimations>();
        art.Names = {"dance", "idle"};
        npc.MapObject->AnimationController = &art;
        npc.MapObject->LoadContentPromise.Resolve();
        npc.MapObject->AddMapComponent<MapObjectAnimQueueComponent>().Init(&art).SetIdleAnim("idle");
        // Cleared after the animation queue is set up, so that anything played during setup stays
        // out of the expected lists.
        art.Played.clear();
        // Visibility is set before the command is queued, because the command starts at once and
        // chooses then between playing and waiting.
        npc.MapObject->GetGameObject().SetActive(!c.hidden);

        auto anim = std::make_shared<NPCPlayAnimCommand>(*npc.CommandController(), nullptr);
        anim->AnimName = "dance";
        anim->MapObject = npc.MapObject;
        npc.CommandController()->AddCommand(anim);
        if (c.cancel) {
            npc.CommandController()->RemoveCommands(true);
        }
        for (float waited = 0.0f; waited < c.seconds; waited += FRAME) {
            Frame();
        }
        EXPECT_EQ(anim->ExecutePromise.IsResolved(), c.resolved) << c.name;
        EXPECT_EQ(anim->ExecutePromise.IsRejected(), c.rejected) << c.name;
        EXPECT_EQ(art.Played, c.played) << c.name;
    }
}


class NPCWaitCommandTest : public test::RolePlayFixture {};

TEST_F(NPCWaitCommandTest, NoTimeCompletesAtOnceAndATimeOnlyOnceItHasPassed)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    auto now = std::make_shared<NPCWaitCommand>(*npc.CommandController(), nullptr);
    now->Time = 0.0f;
    npc.CommandController()->AddCommand(now);
    EXPECT_TRUE(now->ExecutePromise.IsResolved()) << "inside Execute";

    auto later = std::make_shared<NPCWaitCommand>(*npc.CommandController(), nullptr);
    later->Time = 0.5f;
    npc.CommandController()->AddCommand(later);
    Frames(20);
    EXPECT_TRUE(later->ExecutePromise.IsPending()) << "0.4 s";
    Frames(10);
    EXPECT_TRUE(later->ExecutePromise.IsResolved()) << "0.6 s";
}

} // namespace
