/*
 * Drives the rating controller against ReviewManagerStandIn, whose static counters and preset
 * errors take the place of a real review dialog. A test calls ShowRateUs or PrepareRateUs and then
 * runs frames, since the work goes on in routines hosted by the fixture. The counters tell how
 * often information was requested and how often the dialog was launched. The logs tell whether the
 * controller reported the call, a success or an error code.
 */
#include "Platform/Mobile/RateUs/RateUsController.h"

#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "Platform/Mobile/RateUs/ReviewManagerStandIn.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* CALL = "RateUs: call";
constexpr const char* NO_ERRORS = "RateUs: Android, no errors";

class RateUsControllerTest : public test::MobilePlatformFixture {
protected:
    RateUsControllerTest()
    {
        // The counters and preset errors are static and would carry over from one test to the
        // next.
        ReviewManagerStandIn::Reset();
        Utils::setMainContainer(&_host);
    }
    ~RateUsControllerTest() override
    {
        // The container points at the member _host, so it is cleared here, while _host still
        // exists; members are destroyed only after this body ends.
        Utils::setMainContainer(nullptr);
        ReviewManagerStandIn::Reset();
    }

    // The review's own errors; the sending of the logs has its own.
    static std::vector<std::string> Errors(const LogRecord& log)
    {
        return Logged(log, engine::LogLevel::Error, "Cant load requestInfo");
    }

    engine::RoutineRunner _host{_application};
    RateUsController _controller;
};

TEST_F(RateUsControllerTest, EachCallPreparesFreshInformationAndLaunchesOnce)
{
    _controller.ShowRateUs();
    // The second call comes before any frame has run, and it must not share the first call's
    // information: two calls make two requests and two launches.
    _controller.ShowRateUs();
    Frames(2);

    EXPECT_EQ(ReviewManagerStandIn::Requests, 2);
    EXPECT_EQ(ReviewManagerStandIn::Launches, 2);
    EXPECT_EQ(Logs(CALL).size(), 2U);
    EXPECT_EQ(Logs(NO_ERRORS).size(), 2U);
    EXPECT_TRUE(Errors(Log).empty());
}

TEST_F(RateUsControllerTest, APreparedReviewLaunchesWithoutAnotherRequest)
{
    _controller.PrepareRateUs();
    Frame();
    EXPECT_EQ(ReviewManagerStandIn::Requests, 1);
    EXPECT_EQ(ReviewManagerStandIn::Launches, 0);

    _controller.ShowRateUs();
    Frame();
    EXPECT_EQ(ReviewManagerStandIn::Requests, 1);
    EXPECT_EQ(ReviewManagerStandIn::Launches, 1);

    _controller.ShowRateUs();
    Frame();
    EXPECT_EQ(ReviewManagerStandIn::Requests, 2) << "a launch uses up its information";
}

TEST_F(RateUsControllerTest, AnErrorIsLoggedWithItsCodeAndNoSuccessIsReported)
{
    struct Case {
        const char* name;
        std::optional<int> requestError;
        std::optional<int> launchError;
        // Expected launches: 0 when the request fails, because the launch is never reached, and 1
        // when the launch itself fails, because the attempt still counts.
        int launches;
    };
    const std::vector<Case> cases = {
        {"preparation error", 3, std::nullopt, 0},
        {"launch error", std::nullopt, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewManagerStandIn::Reset();
        ReviewManagerStandIn::RequestError = c.requestError;
        ReviewManagerStandIn::LaunchError = c.launchError;
        // The fixture and the controller are shared by both cases, so the first case's entries
        // have to go before the second one counts its own.
        Queued.clear();
        LogRecord log;

        _controller.ShowRateUs();
        Frame();

        EXPECT_EQ(ReviewManagerStandIn::Launches, c.launches);
        EXPECT_EQ(Logs(CALL).size(), 1U);
        EXPECT_TRUE(Logs(NO_ERRORS).empty());
        // Both failures use the same text and differ only in the code: the first case gives "Cant
        // load requestInfo: 3"; the second has no request error, so value_or falls through to 5.
        EXPECT_EQ(Errors(log),
            std::vector<std::string>{"Cant load requestInfo: " + std::to_string(c.requestError.value_or(
                                                                   c.launchError.value_or(0)))});
    }
}

TEST_F(RateUsControllerTest, OnlyAPlayerWhoHasNotRatedNeedsTheRequest)
{
    Game::User->Settings = std::make_shared<UserSettings>();
    Game::User->Settings->SetRateUs(0);
    EXPECT_TRUE(RateUsController::NeedRateUs());
    Game::User->Settings->SetRateUs(1);
    EXPECT_FALSE(RateUsController::NeedRateUs());

    _controller.ShowRateUs();
    Frame();
    EXPECT_EQ(ReviewManagerStandIn::Launches, 1) << "the server's request runs whatever the setting";

    // Takes the player away to show that a missing one means no request rather than a crash, then
    // puts it back so that the last check runs with a player present.
    auto player = std::exchange(Game::User, nullptr);
    EXPECT_FALSE(RateUsController::NeedRateUs());
    Game::User = player;
    EXPECT_FALSE(RateUsController::NeedVTROWindow());
}

} // namespace
