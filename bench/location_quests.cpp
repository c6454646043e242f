// A story location's quest file of 300 quests with 3,000 nodes (each quest a
// "tutor" task of three actions and a "sync_actions" post-action of four),
// read into LocationQuests (ordering and generated ids included) and written
// back.

#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuests.h"

#include "engine/json/Value.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Generates the text of a quest file, parses it to a Value outside the clock, and times building
// LocationQuests from that value or serialising them back. Each quest counts as ten nodes: itself,
// the tutor task with its three actions and the post-action with its four, so 300 quests make
// 3,000.
constexpr int QUESTS = 300;

std::string Action(int objectId)
{
    return R"({"type":"set_hide","obj":)" + std::to_string(objectId) + R"(,"params":["1","0.5"]})";
}

std::string QuestFile()
{
    std::string text = "{";
    for (int id = 1; id <= QUESTS; ++id) {
        std::string tutor;
        for (int i = 0; i < 3; ++i) {
            // Object ids stay within their quest's block of ten: quest 12 uses 120 to 122 here and
            // 120 to 123 in the post-action.
            tutor += (i > 0 ? "," : "") + Action(id * 10 + i);
        }
        std::string post;
        for (int i = 0; i < 4; ++i) {
            post += (i > 0 ? "," : "") + Action(id * 10 + i);
        }
        // Quest 7 follows quest 3, and quest 4 follows quest 2. Half an id is always smaller than
        // the id, so the links form no cycle; the first three quests follow none.
        const std::string prev = id > 3 ? "[" + std::to_string(id / 2) + "]" : "[]";
        text += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"id":)" + std::to_string(id)
            + R"(,"type":0,"prev":)" + prev + R"(,"order_id":)" + std::to_string(id % 3)
            + R"(,"tasks":[{"type":"tutor","icon":"wood","act":[)" + tutor + R"(]}],"rwrd":[{"id":10,"cnt":5}],"post":[{"type":"sync_actions","act":[)"
            + post + R"(]}],"additional_data":{"k":1}})";
    }
    return text + "}";
}

void BM_LocationQuestsRead(benchmark::State& state)
{
    const engine::json::Value file = engine::json::Value::parse(QuestFile());
    for (auto _ : state) {
        // Repeated in every pass, or a read would start from the static state the previous one
        // left.
        AbstractAction::ResetStatics();
        const LocationQuests quests(nullptr, file);
        benchmark::DoNotOptimize(quests.MaxTaskId());
    }
    state.SetItemsProcessed(state.iterations() * QUESTS);
}
BENCHMARK(BM_LocationQuestsRead)->Unit(benchmark::kMillisecond);

void BM_LocationQuestsWrite(benchmark::State& state)
{
    AbstractAction::ResetStatics();
    const LocationQuests quests(nullptr, engine::json::Value::parse(QuestFile()));
    for (auto _ : state) {
        engine::json::Value written = quests.Serialize();
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * QUESTS);
}
BENCHMARK(BM_LocationQuestsWrite)->Unit(benchmark::kMillisecond);

} // namespace
