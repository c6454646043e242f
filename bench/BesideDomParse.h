#pragma once
// Times a reading of JSON text beside a simdjson DOM parse of the same bytes,
// both in every iteration, so that one run prints how far the client's reading
// is from the fastest parser on this machine: "dom" and "read" in bytes per
// second, and "ratio", the reading's rate over the parse's. The case's own time
// is the reading's. What the reading returns is released after its timing:
// records read at start-up live for the session, so their release is no part
// of reading them.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace bench {

template <class Read>
void ReadBesideDomParse(benchmark::State& state, const std::string& text, Read&& read)
{
    using Clock = std::chrono::steady_clock;
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    std::chrono::duration<double> parsing{};
    std::chrono::duration<double> reading{};
    for (auto _ : state) {
        auto start = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refuses the benchmark's text");
            return;
        }
        benchmark::DoNotOptimize(root);
        auto parsed = Clock::now();
        auto kept = read();
        auto done = Clock::now();
        benchmark::DoNotOptimize(kept);
        parsing += parsed - start;
        reading += done - parsed;
        state.SetIterationTime(std::chrono::duration<double>(done - parsed).count());
    }
    auto bytes = static_cast<double>(state.iterations()) * static_cast<double>(text.size());
    state.counters["dom"] = benchmark::Counter(bytes / parsing.count(), benchmark::Counter::kDefaults,
        benchmark::Counter::OneK::kIs1024);
    state.counters["read"] = benchmark::Counter(bytes / reading.count(), benchmark::Counter::kDefaults,
        benchmark::Counter::OneK::kIs1024);
    state.counters["ratio"] = parsing.count() / reading.count();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

} // namespace bench
