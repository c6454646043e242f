/*
 * Pins down how promises settle, chain and report failures, by settling them by hand and checking
 * afterwards what ran. Nothing here waits or pumps a loop: continuations run inside Resolve and
 * Reject, so an expectation can follow directly on the call that triggers it. Copies of a promise
 * share one state, which lets a test keep one copy to settle while a chain or a combinator such as
 * All holds another. Log output is caught by a LogRecorder and rejections that reach Done by an
 * UnhandledRecorder, and both have to exist before the rejection or warning happens.
 */
#include "engine/core/Promise.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// DescribeException gives the same text back, so a test can compare errors as strings.
std::exception_ptr Failure(const std::string& text)
{
    return std::make_exception_ptr(std::runtime_error(text));
}

// Records what UnhandledPromiseRejection reports while it lives.
class UnhandledRecorder {
public:
    struct Report {
        int Id;
        std::string Name;
        std::string Error;
    };

    // The handler captures this, so the recorder has to stay where it was built. Reports is
    // declared before the subscription and is therefore ready when the first report arrives.
    UnhandledRecorder()
        : _subscription(UnhandledPromiseRejection().Subscribe([this](int id, const std::string& name, std::exception_ptr error) {
              Reports.push_back({id, name, DescribeException(error)});
          }))
    {
    }
    // Leaves no handler behind, which the test of the logged fallback asserts before it starts.
    ~UnhandledRecorder() { _subscription.Dispose(); }

    std::vector<Report> Reports;

private:
    Disposable _subscription;
};

TEST(PromiseTest, ContinuationsRunInTheOrderAddedWhenThePromiseSettles)
{
    Promise<int> promise;
    std::string order;
    promise.Then([&](int value) { order += "a" + std::to_string(value); });
    promise.Then([&](int) { order += "b"; });
    promise.Finally([&] { order += "c"; });
    EXPECT_EQ(order, "");

    // The three continuations run before Resolve returns: "a" with the value 1, then "b", then
    // "c".
    promise.Resolve(1);
    EXPECT_EQ(order, "a1bc");

    // The promise is settled by now, so this continuation runs inside Then itself.
    promise.Then([&](int) { order += "d"; });
    EXPECT_EQ(order, "a1bcd");
}

TEST(PromiseTest, AContinuationReturningAPromiseHoldsTheChainUntilThatSettles)
{
    Promise<void> start;
    Promise<std::string> inner;
    std::string seen;
    // The second Then receives the string of the promise that the first lambda returns, not the
    // promise itself.
    start.Then([&] { return inner; }).Then([&](const std::string& value) { seen = value; });

    start.Resolve();
    EXPECT_EQ(seen, "");
    inner.Resolve("loaded");
    EXPECT_EQ(seen, "loaded");
}

TEST(PromiseTest, ARejectionSkipsThenAndReachesCatchThroughFinally)
{
    Promise<int> promise;
    std::string order;
    // The rejection passes over the Then handler, runs Finally on its way and ends in Catch.
    // Because Catch deals with the error, the promise it returns is resolved.
    auto recovered = promise.Then([&](int) { order += "then"; })
                         .Finally([&] { order += "finally "; })
                         .Catch([&](const std::exception_ptr& error) { order += "catch " + DescribeException(error); });
    promise.Reject(Failure("timeout"));

    EXPECT_EQ(order, "finally catch timeout");
    EXPECT_TRUE(recovered.IsResolved());
}

TEST(PromiseTest, FinallyPassesTheOutcomeOn)
{
    auto resolved = Promise<void>::Resolved().Finally([] {});
    auto rejected = Promise<void>::Rejected(Failure("lost")).Finally([] {});
    // A null exception still makes a rejection, so the state can't be told from whether Error()
    // holds something.
    auto rejectedWithoutException = Promise<int>::Rejected(nullptr).Finally([] {});
    EXPECT_TRUE(resolved.IsResolved());
    ASSERT_TRUE(rejected.IsRejected());
    EXPECT_EQ(DescribeException(rejected.Error()), "lost");
    EXPECT_TRUE(rejectedWithoutException.IsRejected());
}

