/*
 * Checks the two ways out of the network-down state: a report that a server was reached ends it at
 * once, and the recheck delay ends it with time alone. The flag and the delay are static and
 * outlive a test, so the fixture puts both back.
 */
#include "engine/io/Reachability.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Restores the shared flag and delay for the tests that follow.
class ReachabilityTest : public ::testing::Test {
protected:
    std::chrono::milliseconds _savedDelay = engine::Reachability::RecheckDelay();
    ~ReachabilityTest() override
    {
        engine::Reachability::SetRecheckDelay(_savedDelay);
        engine::Reachability::ReportReached();
    }
};

TEST_F(ReachabilityTest, NetworkDownHoldsUntilAServerIsReached)
{
    engine::Reachability::ReportReached();
    EXPECT_TRUE(engine::Reachability::IsReachable());

    engine::Reachability::ReportNetworkDown();
    EXPECT_FALSE(engine::Reachability::IsReachable());
    EXPECT_FALSE(engine::Reachability::IsReachable()) << "asking does not end the state";

    engine::Reachability::ReportReached();
    EXPECT_TRUE(engine::Reachability::IsReachable());
}

TEST_F(ReachabilityTest, NetworkDownEndsByItselfAfterTheRecheckDelay)
{
    // A short delay lets the down state expire well within the 2 s that the loop below allows.
    engine::Reachability::SetRecheckDelay(20ms);
    engine::Reachability::ReportNetworkDown();
    EXPECT_FALSE(engine::Reachability::IsReachable());

    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!engine::Reachability::IsReachable() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_TRUE(engine::Reachability::IsReachable()) << "callers that check before sending must be able to try again";
    // With an hour to wait, the new down state cannot run out before the next check, so that check
    // sees the second report.
    engine::Reachability::SetRecheckDelay(1h);
    engine::Reachability::ReportNetworkDown();
    EXPECT_FALSE(engine::Reachability::IsReachable()) << "a later failure counts again";
}

} // namespace
