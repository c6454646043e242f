// Walk commands: a missing path, a tap that replaces a walk,
// the NPC walk's speed, path cut and teleport length, the scan of long paths
// for walk-through scripts, and the straight walk through a trajectory.

#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Map/RolePlayer/Commands/NPCGoWithTrajectoryCommand.h"
#include "Map/RolePlayer/Commands/WalkThrowScripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr float FAST = 160.0f;

class GoToCommandTest : public test::RolePlayFixture {
protected:
    MapObjectPersComponent& Npc(IsoCell at)
    {
        MapObjectPersComponent& npc = AddCharacter(500, at);
        npc.MovableLogic()->Speed = FAST;
        return npc;
    }

    void Until(const engine::Promise<void>& promise, int frames = 400)
    {
        for (int frame = 0; frame < frames && promise.IsPending(); ++frame) {
            Frame();
        }
    }
};

TEST_F(GoToCommandTest, AWalkWithoutAPathCompletesWhereAFigureThatDoesNotPortalStands)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell figureAt = Figure().MapObject->Position();
    const auto walk = Commands().GoTo(IsoCell{40, 40});
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->ExecutePromise.IsResolved());
    EXPECT_EQ(Figure().MapObject->Position(), figureAt);
}

TEST_F(GoToCommandTest, ASecondTapCancelsTheWalkAndItsMoveCancelIsIgnored)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    int arrived = 0;
    const auto first = npc.CommandController()->GoTo(IsoCell{4, 12}, [&arrived] { ++arrived; });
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
    for (const bool cancel : {false, true}) {
        auto walk = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, npc.MapObject->Position() + IsoCell{0, 4});
        walk->Speed = 320;
        npc.CommandController()->AddCommand(walk);
        EXPECT_FLOAT_EQ(logic.Speed, 320.0f);
        if (cancel) {
            npc.CommandController()->RemoveCommands(true);
            EXPECT_TRUE(walk->ExecutePromise.IsRejected());
        } else {
            Until(walk->ExecutePromise);
            EXPECT_TRUE(walk->ExecutePromise.IsResolved());
        }
        EXPECT_FLOAT_EQ(logic.Speed, FAST) << (cancel ? "cancelled" : "arrived");
    }
}

TEST_F(GoToCommandTest, AnNpcWalkCutsItsPathAndWalksWholeWithATeleportLengthOfZero)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    auto cut = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, IsoCell{4, 12});
    cut->PathCut = 2;
    cut->RotateAfter = 2;
    npc.CommandController()->AddCommand(cut);
    Until(cut->ExecutePromise);
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{4, 10})) << "two cells short";
    EXPECT_EQ(npc.MovableLogic()->CurrentDirection, 2) << "turned on arrival";

    auto whole = std::make_shared<NPCGoToCommand>(*npc.CommandController(), nullptr, IsoCell{12, 10});
    whole->TpLength = 0;
    npc.CommandController()->AddCommand(whole);
    Frames(3);
    EXPECT_FLOAT_EQ(npc.MapObject->Alpha(), 1.0f) << "no fade: the path is walked";
    Until(whole->ExecutePromise);
    EXPECT_TRUE(whole->ExecutePromise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{12, 10}));
}

TEST_F(GoToCommandTest, OnlyPathsAtMostTwiceTheTeleportLengthAreScannedForWalkThroughScripts)
{
    const PathFinder::Path tenCells(10, IsoCell{0, 0});
    struct Case {
        int tpLength;
        bool scanned;
    };
    for (const Case c : {Case{4, false}, Case{5, true}, Case{0, false}, Case{1000, true}}) {
        EXPECT_EQ(WalkThrowScripts::NeedScan(tenCells, c.tpLength), c.scanned) << c.tpLength;
    }
}

TEST_F(GoToCommandTest, ATrajectoryMovesStraightThroughItsCellsThenCompletes)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = Npc({4, 4});
    std::vector<IsoCell> visited;
    npc.MovableLogic()->SetOnMoveCallback([&visited, &npc](int, int) { visited.push_back(npc.MapObject->Position()); });
    auto trajectory
        = std::make_shared<NPCGoWithTrajectoryCommand>(*npc.CommandController(), nullptr, std::vector<IsoCell>{{6, 6}, {6, 9}});
    npc.CommandController()->AddCommand(trajectory);
    Until(trajectory->ExecutePromise);
    EXPECT_TRUE(trajectory->ExecutePromise.IsResolved());
    EXPECT_EQ(visited, (std::vector<IsoCell>{{6, 6}, {6, 9}}));
}

} // namespace