TEST(PromiseTest, ARejectionHandlerRecoversAChainWithoutAValueOnly)
{
    // The handlers in the first two chains return nothing. That is enough to resolve a chain
    // without a value, but a chain of int would have no number to go on with, so it stays rejected
    // with the same "x". Catch supplies the number 5 and so resolves it.
    auto plain = Promise<void>::Rejected(Failure("x")).Then([] {}, [](const std::exception_ptr&) {});
    auto valued = Promise<int>::Rejected(Failure("x")).Then([](int v) { return v; }, [](const std::exception_ptr&) {});
    auto replaced = Promise<int>::Rejected(Failure("x")).Catch([](const std::exception_ptr&) { return 5; });

    EXPECT_TRUE(plain.IsResolved());
    ASSERT_TRUE(valued.IsRejected());
    EXPECT_EQ(DescribeException(valued.Error()), "x");
    ASSERT_TRUE(replaced.IsResolved());
    EXPECT_EQ(replaced.Result(), 5);
}

TEST(PromiseTest, AnExceptionThrownInAContinuationRejectsWhatItProduces)
{
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    auto inThen = Promise<int>::Resolved(1).Then([](int) -> int { throw std::runtime_error("then threw"); });
    auto inCatch = Promise<void>::Rejected(Failure("first")).Catch([](const std::exception_ptr&) {
        throw std::runtime_error("catch threw");
    });
    auto inFinally = Promise<void>::Resolved().Finally([] { throw std::runtime_error("finally threw"); });

    // The extra Then turns the int promise into a Promise<void>, so that the three fit in one
    // vector. Its handler is skipped and the rejection passes through unchanged.
    for (const auto& [promise, text] : std::vector<std::pair<Promise<void>, std::string>>{
             {inThen.Then([](int) {}), "then threw"}, {inCatch, "catch threw"}, {inFinally, "finally threw"}}) {
        ASSERT_TRUE(promise.IsRejected()) << text;
        EXPECT_EQ(DescribeException(promise.Error()), text);
    }
}

TEST(PromiseTest, SettlingTwiceIsReportedWithThePlaceAndChangesNothing)
{
    test::LogRecorder log;
    Promise<int> promise;
    int calls = 0;
    promise.Then([&](int) { ++calls; });
    promise.Resolve(1);

    // Both late calls are refused with a warning that names the calling source file, which is why
    // each text below is counted twice. The value stays 1 and the continuation doesn't run again.
    promise.Resolve(2);
    promise.Reject(Failure("late"));

    EXPECT_EQ(promise.Result(), 1);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Promise isn't pending from "), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PromiseTest.cpp"), 2u);
}

TEST(PromiseTest, AllGivesTheValuesInTheOrderOfThePromises)
{
    // Sizing the vector constructs three separate promises. Filling it with copies of one would
    // give three handles to the same state.
    std::vector<Promise<int>> promises(3);
    auto all = Promise<int>::All(promises);
    // They settle in the order 2, 0, 1, yet the result is sorted by position: 10, 20, 30.
    promises[2].Resolve(30);
    promises[0].Resolve(10);
    EXPECT_TRUE(all.IsPending());
    promises[1].Resolve(20);
    ASSERT_TRUE(all.IsResolved());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));

    EXPECT_TRUE(Promise<void>::All({}).IsResolved());
    EXPECT_TRUE(Promise<int>::All({}).IsResolved());
}

