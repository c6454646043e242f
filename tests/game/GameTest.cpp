/*
 * Exercises the game's main-thread action queue and its resize event by stepping frames by hand.
 * The queue tests post lambdas that append numbers to a vector, step a frame so that the queue
 * drains, and compare the order; some post from a second thread. The resize tests replay a script
 * of screen sizes and compare the running count of raised events. A game must exist before a frame
 * drains anything: actions posted without one wait in the queue until a game is created and a
 * frame runs.
 */
#include "game/GameLoopFixture.h"

#include "Game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class GameQueueTest : public GameLoopFixture {
protected:
    // The thread that creates the game becomes its main thread, so here that is the test's own
    // thread. Queued actions therefore touch _ran on the same thread that checks it, and no lock
    // is needed.
    GameQueueTest() { Game::Create(); }

    std::vector<int> _ran;
};

TEST(GameBeforeCreateTest, HasNoMainThreadAndQueuesUntilTheGameExists)
{
    engine::SceneManager::Reset();
    engine::Application application;
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_FALSE(Game::MainThread().has_value());

    bool ran = false;
    // With no main thread recorded yet, not even a call from this thread runs at once; the action
    // is queued.
    Game::ExecuteOnMainThread([&ran] { ran = true; });
    EXPECT_FALSE(ran);

    Game& game = Game::Create();
    EXPECT_EQ(Game::MainThread(), std::this_thread::get_id());
    // A second Create returns the existing game instead of replacing it.
    EXPECT_EQ(&Game::Create(), &game);
    // Creating the game does not drain the queue by itself; the step below does.
    EXPECT_FALSE(ran);
    application.Step(0.02f);
    EXPECT_TRUE(ran);
    engine::SceneManager::Reset();
}

TEST_F(GameQueueTest, OnTheMainThreadActionsRunAtOnceAndTheirExceptionsReachTheCaller)
{
    Game::ExecuteOnMainThread([this] { _ran.push_back(1); });
    EXPECT_EQ(_ran, std::vector<int>{1});
    // An action run at once throws straight through the call, unlike a queued one, whose exception
    // ends up in the log.
    EXPECT_THROW(Game::ExecuteOnMainThread([] { throw std::runtime_error("boom"); }), std::runtime_error);
}

TEST_F(GameQueueTest, ExecuteOnUpdateDefersEvenOnTheMainThread)
{
    Game::ExecuteOnUpdate([this] { _ran.push_back(1); });
    EXPECT_TRUE(_ran.empty());
    Frame();
    EXPECT_EQ(_ran, std::vector<int>{1});
}

TEST_F(GameQueueTest, EmptyActionsAreRefused)
{
    EXPECT_THROW(Game::ExecuteOnMainThread(nullptr), std::invalid_argument);
    EXPECT_THROW(Game::ExecuteOnUpdate(nullptr), std::invalid_argument);
}

