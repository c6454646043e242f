/*
 * Checks that GameFirebase settles its start-up once and keeps that result for the whole run,
 * whether it succeeded or failed. Each test calls Init twice on the single instance and changes
 * the conditions in between, then compares the outcome text and the number of dependency checks
 * that ran. The fixture resets both before each test, since the kept result would otherwise carry
 * over.
 */
#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "Platform/Mobile/FirebaseDependencyCheck.h"
#include "Platform/Mobile/GameFirebase.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace {

class GameFirebaseTest : public test::MobilePlatformFixture {
protected:
    // "resolved", "rejected" or "rejected: <message>", or "pending".
    static std::string Outcome(const engine::Promise<void>& promise)
    {
        // Both handlers write into this local, so a promise that has already settled is reported
        // at once and one that is still open reads as "pending".
        std::string outcome = "pending";
        promise.Done([&outcome] { outcome = "resolved"; },
            [&outcome](const std::exception_ptr& error) {
                outcome = "rejected";
                // A null exception_ptr must not be rethrown, so a rejection without a reason stays
                // plain "rejected".
                if (error != nullptr) {
                    try {
                        std::rethrow_exception(error);
                    } catch (const std::exception& e) {
                        outcome += std::string(": ") + e.what();
                    }
                }
            });
        return outcome;
    }
};

TEST_F(GameFirebaseTest, BeforeThePlayersStateTheSdkIsCheckedOnceAndReadinessStays)
{
    // Without a player there is no server switch to read, and the check of the SDK goes ahead.
    Game::User.reset();
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), "resolved");
    EXPECT_TRUE(GameFirebase::Instance().IsInitialized);
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), "resolved");
    EXPECT_EQ(FirebaseDependencyCheck::Runs, 1);
}

TEST_F(GameFirebaseTest, SwitchedOffByTheServerItIsRejectedAtOnceForTheWholeRun)
{
    Game::User->FirebaseEnabled = false;
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), "rejected");
    // Turning the switch on afterwards changes nothing, and the count of 0 below shows that the
    // SDK is not even checked.
    Game::User->FirebaseEnabled = true;
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), "rejected") << "never retried in that run";
    EXPECT_EQ(FirebaseDependencyCheck::Runs, 0);
    EXPECT_FALSE(GameFirebase::Instance().IsInitialized);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "[GameFirebase] Firebase is not enabled from server.").size(), 1U);
}

TEST_F(GameFirebaseTest, AnUnavailableSdkRejectsWithItsStatusForTheWholeRun)
{
    FirebaseDependencyCheck::Answer = "UnavailableUpdaterequired";
    // Outcome puts "rejected: " in front of the exception's text, so the rest of this string is
    // what Init itself has to supply.
    const std::string expected = "rejected: Could not resolve all Firebase dependencies: UnavailableUpdaterequired";
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), expected);
    // The SDK would now pass, but the first failure is kept: same message, still one run and one
    // warning.
    FirebaseDependencyCheck::Answer = FirebaseDependencyCheck::AVAILABLE;
    EXPECT_EQ(Outcome(GameFirebase::Instance().Init()), expected);
    EXPECT_EQ(FirebaseDependencyCheck::Runs, 1);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "[GameFirebase] Could not resolve all Firebase dependencies: "
                                                "UnavailableUpdaterequired").size(), 1U);
}

} // namespace