TEST(PromiseTest, AllRejectsWithTheFirstFailureAndIgnoresTheRest)
{
    test::LogRecorder log;
    std::vector<Promise<void>> promises(3);
    auto all = Promise<void>::All(promises);
    promises[0].Resolve();
    // The promise at index 2 fails first, so its error wins although it stands last in the list.
    // The later rejection at index 1 is dropped without the warning that settling twice gives,
    // hence the empty log.
    promises[2].Reject(Failure("second file"));
    promises[1].Reject(Failure("first file"));

    ASSERT_TRUE(all.IsRejected());
    EXPECT_EQ(DescribeException(all.Error()), "second file");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PromiseTest, RaceSettlesAsTheFirstToSettle)
{
    test::LogRecorder log;
    std::vector<Promise<int>> promises(2);
    auto race = Promise<int>::Race(promises);
    promises[1].Resolve(2);
    promises[0].Reject(Failure("too late"));
    ASSERT_TRUE(race.IsResolved());
    EXPECT_EQ(race.Result(), 2);

    std::vector<Promise<int>> failing(2);
    auto lost = Promise<int>::Race(failing);
    failing[0].Reject(Failure("refused"));
    failing[1].Resolve(1);
    ASSERT_TRUE(lost.IsRejected());
    EXPECT_EQ(DescribeException(lost.Error()), "refused");

    // With no promise that could ever win, Race rejects at once, where All of nothing resolves.
    EXPECT_TRUE(Promise<void>::Race({}).IsRejected());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PromiseTest, SequenceRunsEachStepAfterThePreviousAndStopsAtAFailure)
{
    std::vector<Promise<void>> steps(3);
    std::string started;
    std::vector<std::function<Promise<void>()>> factories;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because later factories are called after the loop has
        // ended; the steps and the string are shared by reference.
        factories.push_back([&, i] {
            started += std::to_string(i);
            return steps[i];
        });
    }
    auto sequence = Promise<void>::Sequence(factories);
    EXPECT_EQ(started, "0");
    steps[0].Resolve();
    EXPECT_EQ(started, "01");
    // The failure of step 1 keeps the third factory from being called, so started stays "01".
    steps[1].Reject(Failure("step 1"));

    EXPECT_EQ(started, "01");
    ASSERT_TRUE(sequence.IsRejected());
    EXPECT_EQ(DescribeException(sequence.Error()), "step 1");
}

TEST(PromiseTest, SequenceOfAThrowingFactoryRejects)
{
    // The factory throws before there is a promise to wait for, and Sequence turns that into a
    // rejection instead of letting it out to the caller.
    auto sequence = Promise<void>::Sequence({[]() -> Promise<void> { throw std::runtime_error("no factory"); }});
    ASSERT_TRUE(sequence.IsRejected());
    EXPECT_EQ(DescribeException(sequence.Error()), "no factory");
}

TEST(PromiseTest, DoneReportsARejectionThatReachesItWithTheChainsName)
{
    UnhandledRecorder unhandled;
    Promise<int> promise;
    // The name is given to the first promise while Done sits on the one Then returned, so the
    // report shows that names pass down the chain.
    promise.WithName("load catalogue");
    promise.Then([](int) {}).Done();
    promise.Reject(Failure("crc mismatch"));

    ASSERT_EQ(unhandled.Reports.size(), 1u);
    EXPECT_EQ(unhandled.Reports[0].Name, "load catalogue");
    EXPECT_EQ(unhandled.Reports[0].Error, "crc mismatch");
}

TEST(PromiseTest, DoneReportsAnExceptionOfItsOwnContinuation)
{
    UnhandledRecorder unhandled;
    // Only the first of these is reported: the second doesn't throw, and the third has a rejection
    // handler that takes the error.
    Promise<void>::Resolved().Done([] { throw std::runtime_error("view gone"); });
    Promise<void>::Resolved().Done([] {});
    Promise<void>::Rejected(Failure("handled")).Done([] {}, [](const std::exception_ptr&) {});

    ASSERT_EQ(unhandled.Reports.size(), 1u);
    EXPECT_EQ(unhandled.Reports[0].Error, "view gone");
}

TEST(PromiseTest, WithoutAHandlerAnUnhandledRejectionIsLogged)
{
    // The log is the fallback when nobody is subscribed, so a handler left over from elsewhere
    // would make the counts below meaningless.
    ASSERT_FALSE(UnhandledPromiseRejection().HasHandlers());
    test::LogRecorder log;
    auto promise = Promise<void>::Rejected(Failure("socket closed")).WithName("push channel");
    promise.Done();
    EXPECT_EQ(log.Count(LogLevel::Error, "push channel"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "socket closed"), 1u);
}

TEST(PromiseTest, EveryPromiseHasItsOwnId)
{
    Promise<void> first;
    Promise<void> second;
    // A copy is another handle to the same promise and so carries the same id.
    auto copy = first;
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(copy.Id(), first.Id());
}

} // namespace
} // namespace engine
