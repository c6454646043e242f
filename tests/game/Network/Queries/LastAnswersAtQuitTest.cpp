// At a clean exit the loop goes on until the commands sent, and the batch
// still waiting to leave, are answered, but never past the bound.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/LastAnswersAtQuit.h"
#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Puts the application on a fixed step of 0.02 s, so the length of a wait can be checked to within
// a few steps.
class LastAnswersAtQuitTest : public QueryManagerFixture {
protected:
    LastAnswersAtQuitTest()
    {
        engine::Time::SetFixedDeltaTime(STEP);
        _application.SetFixedStep(true);
    }
    ~LastAnswersAtQuitTest() override { _application.SetFixedStep(false); }

    static std::shared_ptr<CheatGetItemOperation> Command(int itemId)
    {
        return std::make_shared<CheatGetItemOperation>(itemId, 1);
    }

    // The unscaled seconds the wait took on the fixed step.
    double TimedWait(bool& answered)
    {
        const double start = engine::Time::UnscaledNow();
        answered = LastAnswersAtQuit::Wait(_application, &Manager());
        return engine::Time::UnscaledNow() - start;
    }

    static constexpr float STEP = 0.02f;
};

TEST_F(LastAnswersAtQuitTest, ACommandInFlightIsAnsweredBeforeTheWaitEnds)
{
    // 1200 ms is 60 steps of 0.02 s. With the slack below, the wait must take between 1.16 s and
    // 1.3 s.
    _server.Push({200, R"({"message":"sent"})", false, 1200});
    bool sentApplied = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { sentApplied = true; });
    // This frame sends the command before the timing starts. The next check proves that the
    // request is already out, so the wait has only the answer left to collect.
    Frame();
    ASSERT_EQ(_server.Count(), 1U);

    bool answered = false;
    const double waited = TimedWait(answered);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(sentApplied);
    EXPECT_GE(waited, 1.2 - 2 * STEP);
    EXPECT_LT(waited, 1.2 + 5 * STEP) << "the wait ends with the answer";
}

TEST_F(LastAnswersAtQuitTest, TheBatchStillWaitingToLeaveIsSentAndAnswered)
{
    _server.Push({200, R"({"message":"batch"})", false, 300});
    bool batchApplied = false;
    // No frame runs between this call and the wait, so it is the wait itself that must get the
    // batch out. The callback and the request count then prove one sending and its answer.
    Manager().MultiRequest(Command(2)).Then([&] { batchApplied = true; });

    bool answered = false;
    TimedWait(answered);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(batchApplied);
    EXPECT_EQ(_server.Count(), 1U);
}

TEST_F(LastAnswersAtQuitTest, ASilentServerKeepsTheProcessNoLongerThanTheBound)
{
    _server.Push({200, "{}", false, 60000});
    Manager().RequestPromise(Command(3), false);
    Frame();
    LogRecord log;

    // Starts as true, so the false expected below can only come from the wait. The 60 s delay lies
    // far beyond the bound.
    bool answered = true;
    const double waited = TimedWait(answered);
    EXPECT_FALSE(answered);
    EXPECT_GE(waited, LastAnswersAtQuit::WAIT_SECONDS - STEP);
    EXPECT_LT(waited, LastAnswersAtQuit::WAIT_SECONDS + 2 * STEP);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"[QueryManager] quitting without the last answers after 3 s"});
}

TEST_F(LastAnswersAtQuitTest, NothingInFlightEndsAtOnce)
{
    bool answered = false;
    // Exactly zero, since even one step would add 0.02 s. A null manager, checked last, also
    // counts as answered.
    EXPECT_EQ(TimedWait(answered), 0.0);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(LastAnswersAtQuit::Wait(_application, nullptr));
}

} // namespace
