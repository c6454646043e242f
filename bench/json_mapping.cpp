// Reading and writing a JSON array of about 1 MB of catalogue-like records,
// parsing alone and parsing plus mapping, to see what the mapper adds.

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds catalogue-like records until their JSON reaches about a mebibyte, then times four paths
// between text, parsed document and records. Entities and Text each keep one result for the whole
// process and the cases share them, so all four work on the same data. The cost of mapping shows
// in BM_MapParsedDocument, or in BM_ReadRecords set against BM_ParseOnly.
struct BenchPrice {
    int Item = 0;
    int Count = 0;
};

struct BenchEntity {
    int Id = 0;
    std::string Code;
    std::string Name;
    int Level = 1;
    float Time = 0;
    bool Movable = false;
    std::vector<BenchPrice> Prices;
    engine::json::OrderedMap<int, int> Stars;
    std::optional<long long> Until;
};

} // namespace

// The mappings stand between two unnamed namespaces because a template of engine::json can only be
// specialised from a namespace that encloses it. They also have to come before the first ToText or
// FromText that needs them.
template <>
struct engine::json::Mapping<BenchPrice> {
    static constexpr auto Fields = std::make_tuple(Field("it", &BenchPrice::Item), Field("cnt", &BenchPrice::Count));
};

template <>
struct engine::json::Mapping<BenchEntity> {
    static constexpr auto Fields = std::make_tuple(
        Field("id", &BenchEntity::Id),
        Field("code", &BenchEntity::Code),
        Field("name", &BenchEntity::Name).OmitDefault(),
        Field("lvl", &BenchEntity::Level).OmitDefault(),
        Field("time", &BenchEntity::Time),
        Field("movable", &BenchEntity::Movable).AsFlag(),
        Field("price", &BenchEntity::Prices),
        Field("stars", &BenchEntity::Stars),
        Field("until", &BenchEntity::Until));
};

namespace {

constexpr std::size_t TargetBytes = 1 << 20;

std::vector<BenchEntity> MakeEntities()
{
    std::vector<BenchEntity> entities;
    std::size_t bytes = 0;
    // The number of records is not fixed: the loop ends after the record that brings the running
    // size to 1,048,576 bytes or more.
    for (int i = 0; bytes < TargetBytes; ++i) {
        BenchEntity entity;
        entity.Id = 1000 + i;
        entity.Code = "entity_code_" + std::to_string(i);
        entity.Name = "Entity number " + std::to_string(i);
        entity.Level = i % 60;
        entity.Time = static_cast<float>(i % 97) * 1.25f;
        entity.Movable = i % 2 == 0;
        entity.Prices = {{i % 50, 3}, {i % 70, 10}};
        // Keys go in as 30, 20, 10, so not in ascending order; for i = 4 their values are 12, 8
        // and 4.
        for (int star = 3; star > 0; --star) {
            entity.Stars[star * 10] = star * i;
        }
        // Two records in three leave it empty, so both states of the optional occur in the data.
        if (i % 3 == 0) {
            entity.Until = 1700000000LL + i;
        }
        // The extra byte stands for the comma between records. The size has to be taken before the
        // entity is moved from below.
        bytes += engine::json::ToText(entity).size() + 1;
        entities.push_back(std::move(entity));
    }
    return entities;
}

const std::vector<BenchEntity>& Entities()
{
    static const auto entities = MakeEntities();
    return entities;
}

const std::string& Text()
{
    static const auto text = engine::json::ToText(Entities());
    return text;
}

void BM_ParseOnly(benchmark::State& state)
{
    // Builds the cached records and text ahead of the loop, so that the first pass is not charged
    // for them.
    Text();
    for (auto _ : state) {
        auto document = engine::json::Parse(Text());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state)
{
    for (auto _ : state) {
        engine::json::Problems problems;
        auto entities = engine::json::FromText<std::vector<BenchEntity>>(Text(), &problems);
        benchmark::DoNotOptimize(entities);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

void BM_MapParsedDocument(benchmark::State& state)
{
    // Parsed once, outside the clock; every pass maps the same const document.
    const auto document = engine::json::Parse(Text()).value();
    for (auto _ : state) {
        engine::json::Problems problems;
        auto entities = engine::json::FromJson<std::vector<BenchEntity>>(document, &problems);
        benchmark::DoNotOptimize(entities);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_MapParsedDocument)->Unit(benchmark::kMillisecond);

void BM_WriteRecords(benchmark::State& state)
{
    for (auto _ : state) {
        auto text = engine::json::ToText(Entities());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

} // namespace
