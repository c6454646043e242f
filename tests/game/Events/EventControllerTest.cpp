/*
 * Exercises the event bus through its two routes: TriggerEvent, which calls the listeners at once
 * on the main thread, and QueueEvent, which keeps the event for a later drain. Listeners are kept
 * per exact event class and are matched by object and method, so a freshly built delegate can
 * remove an earlier one. Most tests register a recording listener, send numbered events and
 * compare the numbers heard. Registration, triggering and the warning switch are class-wide and
 * work on the one bus, so the fixture creates it before each of its tests.
 */
#include "game/GameLoopFixture.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class Ping : public Event {
public:
    // The number tells which event arrived and in what order. The default lets LoudPing be built
    // without one.
    explicit Ping(int number = 0) : Number(number) {}
    int Number;
};
// Derives from Ping to show that listeners of a base class do not hear it, and that it can't be
// sent through a reference to its base.
class LoudPing : public Ping {};
class Pong : public Event {};

// A listener object whose methods are bound the way game objects bind theirs.
class Listener {
public:
    void OnPing(const Ping& ping) { Heard.push_back(ping.Number); }
    void OnOtherPing(const Ping& ping) { Other.push_back(ping.Number); }

    std::vector<int> Heard;
    std::vector<int> Other;
};

using PingDelegate = EventController::EventDelegate<Ping>;

class EventControllerTest : public GameLoopFixture {
protected:
    EventControllerTest()
    {
        Game::Create();
        _bus = &EventController::Create();
    }
    // The switch is static and would outlast the test that turned it on. Resetting it here also
    // covers a test that stops at a failed assertion.
    ~EventControllerTest() override { EventController::LogNoListeners = false; }

    // Captures the vector by reference, so it must outlive the registration. Each call builds a
    // new delegate with the given key, which lets one call add a listener and another remove it.
    PingDelegate Recorder(const void* key, std::vector<int>& heard)
    {
        return PingDelegate(key, [&heard](const Ping& ping) { heard.push_back(ping.Number); });
    }

    EventController* _bus = nullptr;
    Listener _listener;
    Listener _second;
};

// Uses no fixture, since that would create the bus. The reset drops whatever an earlier test left
// in the scene.
TEST(EventControllerWithoutBusTest, ClassWideOperationsNeedTheBus)
{
    engine::SceneManager::Reset();
    Listener listener;
    EXPECT_EQ(EventController::Instance(), nullptr);
    EXPECT_THROW(EventController::AddListener(PingDelegate(&listener, &Listener::OnPing)), std::logic_error);
    EXPECT_THROW(EventController::TriggerEvent(Ping(1)), std::logic_error);
}

TEST_F(EventControllerTest, CreateReturnsTheOneBus)
{
    EXPECT_EQ(&EventController::Create(), _bus);
    EXPECT_EQ(EventController::Instance(), _bus);
}

TEST_F(EventControllerTest, ATriggerWithoutListenersDoesNothingAndWarnsOnlyWhenAsked)
{
    LogRecord log;
    EXPECT_NO_THROW(EventController::TriggerEvent(Ping(1)));
    EXPECT_TRUE(log.Lines().empty());

    // Off until here, which is why the first trigger logged nothing.
    EventController::LogNoListeners = true;
    EventController::TriggerEvent(GameEvents::UserAdsUpdated());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"Event: GameEvents::UserAdsUpdated has no listeners"});
}

TEST_F(EventControllerTest, AListenerIsTheSameMethodOnTheSameObject)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    // The repeated pair of object and method is ignored. Were it added twice, Heard would be {1,
    // 1}.
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnOtherPing));
    EventController::AddListener(PingDelegate(&_second, &Listener::OnPing));
    EventController::TriggerEvent(Ping(1));
    EXPECT_EQ(_listener.Heard, std::vector<int>{1});
    EXPECT_EQ(_listener.Other, std::vector<int>{1});
    EXPECT_EQ(_second.Heard, std::vector<int>{1});

    // The delegate is built anew and still finds the registered one. The other method of the same
    // object keeps its place and hears event 2.
    EventController::RemoveListener(PingDelegate(&_listener, &Listener::OnPing));
    EXPECT_FALSE(EventController::HasListener(PingDelegate(&_listener, &Listener::OnPing)));
    EXPECT_TRUE(EventController::HasListener(PingDelegate(&_listener, &Listener::OnOtherPing)));
    EventController::TriggerEvent(Ping(2));
    EXPECT_EQ(_listener.Heard, std::vector<int>{1});
    EXPECT_EQ(_listener.Other, (std::vector<int>{1, 2}));
}

