/*
 * Tests the record of labels already drawn, which answers whether a new label would repeat one of
 * them. A repeat needs the same text and boxes that share some area. Labels are added first and
 * asked about afterwards, and Clear empties the record.
 */
#include "engine/render/DrawnLabels.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Rect;

struct RepeatCase {
    const char* Name;
    Rect Drawn;
    std::string Text;
    Rect Asked;
    bool Repeats;
};

// The grid's cells are 64 pixels: boxes that meet across a cell's edge, or
// lie far out, wide or broken, are found as a plain check of every box finds them.
class DrawnLabelsTest : public ::testing::TestWithParam<RepeatCase> {};

// Clears the empty record first, which must be harmless, then adds one label and asks once.
TEST_P(DrawnLabelsTest, ALabelRepeatsOnlyTheSameTextOverPartOfItsBox)
{
    const RepeatCase& repeat = GetParam();
    engine::DrawnLabels labels;
    labels.Clear();
    labels.Add("Mill", repeat.Drawn);
    EXPECT_EQ(labels.Repeats(repeat.Text, repeat.Asked), repeat.Repeats);
}

const float Infinite = std::numeric_limits<float>::infinity();

// In Over the boxes share x 30 to 50 and y 20 to 26. In EdgesOnlyMeet the first ends at x 50,
// where the second begins, so no area is shared. AcrossACellEdge shares x 62 to 70, on both sides
// of the edge at 64.
INSTANTIATE_TEST_SUITE_P(Boxes, DrawnLabelsTest,
    ::testing::Values(RepeatCase{"Over", {10, 10, 40, 16}, "Mill", {30, 20, 40, 16}, true},
        RepeatCase{"OtherText", {10, 10, 40, 16}, "Barn", {30, 20, 40, 16}, false},
        RepeatCase{"EdgesOnlyMeet", {10, 10, 40, 16}, "Mill", {50, 10, 40, 16}, false},
        RepeatCase{"AcrossACellEdge", {40, 40, 30, 16}, "Mill", {62, 50, 30, 16}, true},
        RepeatCase{"FarOffTheScreen", {-90000, 5000, 40, 16}, "Mill", {-89980, 5010, 40, 16}, true},
        RepeatCase{"AskedBoxWide", {500, 500, 40, 16}, "Mill", {0, 0, 4000, 4000}, true},
        RepeatCase{"DrawnBoxWide", {0, 0, 4000, 4000}, "Mill", {500, 500, 40, 16}, true},
        RepeatCase{"NotFinite", {10, 10, Infinite, 16}, "Mill", {500, 12, 40, 16}, true},
        RepeatCase{"Apart", {10, 10, 40, 16}, "Mill", {300, 300, 40, 16}, false}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.Name); });

TEST(DrawnLabelsClearTest, ClearingForgetsEveryLabel)
{
    engine::DrawnLabels labels;
    labels.Add("Mill", {10, 10, 40, 16});
    // The small and the very wide box both overlap the box asked about below, so the answer is
    // false only if both are forgotten.
    labels.Add("Mill", {0, 0, 4000, 4000});
    labels.Clear();
    EXPECT_FALSE(labels.Repeats("Mill", {20, 12, 40, 16}));
}

} // namespace
