// The whole frame a player sees on the stock farm once it has loaded: input,
// network, the scene's update and the drawing of the map with its name labels
// and bubbles, the HUD with both offer columns, and with the shop window open
// over it the way a player opens it (its HUD button), at 1280x720 and 1024x768.
// Each case runs several times and reports its median and its slowest run.
// Aims, slowest run: the farm 3 ms, with the shop 4 ms; no allocation in a
// steady frame (the counter gives the allocations a frame).

#include "InProcessFarm.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> allocations{0};

void* Allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    if (void* block = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

// Every allocation of the process is counted; the frames' share is read around them.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// The libraries' nothrow forms must come here too, or a sanitizer sees their blocks freed by another allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace {

constexpr int RUNS = 5;
// Long enough for the start's flights, counters and fades to have ended.
constexpr const char* LOADED = "wait-loaded\nwait 3\n";
constexpr const char* SHOP_OPEN = "tap-ui buttons/shopButton\nwait-text nameTextField Workers house\nwait 1\n";

struct FrameSize {
    int Width;
    int Height;
};

// Ended by main before the process's statics go, which its game still reaches.
std::unique_ptr<bench::InProcessFarm> client;
FrameSize clientSize{};
bool clientShop = false;

// The client of the size asked for; a new size ends the one before. The shop,
// once opened, stays open, so the farm's cases of a size run before its shop's.
bench::InProcessFarm& Client(FrameSize size, bool shopOpen)
{
    if (client == nullptr || clientSize.Width != size.Width || clientSize.Height != size.Height) {
        client.reset();
        client = std::make_unique<bench::InProcessFarm>(size.Width, size.Height, LOADED);
        clientSize = size;
        clientShop = false;
    }
    if (shopOpen && !clientShop) {
        client->Play(SHOP_OPEN);
        clientShop = true;
    }
    return *client;
}

void WholeFrame(benchmark::State& state, FrameSize size, bool shopOpen)
{
    bench::InProcessFarm& farm = Client(size, shopOpen);
    // The case's first frame may still settle what the one before changed.
    farm.Frame();
    const long before = allocations.load();
    for (auto _ : state) {
        farm.Frame();
    }
    state.counters["allocations_a_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

double Slowest(const std::vector<double>& runs)
{
    return *std::max_element(runs.begin(), runs.end());
}

void Spread(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->Repetitions(RUNS)->ComputeStatistics("max", Slowest)->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(WholeFrame, farm_1280x720, FrameSize{1280, 720}, false)->Apply(Spread);
BENCHMARK_CAPTURE(WholeFrame, shop_1280x720, FrameSize{1280, 720}, true)->Apply(Spread);
BENCHMARK_CAPTURE(WholeFrame, farm_1024x768, FrameSize{1024, 768}, false)->Apply(Spread);
BENCHMARK_CAPTURE(WholeFrame, shop_1024x768, FrameSize{1024, 768}, true)->Apply(Spread);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    client.reset();
    benchmark::Shutdown();
    return 0;
}
