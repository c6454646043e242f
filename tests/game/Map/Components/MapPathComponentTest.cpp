// The guide path on a story island: marks by step forwards and backwards, the
// displays with their camera moves under the input lock, a display cut by the
// next one, the lock released on every way out, and the pooled marks.

#include "game/Map/Components/PathIslandFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int BLOCKER = 900; // a story obstacle
// Lies on none of the lines the tests lay, so the arrow's cell cannot be mistaken for a mark's.
constexpr IsoCell GOAL{15, 15};
// A display with the default times ends within this many frames.
constexpr int DISPLAY_FRAMES = 400;

// Counts simulated taps only and returns true to let them go on to other components.
class SimulatedTaps : public MapObjectAbstractComponent {
public:
    int Taps = 0;
    bool OnSimulateClick() override
    {
        ++Taps;
        return true;
    }
};

// `length` distinct cells, row after row of the island.
std::vector<IsoCell> Line(int length, int row = 2)
{
    std::vector<IsoCell> cells;
    for (int i = 0; i < length; ++i) {
        // Rows are 20 cells wide: with row 2, index 19 is cell {19, 2} and index 20 is {0, 3}.
        cells.push_back({i % 20, row + i / 20});
    }
    return cells;
}

// Turns cell numbers counted from 1 into cells, so number 6 is path[5]. A number of 0 or one
// beyond the path would read outside it, so the tables must keep within the length.
std::vector<IsoCell> CellsAt(const std::vector<IsoCell>& path, const std::vector<int>& numbers)
{
    std::vector<IsoCell> cells;
    for (int number : numbers) {
        cells.push_back(path[static_cast<std::size_t>(number - 1)]);
    }
    return cells;
}

class MapPathComponentTest : public test::PathIslandFixture {
protected:
    static IsoViewPort& ViewPort() { return *Shown().ViewPort.Get(); }

    // Every laid object is out and at its full size.
    static bool AllShown()
    {
        const MapPathComponent& path = Path();
        // The arrow is required, so a cleared path does not count as shown. An empty list of marks
        // with an active arrow does.
        bool shown = path.Arrow() != nullptr && path.Arrow()->ActiveSelf();
        for (const auto& mark : path.Marks()) {
            // The handle is tested first because a mark may have been destroyed during a display.
            // A scale of exactly 1 means that the pop-in has finished.
            shown = shown && mark && mark->ActiveSelf() && mark->GetTransform().LocalScale().x == 1.0f;
        }
        return shown;
    }

    // Frames until the lock is taken for the n-th time (from 1); false when the display ended first.
    bool UntilLocked(const engine::Promise<void>& display, int nth)
    {
        // A lock already held on entry counts as the first. After that only the change from free
        // to held counts, so a lock held over many frames is still counted once.
        bool wasLocked = Locked();
        int taken = wasLocked ? 1 : 0;
        for (int frame = 0; frame < DISPLAY_FRAMES && display.IsPending() && taken < nth; ++frame) {
            Frame();
            if (Locked() && !wasLocked) {
                ++taken;
            }
            wasLocked = Locked();
        }
        // Reaching the n-th lock is not enough: the display must still be running, because the
        // callers go on to interrupt it.
        return taken == nth && display.IsPending();
    }

    // Checks the state after a display: nothing is laid, exactly the given number of marks is
    // pooled, and the arrow is back as well. The arrow is expected even for zero marks, so at
    // least one display must have used it.
    static void ExpectAllPooled(std::size_t marks)
    {
        const MapPathComponent& path = Path();
        EXPECT_TRUE(path.Marks().empty());
        EXPECT_EQ(path.MarksPull().size(), marks);
        for (const auto& mark : path.MarksPull()) {
            ASSERT_TRUE(mark);
            EXPECT_FALSE(mark->ActiveSelf());
            EXPECT_EQ(mark->Parent(), nullptr) << "pooled marks leave the map";
        }
        EXPECT_EQ(path.Arrow(), nullptr);
        ASSERT_NE(path.ArrowPull(), nullptr);
        EXPECT_FALSE(path.ArrowPull()->ActiveSelf());
    }
};

