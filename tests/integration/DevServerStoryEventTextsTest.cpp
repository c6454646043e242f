// The story events' sample scenarios bring their texts in every language a
// player can choose: a key a scenario adds to an English texts file it adds to
// the Russian and the Portuguese one too, or a player who plays in those
// languages reads "@" and the key where the zoo's grounds, the sport camp's
// grounds or a flower day's task should be named.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"

#include <gtest/gtest.h>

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

TEST(DevServerStoryEventTexts, EachStoryEventScenarioNamesItsThingsInEveryLanguage)
{
    const DevServerProcess server;
    for (const char* scenario : {"story-zoo", "story-zoo-done", "rewards-zoo-hints", "rewards-zoo-hint-incubator",
             "rewards-zoo-hint-young", "rewards-zoo-hint-family", "rewards-zoo-unlock-tutorial", "story-tortoise",
             "rewards-flower-car-order", "rewards-flower-island-end", "rewards-flower-mill-task", "story-tiger-final-animal",
             "story-elephant-final-animal", "story-tiger-return",
             "story-elephant-building-reward"}) {
        SCOPED_TRACE(scenario);
        const Json patches
            = Json::parse(devserver_wire::ReadFile(server.DataFolder() / "scenarios" / (std::string(scenario) + ".json")));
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
