/*
 * Checks that AbsorbingFinally runs its action whether the source promise succeeded or failed, and
 * that the source's failure goes no further. What the action does then decides the result: a
 * promise it returns is waited for, and an exception it throws becomes the rejection.
 */
#include "engine/core/PromiseAbsorbingFinally.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::exception_ptr AbsorbedFailure(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

TEST(PromiseAbsorbingFinallyTest, TheActionRunsAndTheResultResolvesAfterSuccessOrFailure)
{
    int reported = 0;
    // Counts rejections that nobody handled, and has to be in place before the cases make their
    // rejected promises.
    auto subscription = UnhandledPromiseRejection().Subscribe(
        [&](int, const std::string&, std::exception_ptr) { ++reported; });
    struct Case {
        const char* name;
        Promise<int> source;
    };
    for (Case& c : std::vector<Case>{{"resolved", Promise<int>::Resolved(3)},
             {"rejected", Promise<int>::Rejected(AbsorbedFailure("lost"))}, {"rejected without error", Promise<int>::Rejected(nullptr)}}) {
        int runs = 0;
        auto result = AbsorbingFinally(c.source, [&] { ++runs; });
        result.Done();
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_TRUE(result.IsResolved()) << c.name;
    }
    subscription.Dispose();
    EXPECT_EQ(reported, 0) << "an absorbed failure is not logged";
}

TEST(PromiseAbsorbingFinallyTest, APromiseFromTheActionCarriesTheChainOn)
{
    Promise<void> pending;
    Promise<std::string> next;
    std::string seen;
    AbsorbingFinally(pending, [&] { return next; }).Then([&](const std::string& value) { seen = value; });
    // The source's failure is absorbed, but the result now depends on the promise the action
    // returned, which is still open.
    pending.Reject(AbsorbedFailure("first"));
    EXPECT_EQ(seen, "") << "waits for the action's promise";
    next.Resolve("after");
    EXPECT_EQ(seen, "after");
}

TEST(PromiseAbsorbingFinallyTest, OnlyAThrowFromTheActionRejects)
{
    auto result = AbsorbingFinally(Promise<void>::Rejected(AbsorbedFailure("before")), [] { throw std::runtime_error("own"); });
    ASSERT_TRUE(result.IsRejected());
    // The source failed with "before", yet only the action's own error is carried on.
    EXPECT_EQ(DescribeException(result.Error()), "own");
}

} // namespace
} // namespace engine