TEST_F(EventControllerTest, ListenersRunInTheOrderTheyWereAdded)
{
    std::vector<int> order;
    // Only the addresses of a and b matter: they are the keys that keep the two lambdas apart.
    int a = 0;
    int b = 0;
    EventController::AddListener(PingDelegate(&a, [&order](const Ping&) { order.push_back(1); }));
    EventController::AddListener(PingDelegate(&b, [&order](const Ping&) { order.push_back(2); }));
    EventController::TriggerEvent(Ping());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EventControllerTest, AOneShotListenerHearsOneTrigger)
{
    PingDelegate once(&_listener, &Listener::OnPing);
    EventController::AddListenerOnce(once);
    EXPECT_TRUE(EventController::HasListener(once));
    EventController::TriggerEvent(Ping(1));
    EXPECT_FALSE(EventController::HasListener(once));
    EventController::TriggerEvent(Ping(2));
    EXPECT_EQ(_listener.Heard, std::vector<int>{1});
}

TEST_F(EventControllerTest, AddingOnceAListenerAlreadyAddedLeavesItPermanent)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    // The second registration is ignored and does not turn the permanent listener into a one-shot
    // one, so both events are heard.
    EventController::AddListenerOnce(PingDelegate(&_listener, &Listener::OnPing));
    EventController::TriggerEvent(Ping(1));
    EventController::TriggerEvent(Ping(2));
    EXPECT_EQ(_listener.Heard, (std::vector<int>{1, 2}));
}

TEST_F(EventControllerTest, ListenersHearOnlyTheirExactClass)
{
    std::vector<int> pongs;
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    EventController::AddListener(EventController::EventDelegate<Pong>(&pongs, [&pongs](const Pong&) { pongs.push_back(1); }));
    // A LoudPing is a Ping in C++, but the bus looks listeners up by the event's own class and
    // finds none.
    EventController::TriggerEvent(LoudPing());
    EXPECT_TRUE(_listener.Heard.empty());
    EXPECT_TRUE(pongs.empty());
    EventController::TriggerEvent(Pong());
    EXPECT_EQ(pongs, std::vector<int>{1});
}

TEST_F(EventControllerTest, AnEventSeenThroughItsBaseIsRefusedRatherThanSliced)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    LoudPing loud;
    // The static type is Ping and the real one LoudPing. Copying through this reference would lose
    // the derived part, so both routes throw.
    const Ping& asBase = loud;
    EXPECT_THROW(EventController::TriggerEvent(asBase), std::invalid_argument);
    EXPECT_THROW(_bus->QueueEvent(asBase), std::invalid_argument);
    // The frame would hand out anything the refused QueueEvent had left in the queue.
    Frame();
    EXPECT_TRUE(_listener.Heard.empty());
}

TEST_F(EventControllerTest, ARemovalDuringATriggerAppliesFromTheNextTrigger)
{
    PingDelegate victim(&_listener, &Listener::OnPing);
    int remover = 0;
    // The remover is registered first, so the victim is already off the list when its turn comes.
    // It still hears event 1, because a trigger works through the listeners it had at its start.
    EventController::AddListener(PingDelegate(&remover, [victim](const Ping&) { EventController::RemoveListener(victim); }));
    EventController::AddListener(victim);
    EventController::TriggerEvent(Ping(1));
    EventController::TriggerEvent(Ping(2));
    EXPECT_EQ(_listener.Heard, std::vector<int>{1});
}

// A one-shot listener added while the event is being delivered has not heard it,
// so it must still hear the next one.
TEST_F(EventControllerTest, AOneShotListenerAddedDuringATriggerHearsTheNextOne)
{
    PingDelegate late(&_listener, &Listener::OnPing);
    int adder = 0;
    // The adder is one-shot too. A permanent one would add the late listener again during the
    // second trigger, and the last check would fail.
    EventController::AddListenerOnce(PingDelegate(&adder, [late](const Ping&) { EventController::AddListenerOnce(late); }));
    EventController::TriggerEvent(Ping(1));
    EXPECT_TRUE(EventController::HasListener(late));
    EventController::TriggerEvent(Ping(2));
    EXPECT_EQ(_listener.Heard, std::vector<int>{2});
    EXPECT_FALSE(EventController::HasListener(late));
}

