// The built client against the development server: the farm's camera opens
// (zooms in from the start cell) only once the server's start-up windows have
// all been shown and closed, never behind them.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* OPENING = "[MapHome] The camera opens on ";

// The start-up queue of "rewards-start-windows" played through by the player:
// the daily calendar and its reward, the weekly marathon and its chests, the newspaper.
const std::string CLOSE_START_WINDOWS = "wait-ui DailyRewardScreen\nwait 1\n"
                                        "tap-ui DailyRewardScreen/Content/Panel/views/day2/prize\n"
                                        "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
                                        "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
                                        "wait-ui Marathon2Window\nwait 1\nkey Escape\n"
                                        "wait-ui YouGotItemsNewWindow\nwait 1\nkey Escape\n"
                                        "wait-ui NewspaperWindow\nwait 1\nkey Escape\nwait 3\n";

TEST(FarmCameraOpeningScriptTest, TheCameraWaitsWhileTheStartUpWindowsAreOpen)
{
    const FarmScriptRun::Played played
        = FarmScriptRun::PlayScenario("rewards-start-windows", "wait-loaded\nwait-ui DailyRewardScreen\nwait 4\nquit\n", 90);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_EQ(played.Output.find(OPENING), std::string::npos) << "the camera zoomed in behind the daily calendar\n"
                                                              << played.Output;
}

TEST(FarmCameraOpeningScriptTest, TheCameraOpensOnceTheLastStartUpWindowHasClosed)
{
    const FarmScriptRun::Played played
        = FarmScriptRun::PlayScenario("rewards-start-windows", "wait-loaded\n" + CLOSE_START_WINDOWS + "quit\n", 120);
    ASSERT_EQ(played.Status, 0) << played.Output;
    const std::size_t newspaperClosed = played.Output.find("[winClose] win : NewspaperWindow");
    const std::size_t opening = played.Output.find(OPENING);
    ASSERT_NE(newspaperClosed, std::string::npos) << played.Output;
    ASSERT_NE(opening, std::string::npos) << played.Output;
    EXPECT_GT(opening, newspaperClosed) << played.Output;
    EXPECT_EQ(played.Output.find(OPENING, opening + 1), std::string::npos) << "the camera opens once";
}

TEST(FarmCameraOpeningScriptTest, OnTheStockFarmTheCameraOpensAfterLoading)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("", "wait-loaded\nwait 3\nquit\n", 60);
    ASSERT_EQ(played.Status, 0) << played.Output;
    EXPECT_NE(played.Output.find(OPENING), std::string::npos) << played.Output;
}

} // namespace
