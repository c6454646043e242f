// An island quest with no name shows the player its generated one, the
// editor's Russian "Новый квест N", on its card and its details, and a task
// with no name its editor's kind and number ("Удалить объект 11") on its row;
// a quest with tasks and no description leaves the giver's speech bubble
// empty. So every quest of the sample's islands, stock or patched in by a
// scenario, names an English text the island's files or the scenario's patches
// carry, and so does each of its tasks and, when it has tasks, its
// description. Tutorial quests show none of these and need none.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver_wire::Json;

constexpr int TUTOR_QUEST = 1;

// The English keys a session on an island of the given file ("island_101.json") loads.
std::set<std::string> StockEnglishKeys(const std::filesystem::path& staticFolder, const std::string& islandFile)
{
    std::set<std::string> keys;
    const std::string island = islandFile.substr(0, islandFile.size() - std::string(".json").size());
    for (const std::string& file : {std::string("lang_main_en.json"), std::string("lang_islands_en.json"), "lang_" + island + "_en.json"}) {
        if (std::filesystem::exists(staticFolder / file)) {
            const Json texts = Json::parse(devserver_wire::ReadFile(staticFolder / file));
            for (const auto& [key, text] : texts.items()) {
                keys.insert(key);
            }
        }
    }
    return keys;
}

// The quests an island's patches put in: a whole "/quests" or one "/quests/N".
std::vector<Json> PatchedQuests(const Json& operations)
{
    std::vector<Json> quests;
    for (const Json& operation : operations) {
        const std::string path = operation.value("path", "");
        if (path == "/quests") {
            for (const auto& [id, quest] : operation["value"].items()) {
                quests.push_back(quest);
            }
        } else if (path.starts_with("/quests/") && path.find('/', 8) == std::string::npos) {
            quests.push_back(operation["value"]);
        }
    }
    return quests;
}

// The record's key names a text, and the text has English words.
void ExpectEnglish(const Json& record, const char* key, const std::string& what, const std::set<std::string>& englishKeys)
{
    const std::string text = record.value(key, "");
    EXPECT_FALSE(text.empty()) << what << " has no " << key;
    EXPECT_TRUE(text.empty() || englishKeys.contains(text)) << what << ": \"" << text << "\" has no English text";
}

void ExpectNamed(const std::vector<Json>& quests, const std::set<std::string>& englishKeys, std::size_t& checked)
{
    for (const Json& quest : quests) {
        if (quest.value("type", 0) == TUTOR_QUEST) {
            continue;
        }
        ++checked;
        const std::string label = "quest " + std::to_string(quest.value("id", 0));
        ExpectEnglish(quest, "name", label, englishKeys);
        const Json tasks = quest.value("tasks", Json::array());
        if (!tasks.empty()) {
            ExpectEnglish(quest, "desc", label, englishKeys);
        }
        for (const Json& task : tasks) {
            ExpectEnglish(task, "name", label + " task " + std::to_string(task.value("id", 0)), englishKeys);
        }
    }
}

TEST(DevServerSampleQuestNames, EveryIslandQuestOfTheSampleNamesAnEnglishText)
{
    const DevServerProcess server;
    const std::filesystem::path staticFolder = server.DataFolder() / "static";
    std::size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(staticFolder)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with("island_")) {
            SCOPED_TRACE(file);
            const Json island = Json::parse(devserver_wire::ReadFile(entry.path()));
            const Json stock = island.value("quests", Json::object());
            std::vector<Json> quests;
            for (const auto& [id, quest] : stock.items()) {
                quests.push_back(quest);
            }
            ExpectNamed(quests, StockEnglishKeys(staticFolder, file), checked);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(server.DataFolder() / "scenarios")) {
        SCOPED_TRACE(entry.path().filename().string());
        const Json patches = Json::parse(devserver_wire::ReadFile(entry.path())).value("static", Json::object());
        for (const auto& [file, operations] : patches.items()) {
            if (!file.starts_with("island_")) {
                continue;
            }
            std::set<std::string> keys = StockEnglishKeys(staticFolder, file);
            const std::string english = "lang_" + file.substr(0, file.size() - 5) + "_en.json";
            for (const Json& operation : patches.value(english, Json::array())) {
                keys.insert(operation.value("path", "/").substr(1));
            }
            ExpectNamed(PatchedQuests(operations), keys, checked);
        }
    }
    // A walk that reaches no quest would pass on any data.
    EXPECT_GT(checked, 10u);
}

} // namespace
