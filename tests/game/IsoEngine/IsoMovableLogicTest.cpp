/*
 * Drives the movable logic of an object in a small world while a fake clock advances frame by
 * frame. MoveTo starts a single step and returns a promise that settles as frames pass. A walk
 * along a path is made of such steps and shares their fate, so a cancelled step rejects the walk
 * as well. The object's cell changes on arrival, not during the step, which lets the tests read
 * the walked route from its position event.
 */
#include "IsoEngine/IsoMovableLogic.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class IsoMovableLogicTest : public IsoWorldFixture {
protected:
    // Gets the message by rethrowing the error stored in the promise. The promise must be
    // rejected, since rethrowing a null exception pointer is undefined, so the tests assert
    // IsRejected before calling this.
    static std::string ErrorText(const engine::Promise<void>& promise)
    {
        try {
            std::rethrow_exception(promise.Error());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Frames until the promise settles or the fake clock passed the limit.
    void RunFor(const engine::Promise<void>& promise, float seconds)
    {
        // The limit counts fake seconds, so a promise that stays pending ends the loop instead of
        // hanging the test. Callers have to check the state afterwards, as both outcomes return
        // the same way.
        for (float passed = 0.0f; promise.IsPending() && passed < seconds; passed += FRAME) {
            Frame();
        }
    }
};

TEST_F(IsoMovableLogicTest, StepsLastTheirLengthOverSpeedAndNoSpeedIsInstant)
{
    MakeWorld(Field(4, 4));
    auto& cow = Place({1, 1}, {1, 1}, true);
    auto& logic = *cow.MovableLogic();
    struct Case {
        float speed;
        IsoCell to;
        float seconds;
    };
    // One cell counts as 16 units and a diagonal as sqrt(2) * 16, so (1, 1) to (1, 3) at speed 8
    // takes 2 * 16 / 8 = 4 seconds. Speed 0 gives 0 rather than a division by zero.
    const std::vector<Case> cases{
        {12.0f, {2, 1}, 16.0f / 12.0f},
        {12.0f, {2, 2}, std::sqrt(2.0f) * 16.0f / 12.0f},
        {8.0f, {1, 3}, 4.0f},
        {0.0f, {2, 1}, 0.0f},
    };
    for (const auto& [speed, to, seconds] : cases) {
        logic.Speed = speed;
        EXPECT_FLOAT_EQ(logic.GetTimeToMove(to), seconds) << speed;
    }
    logic.Speed = 12.0f;
    EXPECT_FLOAT_EQ(logic.GetTimeToMove({1, 1}, IsoCell{0, 0}), std::sqrt(2.0f) * 16.0f / 12.0f)
        << "(0, 0) is a cell to start from, not the object's own cell";
    logic.Speed = 0.0f;

    auto step = logic.MoveTo({2, 1});
    Frames(2);
    EXPECT_TRUE(step.IsResolved()) << "a walker without speed arrives at once";
    EXPECT_EQ(cow.Position(), (IsoCell{2, 1}));
}

TEST_F(IsoMovableLogicTest, AStepMovesTheNodeAndPlacesTheObjectOnArrival)
{
    MakeWorld(Field(4, 4));
    auto& cow = Place({1, 1}, {1, 1}, true);
    auto& logic = *cow.MovableLogic();
    std::vector<std::pair<int, int>> moves;
    logic.SetOnMoveCallback([&moves](int dx, int dy) { moves.emplace_back(dx, dy); });

    // Moving to the current cell needs no frame and does not reach the move callback: the list
    // compared at the end holds the (1, 1) step alone.
    EXPECT_TRUE(logic.MoveTo({1, 1}).IsResolved()) << "its own cell";
    EXPECT_FALSE(logic.IsMoving);

    auto step = logic.MoveTo({2, 2});
    EXPECT_EQ(logic.CurrentDirection, 4) << "a step to (+1, +1) faces +y";
    EXPECT_TRUE(logic.IsMoving);
    Frames(40);
    EXPECT_TRUE(step.IsPending());
    EXPECT_EQ(cow.Position(), (IsoCell{1, 1})) << "still on its cell while walking";
    // Read in mid-step, when the depth comes from the moving node while Position still names the
    // old cell.
    const float middleZ = cow.ZIndex();
    RunFor(step, 3.0f);
    EXPECT_TRUE(step.IsResolved());
    EXPECT_EQ(cow.Position(), (IsoCell{2, 2}));
    EXPECT_FLOAT_EQ(cow.WorldPosition().x, World->TileMatrix->GetCellTopWorld({2, 2}).x);
    EXPECT_GT(cow.ZIndex(), middleZ) << "the depth followed it back";
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(logic.IsMoving);
}

TEST_F(IsoMovableLogicTest, ANewStepOrAStopCancelsThePendingOne)
{
    MakeWorld(Field(4, 4));
    auto& cow = Place({1, 1}, {1, 1}, true);
    auto& logic = *cow.MovableLogic();
    auto first = logic.MoveTo({2, 1});
    Frames(10);
    auto second = logic.MoveTo({1, 2});
    // The second MoveTo rejects the first promise during the call, with no frame in between.
    // Neither step arrives, so the cow's cell is still (1, 1) at the end.
    ASSERT_TRUE(first.IsRejected());
    EXPECT_EQ(ErrorText(first), "move_cancel");
    logic.Stop();
    ASSERT_TRUE(second.IsRejected());
    EXPECT_EQ(ErrorText(second), "move_cancel");
    EXPECT_FALSE(logic.IsMoving);
    EXPECT_EQ(cow.Position(), (IsoCell{1, 1}));

    auto walk = logic.MoveByPath(PathFinder::Path{{1, 1}, {2, 1}, {3, 1}});
    Frames(10);
    logic.Stop();
    ASSERT_TRUE(walk.IsRejected()) << "the walk fails with its step";
    EXPECT_EQ(ErrorText(walk), "move_cancel");
}

TEST_F(IsoMovableLogicTest, PathsAreFoundFromTheGoalAndWalkedInOrder)
{
    MakeWorld({".....", ".~~~.", "....."});
    auto& cow = Place({1, 1}, {0, 0}, true);
    auto& logic = *cow.MovableLogic();
    const auto path = logic.FindPath(IsoCell{2, 2});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), (IsoCell{0, 0}));
    EXPECT_EQ(path->back(), (IsoCell{2, 2}));

    std::vector<IsoCell> reached;
    cow.OnChangePositionEvent.Add([&reached, &cow] { reached.push_back(cow.Position()); });
    auto walk = logic.FindPathAndMove({2, 2});
    RunFor(walk, 20.0f);
    EXPECT_TRUE(walk.IsResolved());
    // The path includes the start cell, where the cow already stands, so the events match it from
    // its second cell on.
    EXPECT_EQ(reached, PathFinder::Path(path->begin() + 1, path->end()));

    LogRecord log;
    // The goal (2, 1) is water, so the search fails and the promise is already rejected on return.
    // The log record starts after the good walk, which keeps the count to this one failure.
    auto nowhere = logic.FindPathAndMove({2, 1});
    ASSERT_TRUE(nowhere.IsRejected());
    EXPECT_EQ(ErrorText(nowhere), "NO_PATH");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(IsoMovableLogicTest, AFastWalkFadesOutAndReappearsNearTheEnd)
{
    MakeWorld(Field(21, 1));
    auto& cow = Place({1, 1}, {0, 0}, true);
    auto& logic = *cow.MovableLogic();
    PathFinder::Path path;
    for (int x = 0; x < 20; ++x) {
        path.push_back({x, 0});
    }
    std::vector<IsoCell> reached;
    cow.OnChangePositionEvent.Add([&reached, &cow] { reached.push_back(cow.Position()); });
    auto walk = logic.FastMoveByPath(path, 10);
    RunFor(walk, 12.0f);
    EXPECT_TRUE(walk.IsResolved());
    // Of the 20 cells just the last five, half of the 10 passed in, raise a position event. After
    // (0, 0) the next cell the cow is placed on is (15, 0).
    EXPECT_EQ(reached, (std::vector<IsoCell>{{15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}}));
    EXPECT_FLOAT_EQ(cow.Alpha(), 1.0f);

    // No path and an empty path differ: nullopt rejects, while an empty path has nothing left to
    // walk and resolves at once.
    EXPECT_TRUE(logic.FastMoveByPath(std::nullopt, 10).IsRejected());
    EXPECT_TRUE(logic.FastMoveByPath(PathFinder::Path{}, 10).IsResolved());
}

