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

std::filesystem::path SampleCatalogueFolder();
std::string ReadText(const std::filesystem::path& path);

// One "getfiles" answer part carrying the files (name, JSON text of the data).
std::shared_ptr<StaticDataResponse> AnswerPart(const std::vector<std::pair<std::string, std::string>>& files);

// Every catalogue file of the sample, in one part.
std::shared_ptr<StaticDataResponse> SamplePart();

// The game and its event bus exist, as they do before the catalogue loads, so
// events reach their listeners at once on this thread.
class CatalogueFixture : public GameLoopFixture {
protected:
    CatalogueFixture();
    ~CatalogueFixture() override;

    static void Load(const std::vector<std::pair<std::string, std::string>>& files);

    // A player whose farm (area 1) holds the given counts.
    static UserItems& PlayerWith(const std::map<int, int>& farmCounts);
};

} // namespace test
