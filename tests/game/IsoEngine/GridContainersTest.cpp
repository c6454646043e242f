/*
 * Checks three containers on small hand-made data: an array whose indices may start below zero, a
 * bucketed grid of objects with footprints, and a priority queue that keeps equal priorities in
 * arrival order. Besides results, the tests fix the wording of errors and warnings, so a change to
 * those texts fails here too.
 */
#include "IsoEngine/PriorityQueue.h"
#include "IsoEngine/ShiftedArray.h"
#include "IsoEngine/WideCellArray.h"

#include "game/GameLoopFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Supplies the corner and name accessors the bucketed grid is used with. Both corners belong to
// the footprint.
struct FootprintItem {
    IsoCell Min;
    IsoCell Max;
    std::string Label;
    IsoCell PositionMin() const { return Min; }
    IsoCell PositionMax() const { return Max; }
    const std::string& Name() const { return Label; }
};

// Catches only std::out_of_range; another exception type escapes and fails the test.
template <typename F>
std::string ThrownText(F action)
{
    try {
        action();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(ShiftedArrayTest, AddressesNegativeCellsAndRefusesBadBoundsAndAccess)
{
    ShiftedArray<std::uint8_t> array(-3, 2, 4, 4);
    // Both bounds are inclusive: 2 - (-3) + 1 = 6 columns, and 4 to 4 is one row.
    EXPECT_EQ(array.SizeX, 6);
    EXPECT_EQ(array.SizeY, 1);
    array(-3, 4) = 7;
    std::uint8_t value = 1;
    EXPECT_TRUE(array.TryGetValue(-3, 4, value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(array.TryGetValue(2, 4, value)) << "a zero byte is still a value";
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(array.TryGetValue(3, 4, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(array.Contains(-3, 4));
    EXPECT_FALSE(array.Contains(-4, 4));

    EXPECT_EQ(ThrownText([] { ShiftedArray<int>(0, -1, 0, 0); }), "Await X: 0 <= -1, Y: 0 <= 0");
    // Cell (3, 5) lies one past the end on both axes: the offsets 6 and 1 equal the sizes.
    EXPECT_EQ(ThrownText([&] { array(3, 5); }), "Try get cell X = 6 (3 - -3), Y = 1 (5 - 4) in array [6,1]");
    EXPECT_EQ(ShiftedArray<int>(5, 5, 5, 5).SizeX * ShiftedArray<int>(5, 5, 5, 5).SizeY, 1);
}

TEST(ShiftedArrayTest, EmptyReferencesAreNotContained)
{
    ShiftedArray<const FootprintItem*> array(0, 1, 0, 1);
    const FootprintItem item;
    array(1, 1) = &item;
    const FootprintItem* found = nullptr;
    // A null pointer counts as no value, whereas a zero byte in the test above is one.
    EXPECT_FALSE(array.TryGetValue(0, 0, found));
    EXPECT_FALSE(array.Contains(0, 0));
    EXPECT_TRUE(array.TryGetValue(1, 1, found));
    EXPECT_EQ(found, &item);
}

class WideCellArrayTest : public GameLoopFixture {};

TEST_F(WideCellArrayTest, ListsAnObjectInEveryBucketItTouchesOnce)
{
    // Buckets are 10 cells wide, so x from 8 to 12 spans the first two: 8 and 9 fall in one, 10 to
    // 12 in the next.
    WideCellArray<FootprintItem> array(10, 0, 29, 0, 9);
    FootprintItem wide{{8, 2}, {12, 3}, "wide"};
    FootprintItem small{{9, 2}, {9, 2}, "small"};
    EXPECT_TRUE(array.AddContent(&wide));
    EXPECT_FALSE(array.AddContent(&wide)) << "already listed";
    EXPECT_TRUE(array.AddContent(&small));
    for (const int x : {8, 10, 12}) {
        EXPECT_EQ(array.GetContent(x, 2, 5), std::vector<FootprintItem*>{&wide}) << x;
    }
    EXPECT_EQ(array.GetContent(9, 2, 5), (std::vector<FootprintItem*>{&wide, &small}));
    EXPECT_EQ(array.GetContent(9, 2, 0), std::vector<FootprintItem*>{&wide}) << "at least one, at most one";
    // Cell 13 shares a bucket with the wide item but lies outside its footprint, so being listed
    // in the bucket is not enough.
    EXPECT_TRUE(array.GetContent(13, 2, 5).empty());
    EXPECT_TRUE(array.GetContent(-1, 2, 5).empty());
    EXPECT_TRUE(array.RemoveContent(&wide));
    EXPECT_FALSE(array.RemoveContent(&wide));
    // Cell 12 is in the second bucket, which shows that removal clears more than the first.
    EXPECT_TRUE(array.GetContent(12, 2, 5).empty());
}

TEST_F(WideCellArrayTest, FootprintsOutsideTheBoundsAreRefusedWithAWarning)
{
    LogRecord log;
    WideCellArray<FootprintItem> array(4, -5, 5, -5, 5);
    // One corner is inside, but x = 6 passes the bound of 5, and the whole item is refused.
    FootprintItem outside{{4, 4}, {6, 4}, "fence"};
    EXPECT_FALSE(array.AddContent(&outside));
    EXPECT_FALSE(array.RemoveContent(&outside));
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Can't add fence. Must be -5<=6(x)<=5 and -5<=4(y)<=5");
    EXPECT_EQ(warnings[1].rfind("Can't remove fence. ", 0), 0u);
    EXPECT_EQ(array.CalcInsideCoords(-5, -5), (IsoCell{0, 0}));
    // Bucket indices count from the lower bound: (5 + 5) / 4 = 2 and (-1 + 5) / 4 = 1.
    EXPECT_EQ(array.CalcInsideCoords(5, -1), (IsoCell{2, 1}));
}

TEST(PriorityQueueTest, DequeuesTheLeastPriorityAndTheEarliestAmongEquals)
{
    PriorityQueue<std::string> queue;
    queue.Enqueue("five", 5);
    queue.Enqueue("first two", 2);
    queue.Enqueue("second two", 2);
    queue.Enqueue("one", 1);
    EXPECT_EQ(queue.Count(), 4);
    EXPECT_EQ(queue.Dequeue(), "one");
    EXPECT_EQ(queue.Dequeue(), "first two");
    // Added after removals, it must still come out behind the older equal entry.
    queue.Enqueue("late two", 2);
    EXPECT_EQ(queue.Dequeue(), "second two");
    EXPECT_EQ(queue.Dequeue(), "late two");
    EXPECT_EQ(queue.Dequeue(), "five");
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

} // namespace
