// The sample's scenarios bring their texts in every language a player can
// choose: a key a scenario adds to an English texts file it adds to the
// Russian and the Portuguese one too, or a player who plays in those languages
// reads the English words (or "@" and the key) where the zoo's grounds, a
// story quest or a new item should be named.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using devserver_wire::Json;

// The keys that the scenario's patches of that texts file add.
std::set<std::string> PatchedKeys(const Json& statics, const std::string& file)
{
    std::set<std::string> keys;
    for (const Json& operation : statics.value(file, Json::array())) {
        keys.insert(operation.value("path", ""));
    }
    return keys;
}

TEST(DevServerScenarioTexts, EachScenarioNamesItsThingsInEveryLanguage)
{
    const DevServerProcess server;
    for (const auto& entry : std::filesystem::directory_iterator(server.DataFolder() / "scenarios")) {
        SCOPED_TRACE(entry.path().filename().string());
        const Json patches = Json::parse(devserver_wire::ReadFile(entry.path()));
        const Json statics = patches.value("static", Json::object());
        for (const auto& [file, operations] : statics.items()) {
            if (!file.ends_with("_en.json")) {
                continue;
            }
            const std::string base = file.substr(0, file.size() - std::string("_en.json").size());
            for (const char* language : {"_ru.json", "_pt.json"}) {
                EXPECT_EQ(PatchedKeys(statics, base + language), PatchedKeys(statics, file)) << base + language;
            }
        }
    }
}

} // namespace
