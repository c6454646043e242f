/*
 * Exercises a grid of colours addressed by column and row, with row 0 at the bottom. It covers
 * bulk and single writes, the version number that moves on Apply rather than on a write, and the
 * exceptions for bad sizes and coordinates.
 */
#include "engine/scene/PixelImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using engine::Color32;
using engine::PixelImage;

TEST(PixelImageTest, PixelsAreReadRowByRowFromTheBottomAndEachApplyIsANewVersion)
{
    PixelImage image(3, 2);
    EXPECT_EQ(image.GetPixel(2, 1), Color32{}) << "a new image is clear";
    std::vector<Color32> pixels(6, Color32{0, 0, 130, 120});
    // With a width of 3, index 4 is row 1, column 1 (1 * 3 + 1), so a column-first order would
    // show up as a failed read.
    pixels[4] = Color32{1, 2, 3, 4};
    image.SetPixels(pixels);
    EXPECT_EQ(image.GetPixel(1, 1), (Color32{1, 2, 3, 4})) << "the second row is the one above the bottom";
    const auto before = image.Version();
    image.SetPixel(0, 1, Color32{9, 9, 9, 0});
    EXPECT_EQ(image.GetPixel(0, 1), (Color32{9, 9, 9, 0}));
    EXPECT_EQ(image.GetPixel(1, 1), (Color32{1, 2, 3, 4})) << "one pixel is written, not its row";
    EXPECT_EQ(image.Version(), before) << "a write alone is not shown";
    image.Apply();
    EXPECT_EQ(image.Version(), before + 1);
}

TEST(PixelImageTest, WrongSizesAndPixelsOutsideAreRefused)
{
    EXPECT_THROW(PixelImage(-1, 4), std::invalid_argument);
    PixelImage image(2, 2);
    EXPECT_THROW(image.SetPixels(std::vector<Color32>(3)), std::invalid_argument);
    // Each pair lies one step outside the 2 by 2 image: left, right, above and below.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{2, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
        EXPECT_THROW(image.GetPixel(x, y), std::out_of_range) << x << "," << y;
        EXPECT_THROW(image.SetPixel(x, y, Color32{}), std::out_of_range) << x << "," << y;
    }
    PixelImage empty(0, 0);
    EXPECT_TRUE(empty.Pixels().empty());
}

} // namespace
