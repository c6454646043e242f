#pragma once
// Test helper: a fresh catalogue root in Game::Static for the test's lifetime,
// answer parts built from file texts the way the server writes them, and the
// sample catalogue of data/sample.

#include "game/GameLoopFixture.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline std::filesystem::path SampleCatalogueFolder()
{
    return std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sample" / "static";
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One "getfiles" answer part carrying the files (name, JSON text of the data).
inline std::shared_ptr<StaticDataResponse> AnswerPart(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string line = R"({"files":{)";
    for (std::size_t i = 0; i < files.size(); ++i) {
        line += (i == 0 ? "\"" : ",\"") + files[i].first + R"(":{"data":)" + files[i].second + "}";
    }
    line += "}}";
    auto part = engine::json::FromText<StaticDataResponse>(line);
    EXPECT_TRUE(part.has_value()) << line;
    return std::make_shared<StaticDataResponse>(part.value_or(StaticDataResponse{}));
}

// Every catalogue file of the sample, in one part.
inline std::shared_ptr<StaticDataResponse> SamplePart()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(SampleCatalogueFolder())) {
        auto name = entry.path().filename().string();
        if (name.rfind("lang_", 0) != 0) {
            files.emplace_back(name, ReadText(entry.path()));
        }
    }
    return AnswerPart(files);
}

// The game and its event bus exist, as they do before the catalogue loads, so
// events reach their listeners at once on this thread.
class CatalogueFixture : public GameLoopFixture {
protected:
    CatalogueFixture()
    {
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
    }
    ~CatalogueFixture() override
    {
        Game::Static.reset();
        Game::User.reset();
    }

    static void Load(const std::vector<std::pair<std::string, std::string>>& files)
    {
        Game::Static->LoadWithCrc(*AnswerPart(files));
    }

    // A player whose farm (area 1) holds the given counts.
    static UserItems& PlayerWith(const std::map<int, int>& farmCounts)
    {
        Game::User = std::make_shared<UserData>();
        Game::User->Items = std::make_shared<UserItems>();
        Game::User->Items->Update(&farmCounts, 1);
        return *Game::User->Items;
    }
};

} // namespace test
