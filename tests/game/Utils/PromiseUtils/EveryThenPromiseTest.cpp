#include "Utils/PromiseUtils/EveryThenPromise.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Promise;

class EveryThenPromiseTest : public ::testing::Test {
protected:
    std::function<void()> Record(std::string name)
    {
        return [this, name] { _order.push_back(name); };
    }

    std::vector<std::string> _order;
};

TEST_F(EveryThenPromiseTest, RunsTheFixedStepBeforeEveryStep)
{
    EveryThenPromise chain(Record("S"));
    chain.Then(Record("A")).Then(Record("B"));
    EXPECT_EQ(_order, (std::vector<std::string>{"S", "A", "S", "B"}));
    EXPECT_TRUE(chain.Base().IsResolved());
}

TEST_F(EveryThenPromiseTest, AStepThatRejectsSkipsTheRestOfTheChain)
{
    bool disposed = false;
    auto chain = EveryThenPromise::WithAction([&disposed]() -> Promise<void> {
        return disposed ? Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("owner gone")))
                        : Promise<void>::Resolved();
    });
    chain.Then(Record("A"));
    disposed = true;
    chain.Then(Record("B")).Then(Record("C"));
    EXPECT_EQ(_order, std::vector<std::string>{"A"});
    EXPECT_TRUE(chain.Base().IsRejected());
}

TEST_F(EveryThenPromiseTest, StepsWaitForPromisesOfTheFixedStepAndOfTheContinuations)
{
    Promise<void> gate;
    EveryThenPromise chain([&gate] { return gate; });
    Promise<void> walk;
    chain.Then([&walk] { return walk; }).Then(Record("after walk"));
    EXPECT_TRUE(_order.empty());
    gate.Resolve();
    EXPECT_TRUE(_order.empty());
    walk.Resolve();
    EXPECT_EQ(_order, std::vector<std::string>{"after walk"});
}

TEST_F(EveryThenPromiseTest, CatchSeesARejectionWithoutStoppingIt)
{
    EveryThenPromise chain(Record("S"));
    chain.Then([] { throw std::runtime_error("step failed"); });
    chain.Catch([this](const std::exception_ptr&) { _order.push_back("caught"); });
    chain.Then(Record("later"), [this](const std::exception_ptr&) { _order.push_back("later saw rejection"); });
    EXPECT_EQ(_order, (std::vector<std::string>{"S", "caught", "later saw rejection"}));
}

TEST_F(EveryThenPromiseTest, AllSequenceRaceAndFinallyRunAfterTheFixedStep)
{
    EveryThenPromise chain(Record("S"));
    Promise<void> first;
    chain.ThenAll([&first] { return std::vector<Promise<void>>{first, Promise<void>::Resolved()}; });
    chain.ThenSequence([this] {
        return std::vector<std::function<Promise<void>()>>{[this] {
            _order.push_back("sequence");
            return Promise<void>::Resolved();
        }};
    });
    chain.ThenRace([] { return std::vector<Promise<void>>{Promise<void>(), Promise<void>::Resolved()}; });
    chain.Finally(Record("finally"));
    EXPECT_EQ(_order, std::vector<std::string>{"S"});
    first.Resolve();
    EXPECT_EQ(_order, (std::vector<std::string>{"S", "S", "sequence", "S", "S", "finally"}));
}

TEST_F(EveryThenPromiseTest, ValuedFormsGoStraightToTheChainsEndAndLeaveItAlone)
{
    EveryThenPromise chain(Record("S"));
    Promise<void> before = chain.Base();
    Promise<int> valued = chain.Then([] { return 7; });
    Promise<int> fromPromise = chain.Then([] { return Promise<int>::Resolved(8); });
    auto all = chain.ThenAll([] { return std::vector<Promise<int>>{Promise<int>::Resolved(1), Promise<int>::Resolved(2)}; });
    Promise<int> race = chain.ThenRace([] { return std::vector<Promise<int>>{Promise<int>::Resolved(3)}; });
    Promise<int> finally = chain.Finally([] { return Promise<int>::Resolved(4); });
    EXPECT_TRUE(_order.empty());
    EXPECT_EQ(valued.Result(), 7);
    EXPECT_EQ(fromPromise.Result(), 8);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
    EXPECT_EQ(race.Result(), 3);
    EXPECT_EQ(finally.Result(), 4);
    EXPECT_EQ(chain.Base().Id(), before.Id());
}

TEST_F(EveryThenPromiseTest, ChainsWithoutAnActionAndCopiesShareTheChain)
{
    EveryThenPromise noAction;
    EveryThenPromise emptyAction{std::function<void()>()};
    noAction.Then(Record("A"));
    emptyAction.Then(Record("B"));
    EXPECT_EQ(_order, (std::vector<std::string>{"A", "B"}));

    EveryThenPromise copy = noAction;
    Promise<void> gate;
    copy.Then([&gate] { return gate; });
    noAction.Then(Record("after gate"));
    EXPECT_EQ(_order.size(), 2u);
    gate.Resolve();
    EXPECT_EQ(_order.back(), "after gate");
}

TEST_F(EveryThenPromiseTest, NameIdAndDoneArePassedToTheChainsEnd)
{
    EveryThenPromise chain;
    chain.Then(Record("A"));
    Promise<void> named = chain.WithName("walk");
    EXPECT_EQ(named.Id(), chain.Id());
    EXPECT_EQ(chain.Base().Name(), "walk");

    bool done = false;
    chain.Done([&done] { done = true; });
    EXPECT_TRUE(done);

    bool rejected = false;
    EveryThenPromise failing([] { throw std::runtime_error("boom"); });
    failing.Then(Record("never"));
    failing.Done([] {}, [&rejected](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected);
    EXPECT_EQ(_order, std::vector<std::string>{"A"});
}

} // namespace