TEST_F(EventControllerTest, AThrowingListenerStopsItsChainAndKeepsOneShotListeners)
{
    int thrower = 0;
    PingDelegate once(&_listener, &Listener::OnPing);
    // The thrower comes first, so the exception reaches the caller before the recording listener
    // has its turn. That listener heard nothing and must stay registered.
    EventController::AddListenerOnce(PingDelegate(&thrower, [](const Ping&) { throw std::runtime_error("listener failed"); }));
    EventController::AddListenerOnce(once);
    EXPECT_THROW(EventController::TriggerEvent(Ping(1)), std::runtime_error);
    EXPECT_TRUE(_listener.Heard.empty());
    EXPECT_TRUE(EventController::HasListener(once));
}

TEST_F(EventControllerTest, ATriggerFromAnotherThreadRunsOnTheMainThreadNextFrame)
{
    std::vector<std::thread::id> threads;
    PingDelegate once(&_listener, &Listener::OnPing);
    EventController::AddListener(PingDelegate(&threads, [&threads](const Ping&) { threads.push_back(std::this_thread::get_id()); }));
    EventController::AddListenerOnce(once);

    bool onceRegisteredAfterTrigger = true;
    // The one-shot listener leaves the list during the trigger itself, on the worker, although it
    // is called a frame later.
    std::thread worker([&] {
        EventController::TriggerEvent(Ping(7));
        onceRegisteredAfterTrigger = EventController::HasListener(once);
    });
    // After the join the flag can be read without a race. No frame has run yet, so both lists must
    // still be empty.
    worker.join();
    EXPECT_TRUE(threads.empty());
    EXPECT_TRUE(_listener.Heard.empty());
    EXPECT_FALSE(onceRegisteredAfterTrigger);

    Frame();
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(_listener.Heard, std::vector<int>{7});
}

// A worker triggers while the main thread runs frames and changes listeners:
// every event reaches the permanent listener once, in order, on the main thread.
TEST_F(EventControllerTest, AWorkerTriggeringWhileTheMainThreadRegistersLosesNothing)
{
    constexpr int count = 1000;
    std::vector<int> heard;
    bool offMainThread = false;
    // The lambda writes plain variables without a lock, which holds as long as the bus calls it on
    // the main thread. That is also what it checks.
    EventController::AddListener(PingDelegate(&heard, [&](const Ping& ping) {
        offMainThread = offMainThread || std::this_thread::get_id() != Game::MainThread();
        heard.push_back(ping.Number);
    }));
    // Atomic because the worker writes it while the main thread keeps reading it.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i) {
            EventController::TriggerEvent(Ping(i));
        }
        done = true;
    });
    std::vector<int> churn;
    // Changes the listeners of the same event class while the worker triggers. How many events the
    // churning listener catches depends on timing, so its vector is not checked.
    while (!done) {
        EventController::AddListenerOnce(Recorder(&churn, churn));
        EventController::RemoveListener(Recorder(&churn, churn));
        Frame();
    }
    worker.join();
    // Delivers what the worker sent after the last frame of the loop.
    Frame();

    // Checked first and fatally, so that the indexing below stays within the vector.
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(heard[i], i);
    }
    EXPECT_FALSE(offMainThread);
}

TEST_F(EventControllerTest, QueueingWithoutListenersQueuesNothing)
{
    LogRecord log;
    EventController::LogNoListeners = true;
    // The result tells the caller that the event was not taken.
    EXPECT_FALSE(_bus->QueueEvent(Ping(1)));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"EventManager: QueueEvent failed due to no listeners for event: (anonymous namespace)::Ping"});

    // A listener added afterwards hears nothing on the next frame, so the event was refused and
    // not just delayed.
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    Frame();
    EXPECT_TRUE(_listener.Heard.empty());
}

TEST_F(EventControllerTest, QueuedEventsAreHandedOutOnTheNextFrame)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    EXPECT_TRUE(_bus->QueueEvent(Ping(1)));
    EXPECT_TRUE(_bus->QueueEvent(Ping(2)));
    EXPECT_TRUE(_listener.Heard.empty());
    Frame();
    EXPECT_EQ(_listener.Heard, (std::vector<int>{1, 2}));
}

TEST_F(EventControllerTest, AQueuedEventWhoseListenersLeftIsDropped)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    EXPECT_TRUE(_bus->QueueEvent(Ping(1)));
    EventController::RemoveListener(PingDelegate(&_listener, &Listener::OnPing));
    // The queue had accepted the event, but the listeners are looked up again when it is handed
    // out. The second drain, with the listener back, shows that the event was dropped and not
    // kept.
    _bus->DrainQueue(FRAME);
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    _bus->DrainQueue(FRAME);
    EXPECT_TRUE(_listener.Heard.empty());
}

