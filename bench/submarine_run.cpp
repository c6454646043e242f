// The fixed step of a 10,000-step submarine run played headless with both
// rows of patterns full: the submarine is kept off the sea bed by taps, and the
// patterns spread their items over every height, so it keeps collecting, its
// boosts pull and every kind's pool is drawn from and refilled. The counters
// give the mean and the worst step; a frame of real time (the tweens of the
// flights) runs between steps, outside the timing.

#include "SubmarineRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int STEPS = 10000;
// Below this height a tap pushes the submarine up again.
constexpr float TAP_BELOW_Y = 480;

void AddPatterns(bench::SubmarineRun& run)
{
    using Placed = bench::SubmarineRun::Placed;
    // A column of one kind every 100 units from 200 to 900, at x.
    auto column = [](std::vector<Placed>& items, const std::string& type, float x) {
        for (float y = 200; y <= 900; y += 100) {
            items.push_back({type, x, y});
        }
    };
    std::vector<Placed> coins;
    column(coins, "coin", 100);
    column(coins, "coin", 500);
    coins.push_back({"battery", 300, 400});
    coins.push_back({"battery", 300, 600});
    coins.push_back({"boost", 700, 550});
    run.AddPattern(1, 800, false, coins);

    std::vector<Placed> parts{{"part_1", 100, 350}, {"part_2", 100, 550}, {"part_3", 100, 750}, {"boost", 400, 450},
        {"bonus", 600, 700}, {"battery", 600, 400}};
    column(parts, "coin", 300);
    run.AddPattern(2, 800, false, parts);

    std::vector<Placed> drawn{{"fish", 500, 500}, {"battery", 300, 500}, {"boost", 700, 650}};
    column(drawn, "rand", 100);
    column(drawn, "rand_2", 300);
    run.AddPattern(3, 800, false, drawn);

    run.AddPattern(1, 600, true, {{"coin", 100, 120}, {"geyser", 300, 60}, {"coin", 500, 120}});
    run.AddPattern(2, 600, true, {{"battery", 100, 120}, {"bonus", 300, 120}, {"coin", 500, 120}});
    run.AddPattern(3, 600, true, {{"fish", 200, 150}, {"boost", 450, 120}});
}

std::unique_ptr<bench::SubmarineRun> NewRun(std::map<std::string, int>& collected)
{
    auto run = std::make_unique<bench::SubmarineRun>();
    AddPatterns(*run);
    run->Start();
    run->Controller->SetOnCollectCallback([&collected](SubmarineGameItem& item) { ++collected[item.ItemType()]; });
    return run;
}

void BM_SubmarineRunFixedStep(benchmark::State& state)
{
    std::map<std::string, int> collected;
    std::map<std::string, int> generated;
    double totalMicros = 0;
    double worstMicros = 0;
    int crashes = 0;
    int mostInFlight = 0;
    int metres = 0;
    for (auto _ : state) {
        auto run = NewRun(collected);
        for (int i = 0; i < STEPS; ++i) {
            if (!run->Controller->IsGamePlay()) {
                // Only a crash leaves free play here; a new run goes on counting.
                ++crashes;
                for (const auto& [type, count] : run->Items->GeneratedObjects) {
                    generated[type] += count;
                }
                run.reset();
                run = NewRun(collected);
            }
            if (run->FigureY() < TAP_BELOW_Y && run->Controller->BonusTapVelocity() <= 0) {
                run->Controller->OnTap();
            }
            const auto start = std::chrono::steady_clock::now();
            run->Step();
            const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            totalMicros += micros;
            worstMicros = std::max(worstMicros, micros);
            mostInFlight = std::max(mostInFlight, run->Items->FlyingItemsCount());
            run->Frame();
        }
        for (const auto& [type, count] : run->Items->GeneratedObjects) {
            generated[type] += count;
        }
        metres = run->Controller->CurDistanceMeters();
    }
    const double steps = static_cast<double>(state.iterations()) * STEPS;
    state.counters["mean_step_us"] = totalMicros / steps;
    state.counters["worst_step_us"] = worstMicros;
    state.counters["crashes"] = crashes;
    state.counters["most_in_flight"] = mostInFlight;
    state.counters["last_run_metres"] = metres;
    for (const auto& [type, count] : collected) {
        state.counters["got_" + type] = count;
    }
    for (const auto& [type, count] : generated) {
        state.counters["made_" + type] = count;
    }
}
BENCHMARK(BM_SubmarineRunFixedStep)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