TEST_F(GameQueueTest, ActionsFromAnotherThreadRunOnTheMainThreadNextFrameInOrder)
{
    std::vector<std::thread::id> threads;
    std::thread worker([this, &threads] {
        for (int i = 0; i < 3; ++i) {
            Game::ExecuteOnMainThread([this, &threads, i] {
                _ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first means all three posts are done, so an empty _ran proves that they were
    // deferred and not merely late.
    worker.join();
    EXPECT_TRUE(_ran.empty());

    Frame();
    EXPECT_EQ(_ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

// A caller leaves its call stack with ExecuteOnUpdate and expects to run this
// frame, after what was already waiting.
TEST_F(GameQueueTest, AnActionQueuedDuringTheDrainRunsInTheSameFrameAfterTheWaitingOnes)
{
    // The queue starts as 1, 2. Running 1 appends 3 behind 2, and one frame yields 1, 2, 3.
    Game::ExecuteOnUpdate([this] {
        _ran.push_back(1);
        Game::ExecuteOnUpdate([this] { _ran.push_back(3); });
    });
    Game::ExecuteOnUpdate([this] { _ran.push_back(2); });
    Frame();
    EXPECT_EQ(_ran, (std::vector<int>{1, 2, 3}));
}

// An action waits for a worker that posts (as a worker logging does): the post
// must not wait for the drain, or the two wait for each other; its action runs
// in the same drain, behind those already waiting. The wait is bounded so that a
// regression fails instead of hanging.
TEST_F(GameQueueTest, AWorkerPostingWhileAnActionRunsDoesNotWaitForTheDrain)
{
    std::thread worker;
    std::promise<void> posted;
    bool workerFinished = false;
    Game::ExecuteOnUpdate([this, &worker, &posted, &workerFinished] {
        _ran.push_back(1);
        std::future<void> postedFuture = posted.get_future();
        worker = std::thread([this, &posted] {
            Game::ExecuteOnMainThread([this] { _ran.push_back(3); });
            posted.set_value();
        });
        workerFinished = postedFuture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    Game::ExecuteOnUpdate([this] { _ran.push_back(2); });

    Frame();
    // The thread is only started inside the first action, so the join has to follow the frame;
    // joining a thread that was never started throws.
    worker.join();
    EXPECT_TRUE(workerFinished);
    EXPECT_EQ(_ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameQueueTest, AThrowingActionEndsTheDrainAndTheRestRunNextFrame)
{
    LogRecord log;
    Game::ExecuteOnUpdate([this] { _ran.push_back(1); });
    Game::ExecuteOnUpdate([] { throw std::runtime_error("action failed"); });
    Game::ExecuteOnUpdate([this] { _ran.push_back(3); });

    // The exception does not leave Frame(): it is logged once, and the third action stays queued.
    Frame();
    EXPECT_EQ(_ran, std::vector<int>{1});
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("action failed"), std::string::npos);

    // The throwing action was already taken off the queue, so this frame goes on with 3 and does
    // not throw again.
    Frame();
    EXPECT_EQ(_ran, (std::vector<int>{1, 3}));
}

// A worker posts while the main loop drains: every action runs once, in order,
// on the main thread.
TEST_F(GameQueueTest, AWorkerPostingWhileFramesRunLosesNothing)
{
    constexpr int count = 2000;
    // Atomic because an action run on the wrong thread would write it from the worker.
    std::atomic<bool> offMainThread = false;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i) {
            Game::ExecuteOnMainThread([this, &offMainThread, i] {
                offMainThread = offMainThread || std::this_thread::get_id() != Game::MainThread();
                _ran.push_back(i);
            });
        }
        // Set after the last post, so once the loop sees it nothing more can be queued.
        done = true;
    });
    while (!done) {
        Frame();
    }
    worker.join();
    // Posts made after the loop's last drain are still waiting; this frame runs them.
    Frame();

    ASSERT_EQ(_ran.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(_ran[i], i);
    }
    EXPECT_FALSE(offMainThread);
}

TEST_F(GameQueueTest, DestroyingTheGameStopsTheDrainAndForgetsTheMainThread)
{
    engine::SceneManager::Reset();
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_FALSE(Game::MainThread().has_value());

    // The queue outlives the game: this action is kept through a frame without a game and runs
    // once a new one is created.
    Game::ExecuteOnMainThread([this] { _ran.push_back(1); });
    Frame();
    EXPECT_TRUE(_ran.empty());
    Game::Create();
    Frame();
    EXPECT_EQ(_ran, std::vector<int>{1});
}

// Sizes are set before each frame (several in a row mean the size changed and
// changed again between two samples); `raised` is the count of OnResize after
// each frame.
struct ResizeCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    // One inner list per frame; an empty one leaves the size as it was.
    std::vector<std::vector<std::pair<int, int>>> SizesBeforeFrame;
    // Running totals, one per frame, since the whole vectors are compared.
    std::vector<int> Raised;
};

class GameResizeTest : public GameLoopFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(GameResizeTest, RaisesOnResizeOneFrameAfterEachSampledChange)
{
    // The size before the first frame; the last two cases return to it or set it again.
    engine::Screen::SetSize(1280, 720);
    Game::Create();
    int raised = 0;
    engine::Disposable handler = Game::OnResize.Subscribe([&raised] { ++raised; });

    std::vector<int> counts;
    for (const auto& sizes : GetParam().SizesBeforeFrame) {
        for (auto [width, height] : sizes) {
            engine::Screen::SetSize(width, height);
        }
        Frame();
        counts.push_back(raised);
    }
    // The handler holds a reference to the local counter, so it must be gone before the test
    // returns.
    handler.Dispose();
    EXPECT_EQ(counts, GetParam().Raised);
}

// In the first case frame 1 samples 1280x720 against zero and frame 2 raises, giving 0, 1, 1. In
// the second, the size set before frame 2 is sampled there, while the first change is raised, and
// is itself raised in frame 3. In the third, 800x600 is gone again before the sample, so the count
// stays at 1.
INSTANTIATE_TEST_SUITE_P(Sizes, GameResizeTest,
    ::testing::Values(
        ResizeCase{"FirstFrameSeesAChangeFromZero", {{}, {}, {}}, {0, 1, 1}},
        ResizeCase{"EachChangeOnConsecutiveFramesRaisesOneFrameLater", {{}, {{1920, 1080}}, {{1080, 1920}}, {}}, {0, 1, 2, 3}},
        ResizeCase{"AChangeUndoneBetweenSamplesRaisesNothing", {{}, {}, {{800, 600}, {1280, 720}}, {}}, {0, 1, 1, 1}},
        ResizeCase{"TheSameSizeSetAgainRaisesNothing", {{}, {}, {{1280, 720}}, {}}, {0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
