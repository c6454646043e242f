#include "Utils/DeviceTypeChecker.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using DeviceType = DeviceTypeChecker::DeviceType;

TEST(DeviceTypeCheckerTest, TellsPhonesFromTabletsByShapeAndDiagonal)
{
    struct Case {
        int Width;
        int Height;
        float Dpi;
        DeviceType Expected;
    };
    const std::vector<Case> cases{
        {2400, 1080, 100.0f, DeviceType::Phone},  // long screen, at any size
        {1080, 2400, 100.0f, DeviceType::Phone},
        {2048, 1536, 264.0f, DeviceType::Tablet}, // about 9.7 inches
        {1536, 2048, 264.0f, DeviceType::Tablet},
        {1920, 1080, 400.0f, DeviceType::Phone},  // about 5.5 inches
        {1300, 1000, 253.0f, DeviceType::Phone},  // just under 6.5 inches
        {1300, 1000, 252.0f, DeviceType::Tablet}, // just over
        // Unknown density or size: a phone, not an infinite diagonal or a division by zero.
        {2048, 1536, 0.0f, DeviceType::Phone},
        {2048, 0, 264.0f, DeviceType::Phone},
        {0, 0, 0.0f, DeviceType::Phone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(c.Width, c.Height, c.Dpi), c.Expected)
            << c.Width << "x" << c.Height << " at " << c.Dpi;
    }
}

TEST(DeviceTypeCheckerTest, ReadsTheScreen)
{
    engine::Screen::SetSize(2048, 1536);
    engine::Screen::SetDpi(264.0f);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), DeviceType::Tablet);
    engine::Screen::SetDpi(0.0f);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), DeviceType::Phone);
    engine::Screen::SetSize(0, 0);
}

} // namespace