TEST_F(EventControllerTest, AnEventQueuedByAListenerDuringTheDrainRunsInTheSameDrain)
{
    EventController::AddListener(PingDelegate(&_listener, [this](const Ping& ping) {
        _listener.Heard.push_back(ping.Number);
        // Without this condition each handled event would queue another and the drain would not
        // end.
        if (ping.Number == 1) {
            _bus->QueueEvent(Ping(2));
        }
    }));
    _bus->QueueEvent(Ping(1));
    // One call hands out both events: the drain goes on to what is added while it runs.
    _bus->DrainQueue(FRAME);
    EXPECT_EQ(_listener.Heard, (std::vector<int>{1, 2}));
}

// Budget is in seconds, and PerFrame is how many events the first frame is expected to hand out.
struct BudgetCase {
    const char* Name;
    bool Limit;
    float Budget;
    std::size_t PerFrame;
};

class EventControllerBudgetTest : public EventControllerTest, public ::testing::WithParamInterface<BudgetCase> {};

// A budget of 0.05 s holds two whole frames of 0.02 s, and one more makes 3. A budget of 0 still
// gives 0 + 1 = 1, so a limited queue keeps moving.
TEST_P(EventControllerBudgetTest, ALimitedDrainHandlesTheBudgetOverTheFrameDurationPlusOne)
{
    constexpr int queued = 5;
    _bus->LimitQueueProcesing = GetParam().Limit;
    _bus->QueueProcessTime = GetParam().Budget;
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    for (int i = 0; i < queued; ++i) {
        _bus->QueueEvent(Ping(i));
    }
    // The expected counts are worked out for this frame length, and another length would change
    // them.
    Frame(0.02f);
    EXPECT_EQ(_listener.Heard.size(), std::min<std::size_t>(GetParam().PerFrame, queued));
    // Five more frames are enough for the slowest case of one event per frame. By then each case
    // has handed out all five, in order.
    Frames(queued, 0.02f);
    EXPECT_EQ(_listener.Heard, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The case names become part of the test names, where GoogleTest accepts letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Budgets, EventControllerBudgetTest,
    ::testing::Values(BudgetCase{"FiftyMillisecondsAtTwentyPerFrame", true, 0.05f, 3},
        BudgetCase{"NoBudgetIsOnePerFrame", true, 0.0f, 1},
        BudgetCase{"NoLimitEmptiesTheQueue", false, 0.0f, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EventControllerTest, RemoveAllForgetsEveryListenerButNotTheQueue)
{
    PingDelegate once(&_second, &Listener::OnPing);
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    EventController::AddListenerOnce(once);
    _bus->QueueEvent(Ping(1));
    // Event 1 is already queued and stays there, while both kinds of listener go.
    EventController::RemoveAll();
    EXPECT_FALSE(EventController::HasListener(once));
    EventController::TriggerEvent(Ping(2));

    // Back in time for the frame, the listener hears the queued 1. Event 2 was triggered while
    // nobody listened and is lost.
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    Frame();
    EXPECT_EQ(_listener.Heard, std::vector<int>{1});
    EXPECT_TRUE(_second.Heard.empty());
}

TEST_F(EventControllerTest, ApplicationQuitClearsListenersAndTheQueue)
{
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    _bus->QueueEvent(Ping(1));
    // Raises the quit signal by hand, and the bus reacts to it without a direct call from the
    // test.
    Game::ApplicationQuit.Invoke();
    EXPECT_FALSE(EventController::HasListener(PingDelegate(&_listener, &Listener::OnPing)));

    // With a listener registered again, a surviving event would be heard on the next frame, as it
    // is after RemoveAll.
    EventController::AddListener(PingDelegate(&_listener, &Listener::OnPing));
    Frame();
    EXPECT_TRUE(_listener.Heard.empty());
}

TEST_F(EventControllerTest, GameEventsCarryTheirData)
{
    using Status = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;
    std::vector<Status> statuses;
    EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
        &statuses, [&statuses](const GameEvents::UserAdsWatchStatusUpdate& update) { statuses.push_back(update.Status); }));
    // An update built without a status carries None, so a listener has to expect that value too.
    EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate());
    EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate(Status::Successed));
    EXPECT_EQ(statuses, (std::vector<Status>{Status::None, Status::Successed}));
}

} // namespace
