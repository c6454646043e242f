// Throughput of the promise chains the game builds: a long Then-chain settled
// at once, and All over many promises.

#include "engine/core/Promise.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Promises are created and settled in bulk, and the links or promises handled are reported as
// items, so runs of different sizes compare per item. Two benchmarks grow a chain by replacing it
// with the result of Then, starting from a pending or an already resolved promise. The other two
// join a vector of pending promises with All and then resolve them one by one.
void ThenChain(benchmark::State& state)
{
    const auto length = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Promise<int> start;
        engine::Promise<int> chain = start;
        for (int i = 0; i < length; ++i) {
            chain = chain.Then([](int value) { return value + 1; });
        }
        // The 0 passes through every link and each adds one, so a length of 10 ends with 10. The
        // first promise needs its own variable because chain is overwritten by each Then.
        start.Resolve(0);
        benchmark::DoNotOptimize(chain.Result());
    }
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(ThenChain)->Arg(10)->Arg(1000);

void ThenChainOnSettled(benchmark::State& state)
{
    const auto length = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto chain = engine::Promise<void>::Resolved();
        for (int i = 0; i < length; ++i) {
            chain = chain.Then([] {});
        }
        benchmark::DoNotOptimize(chain.IsResolved());
    }
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(ThenChainOnSettled)->Arg(1000);

void AllOfMany(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<engine::Promise<int>> promises(count);
        // Joined before any promise is resolved, so the combined one can complete only with the
        // last Resolve below, and its result is read after that.
        auto all = engine::Promise<int>::All(promises);
        for (std::size_t i = 0; i < count; ++i) {
            promises[i].Resolve(static_cast<int>(i));
        }
        benchmark::DoNotOptimize(all.Result().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(AllOfMany)->Arg(100)->Arg(10000);

void AllOfManyWithoutValues(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<engine::Promise<void>> promises(count);
        auto all = engine::Promise<void>::All(promises);
        for (auto& promise : promises) {
            promise.Resolve();
        }
        benchmark::DoNotOptimize(all.IsResolved());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(AllOfManyWithoutValues)->Arg(10000);

} // namespace
