// Asset loads answered from the loader's cache, as every repeated sound, icon and
// template of a screen is: 1,000 lookups of cached paths, with a shared load of
// the same path under way for none of them.

#include "Core/AssetsManager/AssetsLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/AudioClip.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Paths = 1000;

std::vector<std::string> CachedPaths(AssetsLoader& loader)
{
    std::vector<std::string> paths;
    for (int i = 0; i < Paths; ++i) {
        paths.push_back("sound/gameplay_sfx/effect_" + std::to_string(i));
        loader.Cache.insert_or_assign(paths.back(),
            engine::Asset::Of(std::make_shared<const engine::AudioClip>(engine::AudioClip{paths.back() + ".wav", 1, "e"})));
    }
    return paths;
}

void CachedLookups(benchmark::State& state)
{
    engine::Application application;
    AssetsLoader loader;
    const auto paths = CachedPaths(loader);
    for (auto _ : state) {
        for (const auto& path : paths) {
            auto clip = loader.Load<engine::AudioClip>(path);
            benchmark::DoNotOptimize(clip.Result().get());
        }
    }
    state.SetItemsProcessed(state.iterations() * Paths);
}
BENCHMARK(CachedLookups);

void CachedLookupsOfAnotherType(benchmark::State& state)
{
    engine::Application application;
    AssetsLoader loader;
    const auto paths = CachedPaths(loader);
    for (auto _ : state) {
        for (const auto& path : paths) {
            auto sprite = loader.Load<engine::Sprite>(path);
            benchmark::DoNotOptimize(sprite.Result().get());
        }
    }
    state.SetItemsProcessed(state.iterations() * Paths);
}
BENCHMARK(CachedLookupsOfAnotherType);

} // namespace
