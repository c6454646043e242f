// The catalogue from JSON text to indexed records: the sample catalogue as the
// server sends it (one answer part with every file), and a catalogue scaled to
// a live game's size (5,000 items, 2,000 entities, 2,000 drops, 100 levels),
// each beside a plain parse of the same bytes and timed beside a simdjson DOM
// parse of them.

#include "BesideDomParse.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/StaticData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path SampleFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "sample" / "static";

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An answer part as the server writes it: {"files": {name: {"data": ..., "crc32": n}}}.
class PartWriter {
public:
    void Add(const std::string& name, const std::string& data)
    {
        _text += (_text.empty() ? R"({"files":{")" : R"(,")") + name + R"(":{"crc32":1,"data":)" + data + "}";
    }
    std::string Finish() const { return _text + "}}"; }

private:
    std::string _text;
};

std::string SamplePart()
{
    PartWriter part;
    for (const auto& entry : std::filesystem::directory_iterator(SampleFolder)) {
        auto name = entry.path().filename().string();
        if (name.rfind("lang_", 0) != 0) {
            part.Add(name, ReadText(entry.path()));
        }
    }
    return part.Finish();
}

std::string ScaledItems(int count)
{
    std::string items = R"({"buffs":{},"skins":{},"items":{)";
    for (int id = 1; id <= count; ++id) {
        auto n = std::to_string(id);
        items += (id > 1 ? "," : "") + ("\"" + n + "\":{\"id\":" + n + ",\"#id\":\"item_" + n + "\",\"type\":\"silos\""
            + ",\"def_money1\":" + std::to_string(id % 40 + 1) + ",\"to_exp\":2,\"level\":" + std::to_string(id % 90)
            + ",\"scar2\":1,\"desc_1\":\"item_where_" + n + "\",\"can_take_on\":[" + std::to_string(300 + id % 50)
            + "],\"store_clear_price\":[{\"id\":2,\"cnt\":3}],\"rss_disable\":\"0\"}");
    }
    return items + R"(},"puzzles":{},"race_bonus":{}})";
}

std::string ScaledEntities(int count)
{
    std::string production = "{";
    for (int id = 1; id <= count; ++id) {
        auto n = std::to_string(10000 + id);
        production += (id > 1 ? "," : "") + ("\"" + n + "\":{\"id\":" + n + ",\"#id\":\"entity_" + n
            + "\",\"type\":\"production\",\"wx\":3,\"wy\":3,\"rotate\":\"1\",\"move\":\"1\",\"lvls\":{\"1\":{\"it_bld\":"
              "[{\"id\":1,\"cnt\":200}],\"bldtm\":300,\"slots\":2,\"sulvl\":3},\"2\":{\"it_bld\":[{\"id\":1,\"cnt\":900}],"
              "\"bldtm\":900,\"slots\":3,\"sulvl\":9}},\"ulevel\":{\"1\":1,\"10\":2},\"contrs\":[1,2,3]}");
    }
    return R"({"production":)" + production + "}}";
}

std::string ScaledDrops(int count)
{
    std::string drops = "{";
    for (int id = 1; id <= count; ++id) {
        auto n = std::to_string(id);
        drops += (id > 1 ? "," : "") + ("\"" + n + "\":{\"it\":{\"1\":\"items:" + std::to_string(id % 5000 + 1)
            + "\",\"2\":\"items:3\",\"3\":\"drops:" + std::to_string(id % 7 + 1) + "\"},\"cnt\":{\"1\":2,\"2\":5,\"3\":1}}");
    }
    return drops + "}";
}

std::string ScaledLevels(int count)
{
    std::string levels = "{";
    for (int id = 1; id <= count; ++id) {
        auto n = std::to_string(id);
        levels += (id > 1 ? "," : "") + ("\"" + n + "\":{\"id\":" + n + ",\"exp\":" + std::to_string(id * 40)
            + ",\"k\":1.5,\"drop1\":" + n + ",\"carorderdata\":{\"deltm\":3600,\"in_it\":[{\"id\":2,\"cnt\":1}]},"
              "\"trainorderdata\":{\"idle_tm\":7200,\"in_it\":[{\"id\":2,\"cnt\":2}]}}");
    }
    return levels + "}";
}

std::string ScaledPart()
{
    PartWriter part;
    part.Add("items.json", ScaledItems(5000));
    part.Add("drops.json", ScaledDrops(2000));
    part.Add("entity.json", ScaledEntities(2000));
    part.Add("levels.json", ScaledLevels(100));
    part.Add("sett.json", ReadText(SampleFolder / "sett.json"));
    return part.Finish();
}

const std::string& Sample()
{
    static const std::string text = SamplePart();
    return text;
}

const std::string& Scaled()
{
    static const std::string text = ScaledPart();
    return text;
}

// The crash settings are announced on the event bus at once, on the game's
// main thread, as they are once the game runs; the per-file debug lines go
// nowhere, as the logger is not measured.
void EnsureGameServices()
{
    bench::QuietApplication();
    if (EventController::Instance() == nullptr) {
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
    }
}

void Parse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// What the client does with an answer part: text to the response record, then
// every file built, merged into a fresh root and indexed.
void Load(benchmark::State& state, const std::string& text)
{
    EnsureGameServices();
    bench::ReadBesideDomParse(state, text, [&text] {
        auto part = engine::json::FromText<StaticDataResponse>(text);
        auto root = std::make_shared<StaticData>();
        root->LoadWithCrc(part.value());
        return root;
    });
}

void BM_SampleParseOnly(benchmark::State& state) { Parse(state, Sample()); }
void BM_SampleToRecords(benchmark::State& state) { Load(state, Sample()); }
void BM_ScaledParseOnly(benchmark::State& state) { Parse(state, Scaled()); }
void BM_ScaledToRecords(benchmark::State& state) { Load(state, Scaled()); }

BENCHMARK(BM_SampleParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleToRecords)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_ScaledParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledToRecords)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
