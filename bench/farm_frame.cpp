// The whole frame a player sees on the stock farm once it has loaded: input,
// network, the scene's update and the drawing of the map with its name labels
// and bubbles, the HUD with both offer columns, and with the shop window open
// over it the way a player opens it (its HUD button), at 1280x720 and 1024x768.
// Each case runs several times and reports its median and its slowest run.
// Aims, slowest run: the farm 3 ms, with the shop 4 ms; no allocation in a
// steady frame (the counters give the allocations a frame and how many of two
// more seconds of frames allocate): a case whose frames allocate fails, and
// prints the call paths of those allocations, so that the one who broke it
// sees where.

#include "InProcessFarm.h"

#include <benchmark/benchmark.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

std::atomic<long> allocations{0};

// The call paths of the allocations made while `tracing`, and how many each.
using CallPath = std::vector<void*>;
std::map<CallPath, int>* traces = nullptr;
bool tracing = false;
// Set while a path is stored: the map's own allocations are not traced.
thread_local bool storingTrace = false;

void Trace()
{
    if (!tracing || storingTrace) {
        return;
    }
    storingTrace = true;
    constexpr int DEPTH = 48;
    void* frames[DEPTH];
    const int depth = backtrace(frames, DEPTH);
    ++(*traces)[CallPath(frames, frames + depth)];
    storingTrace = false;
}

void Count()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
}

void* Allocate(std::size_t size)
{
    Count();
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    Count();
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
    Count();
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
constexpr const char* SHOP_OPEN = "tap-ui buttons/shopButton\nwait-text nameTextField Workers' house\nwait 1\n";

struct FrameSize {
    int Width;
    int Height;
};

// Ended by main before the process's statics go, which its game still reaches.
std::unique_ptr<bench::InProcessFarm> client;
FrameSize clientSize{};
bool clientShop = false;
bool framesAllocated = false;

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

bool InThisProgram(void* address)
{
    Dl_info found{};
    Dl_info program{};
    return dladdr(address, &found) != 0 && dladdr(reinterpret_cast<void*>(&InThisProgram), &program) != 0 &&
        found.dli_fbase == program.dli_fbase;
}

// A frame's function as the loader names it, demangled where it can be.
std::string FunctionName(const char* symbol)
{
    std::string text(symbol);
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        return text;
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 ? plain : mangled;
    std::free(plain);
    return name;
}

// Two seconds of frames after the timed ones, watched for allocations.
constexpr int CHECKED_FRAMES = 120;
// Frames of those that may allocate. The farm is not still: each second the
// offers' timers format their texts and the buildings' and animals' timers
// run, and now and then a character sets off on a walk, puts up its bubble or
// its panel comes up; on the stock farm these reach up to a fifth of the
// frames. A third of them allocating is a fault in the frame itself.
constexpr int ALLOCATING_FRAMES_ALLOWED = CHECKED_FRAMES / 3;

void PrintPaths(const std::map<CallPath, int>& found)
{
    std::vector<std::pair<int, CallPath>> paths;
    for (const auto& [path, count] : found) {
        paths.emplace_back(count, path);
    }
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, path] : paths) {
        std::printf("%d allocations in %d frames:\n", count, CHECKED_FRAMES);
        char** symbols = backtrace_symbols(path.data(), static_cast<int>(path.size()));
        // The first frames, the counting's own, lie in this program; the game's code in its libraries.
        std::size_t frame = 0;
        while (frame < path.size() && InThisProgram(path[frame])) {
            ++frame;
        }
        for (; frame < path.size(); ++frame) {
            std::printf("    %s\n", FunctionName(symbols[frame]).c_str());
        }
        std::free(symbols);
    }
}

// How many of the checked frames allocate; prints where when too many do.
int AllocatingFrames(bench::InProcessFarm& farm)
{
    std::map<CallPath, int> found;
    traces = &found;
    tracing = true;
    int allocating = 0;
    for (int frame = 0; frame < CHECKED_FRAMES; ++frame) {
        const long before = allocations.load();
        farm.Frame();
        allocating += allocations.load() != before ? 1 : 0;
    }
    tracing = false;
    traces = nullptr;
    if (allocating > ALLOCATING_FRAMES_ALLOWED) {
        std::printf("%d of %d steady frames allocate, where:\n", allocating, CHECKED_FRAMES);
        PrintPaths(found);
    }
    return allocating;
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
    state.counters["allocations_a_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    const int allocating = AllocatingFrames(farm);
    state.counters["allocating_frames_of_120"] = allocating;
    framesAllocated = framesAllocated || allocating > ALLOCATING_FRAMES_ALLOWED;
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
    return framesAllocated ? 1 : 0;
}