TEST_F(IsoMovableLogicTest, RandomPlacementOnlyUsesCellsWhereTheObjectFits)
{
    MakeWorld(Field(3, 1));
    auto& cow = Place({1, 1}, {0, 0}, true);
    Place({1, 1}, {1, 0});
    auto& logic = *cow.MovableLogic();
    const std::vector<IsoCell> blocked{{1, 0}};
    EXPECT_FALSE(logic.SetRandomPosition(blocked, true, true));
    // Forcing overrides the failed fit, so the cow now shares (1, 0) with the other object.
    EXPECT_TRUE(logic.SetRandomPosition(blocked, true, true, nullptr, true)) << "forced";
    EXPECT_EQ(cow.Position(), (IsoCell{1, 0}));
    const std::vector<IsoCell> two{{0, 0}, {2, 0}};
    // The excluded cell (1, 0) is not among the candidates, so either end may be picked. Excluding
    // (0, 0) next leaves (2, 0) as the one possible result.
    EXPECT_TRUE(logic.SetRandomPosition(two, true, true, &blocked, false));
    const std::vector<IsoCell> except{{0, 0}};
    EXPECT_TRUE(logic.SetRandomPosition(two, true, true, &except, false));
    EXPECT_EQ(cow.Position(), (IsoCell{2, 0}));
}

} // namespace