TEST_F(MapPathComponentTest, MarksStandEveryStepForwardsAndBackwardsAndReusePooledObjects)
{
    ASSERT_TRUE(LoadIsland());
    struct Case {
        std::string name;
        bool reverse;
        int length;
        int step;
        std::vector<int> marked; // numbers of the marked cells, from 1, in laying order
    };
    // Forwards, a mark stands on each multiple of the step and the last cell stays free: 21 cells
    // by 6 give 6, 12, 18. Backwards, the count starts from the last cell: 14 - 6 = 8, then 8 - 6
    // = 2. A step of 0 acts like a step of 1.
    const std::vector<Case> cases{
        {"forwards by 6, 20 cells before the last", false, 21, 6, {6, 12, 18}},
        {"forwards by 1", false, 4, 1, {1, 2, 3}},
        {"forwards by 0", false, 4, 0, {1, 2, 3}},
        {"backwards by 6, 14 cells", true, 14, 6, {8, 2}},
        {"backwards by 1", true, 4, 1, {3, 2, 1}},
        {"backwards by 0", true, 3, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends the marks of the previous row back to the pool, which lets the counts after the
        // loop show reuse.
        Path().ForceClearPath();
        const std::vector<IsoCell> line = Line(c.length);
        engine::Promise<void> laid =
            c.reverse ? Path().FillPathReverse(line, GOAL, c.step) : Path().FillPath(line, GOAL, c.step);
        Settle(laid);
        ASSERT_TRUE(laid.IsResolved());
        EXPECT_EQ(MarkCells(), CellsAt(line, c.marked));
        ASSERT_NE(Path().Arrow(), nullptr);
        EXPECT_EQ(CellOf(*Path().Arrow()), GOAL);
        EXPECT_EQ(Path().Arrow()->Parent(), Shown().ObjectsContainer.Get());
    }
    // The first row lays three marks and no later row needs more, so the total stays at 3 over all
    // six rows.
    EXPECT_EQ(*MarksMade, 3) << "the most marks laid at once; the others came from the pool";
    EXPECT_EQ(*ArrowsMade, 1);

    Path().ForceClearPath();
    // Marks are skipped by comparing cells, not positions in the list: the first cell is not the
    // last entry, but it equals it.
    Settle(Path().FillPath({{5, 5}, {5, 5}}, GOAL, 6));
    EXPECT_TRUE(Path().Marks().empty()) << "cells equal to the last get no mark";
}

TEST_F(MapPathComponentTest, AShownPathPopsInUnderTheLockedCameraAndGoesBackToThePoolAfterItsTime)
{
    ASSERT_TRUE(LoadIsland());
    // Thirteen cells with the default step of 6 give marks on 6 and 12, the two that are expected
    // in the pool afterwards.
    engine::Promise<void> display = Path().ShowPath(Line(13), GOAL);
    bool everLocked = false;
    bool everShown = false;
    int frames = 0;
    for (; frames < DISPLAY_FRAMES && display.IsPending(); ++frames) {
        Frame();
        // The lock and the full display are passing states, so both are gathered on each frame;
        // after the loop neither can be seen any more.
        everLocked = everLocked || Locked();
        everShown = everShown || AllShown();
    }
    ASSERT_TRUE(display.IsResolved());
    EXPECT_TRUE(everLocked);
    EXPECT_TRUE(everShown);
    EXPECT_GT(frames, 150) << "zoom, pop-in, a second's wait and the camera's return";
    EXPECT_FALSE(Locked());
    ExpectAllPooled(2);

    Settle(Path().ShowPath(Line(13), GOAL), DISPLAY_FRAMES);
    EXPECT_EQ(*MarksMade, 2) << "the second display reuses the pooled marks";
    EXPECT_EQ(*ArrowsMade, 1);
    ExpectAllPooled(2);
}

TEST_F(MapPathComponentTest, ASecondPathCutsTheFirstAtItsNextStepAndThenRunsInFull)
{
    ASSERT_TRUE(LoadIsland());
    engine::Promise<void> first = Path().ShowPath(Line(13), GOAL);
    // Waits until the first display holds the lock for its camera move, so the second request
    // arrives in the middle of that move.
    ASSERT_TRUE(UntilLocked(first, 1));
    // Another row and another goal, so that marks and arrow tell which of the two displays is on
    // the map. Nineteen cells give marks on 6, 12 and 18.
    const std::vector<IsoCell> secondLine = Line(19, 8);
    engine::Promise<void> second = Path().ShowPath(secondLine, {4, 4});

    int frames = 0;
    for (; frames < DISPLAY_FRAMES && first.IsPending(); ++frames) {
        Frame();
        // The goal cell identifies the first display's arrow. AllShown is asked first, and its
        // answer already requires an arrow.
        EXPECT_FALSE(AllShown() && Path().Arrow() != nullptr && CellOf(*Path().Arrow()) == GOAL)
            << "the first never pops in";
    }
    // A display that was cut resolves and does not reject, so its waiters carry on as after a full
    // one.
    ASSERT_TRUE(first.IsResolved());
    EXPECT_LT(frames, 60) << "cut once its camera move ends";
    EXPECT_TRUE(second.IsPending());

    std::vector<IsoCell> shownCells;
    for (frames = 0; frames < DISPLAY_FRAMES && second.IsPending(); ++frames) {
        Frame();
        // Keeps the marks from the last frame on which everything was out, because they are back
        // in the pool once the display ends.
        if (AllShown()) {
            shownCells = MarkCells();
        }
    }
    ASSERT_TRUE(second.IsResolved());
    EXPECT_EQ(shownCells, CellsAt(secondLine, {6, 12, 18}));
    EXPECT_FALSE(Locked());
    ExpectAllPooled(3);
    // Three marks in all for both displays: the cut path caused no extra ones beyond what the
    // second needed.
    EXPECT_EQ(*MarksMade, 3);
}

TEST_F(MapPathComponentTest, TheLockIsNeverLeftHeldWhenADisplayIsCutOrItsComponentGoesMidMove)
{
    ASSERT_TRUE(LoadIsland());
    struct Case {
        std::string name;
        int lockTaken; // 1: the zoom over the trail, 2: the camera's return
        bool destroy;
    };
    // Crosses the two moments when the camera holds the lock with the two ways to interrupt it.
    // Each row ends with the lock free, so the next can count its locks from the start.
    for (const Case& c : std::vector<Case>{{"cut while zooming", 1, false}, {"cut while returning", 2, false},
             {"destroyed while zooming", 1, true}, {"destroyed while returning", 2, true}}) {
        SCOPED_TRACE(c.name);
        engine::Promise<void> display = Path().ShowPath(Line(13), GOAL);
        ASSERT_TRUE(UntilLocked(display, c.lockTaken));
        engine::Promise<void> next;
        if (c.destroy) {
            Shown().DestroyComponent<MapPathComponent>();
            // There is no second display in this branch. The promise is resolved by hand so that
            // the checks below serve both branches.
            next.Resolve();
        } else {
            // Any new display cuts the one that is running; a point is the shortest way to ask for
            // one.
            next = Path().ShowPoint(GOAL);
        }
        Settle(display, DISPLAY_FRAMES);
        Settle(next, DISPLAY_FRAMES);
        EXPECT_TRUE(display.IsResolved());
        EXPECT_TRUE(next.IsResolved());
        EXPECT_FALSE(Locked());
    }
}

TEST_F(MapPathComponentTest, APointKeepsTheZoomWhileTheCameraComesThenFocusesAtSizeThree)
{
    ASSERT_TRUE(LoadIsland());
    const IsoCell point{10, 10};
    // A size other than the final 3, so that keeping the zoom and focusing later can be told
    // apart.
    ViewPort().SetCameraSize(5.0f, false);
    const float zoom = ViewPort().Zoom();
    ASSERT_FLOAT_EQ(zoom, 5.0f);
    engine::Promise<void> display = Path().ShowPoint(point);
    ASSERT_TRUE(UntilLocked(display, 1));
    // Follows the first camera move until it gives the lock back. At that moment the camera is on
    // the point and the zoom is still the one from before.
    while (display.IsPending() && Locked()) {
        Frame();
    }
    EXPECT_EQ(ViewPort().CenterPoint(), point);
    EXPECT_FLOAT_EQ(ViewPort().Zoom(), zoom);

    Settle(display, DISPLAY_FRAMES);
    ASSERT_TRUE(display.IsResolved());
    EXPECT_EQ(ViewPort().CenterPoint(), point);
    // The focus is a second stage after the move: only the size changes now, from 5 to 3, while
    // the centre stays.
    EXPECT_FLOAT_EQ(ViewPort().Zoom(), 3.0f);
    EXPECT_EQ(*MarksMade, 0);
    // A point lays no marks but does use the arrow, which has to be back in its pool.
    ExpectAllPooled(0);
}

TEST_F(MapPathComponentTest, AReversedPathTapsTheBlockingObjectAndEndsWithTheCameraOnIt)
{
    // The story and the object must be in the island's data before it is loaded. The placed entry
    // uses the same number as BLOCKER and becomes object 1.
    DefineStory(BLOCKER, "obstacle");
    Place(Island(), "[1,900,10,10]");
    ASSERT_TRUE(LoadIsland());
    MapObject& rock = *Shown().GetById(1);
    // The cloud would consume taps while the object is hidden, and the counter behind it would
    // then see none.
    rock.RemoveMapComponent<MapObjectUnderCloudComponent>();
    auto& taps = rock.AddMapComponent<SimulatedTaps>();

    engine::Promise<void> display = Path().ShowPathReverse(Line(14), GOAL, &rock);
    bool everShown = false;
    for (int frame = 0; frame < DISPLAY_FRAMES && display.IsPending(); ++frame) {
        Frame();
        if (AllShown()) {
            everShown = true;
            // The marks are compared on each frame with everything out, in laying order: 14 - 6 =
            // 8, then 2.
            EXPECT_EQ(MarkCells(), CellsAt(Line(14), {8, 2})) << "laid from the goal back";
        }
    }
    ASSERT_TRUE(display.IsResolved());
    EXPECT_TRUE(everShown);
    // Exactly one tap for the whole display, though it runs over many frames.
    EXPECT_EQ(taps.Taps, 1);
    const IsoCell centre = ViewPort().CenterPoint();
    // One cell of tolerance on each axis. The trail lies in row 2 and the goal at {15, 15}, so
    // neither could pass for the object's place.
    EXPECT_LE(std::abs(centre.x - rock.Position().x), 1) << "the camera ends on the object, not on the trail";
    EXPECT_LE(std::abs(centre.y - rock.Position().y), 1);
    EXPECT_FALSE(Locked());
}

TEST_F(MapPathComponentTest, EveryFailureEndsResolvedUnlockedAndCleared)
{
    ASSERT_TRUE(LoadIsland());
    // With no cells there is nothing to lay or show; the promise still resolves, and no arrow is
    // left out.
    engine::Promise<void> empty = Path().ShowPath({}, GOAL);
    Settle(empty);
    EXPECT_TRUE(empty.IsResolved()) << "an empty path";
    EXPECT_EQ(Path().Arrow(), nullptr);

    engine::Promise<void> display = Path().ShowPath(Line(13), GOAL);
    // The mark must be destroyed while the display is waiting with everything out, so frames run
    // only up to that point.
    for (int frame = 0; frame < DISPLAY_FRAMES && display.IsPending() && !AllShown(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(AllShown());
    // Takes the second of the two marks away at once, behind the component's back. The clean-up
    // must step over the dead handle, and so only one mark is pooled at the end.
    engine::Object::DestroyImmediate(Path().Marks()[1].Get());
    Settle(display, DISPLAY_FRAMES);
    EXPECT_TRUE(display.IsResolved()) << "a mark destroyed under the display";
    EXPECT_FALSE(Locked());
    ExpectAllPooled(1);
}

TEST_F(MapPathComponentTest, ADestroyedComponentRefusesDisplaysAndKeepsItsPools)
{
    ASSERT_TRUE(LoadIsland());
    Settle(Path().ShowPath(Line(13), GOAL), DISPLAY_FRAMES);
    // The reference is taken before Destroy, and no frame runs between that and the checks below.
    MapPathComponent& path = Path();
    path.Destroy();

    engine::Promise<void> refused = path.ShowPath(Line(13), GOAL);
    // A display asked for after the end is rejected, unlike one that was running and got cut,
    // which resolves. The caller can tell that nothing was shown.
    EXPECT_TRUE(refused.IsRejected());
    // Takes the rejection, so the promise is not left with an error that nobody handled.
    refused.Catch([](const std::exception_ptr&) {});
    // Clearing still works on the destroyed component and has nothing to wait for. The two marks
    // and the arrow of the finished display stay in the pools.
    EXPECT_TRUE(path.ClearPath().IsResolved());
    EXPECT_EQ(path.MarksPull().size(), 2U);
    EXPECT_NE(path.ArrowPull(), nullptr);
    EXPECT_TRUE(path.Marks().empty());
}

} // namespace
