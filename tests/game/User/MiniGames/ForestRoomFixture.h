#pragma once
// Test helper: the mini-game room fixture with a forest event in the
// registry, the variant's settings stored as the controller finds them
// (lollipop 4, boosts 1, 2 and 5 of the small catalogue), and its room made
// from a "forest" section.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Static/StaticData.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/UserForestData.h"
#include "User/UserSettings.h"

#include "engine/json/Value.h"

#include <memory>
#include <string>

namespace test {

class ForestRoomFixture : public MiniGameRoomFixture {
protected:
    ForestRoomFixture()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        GlobalMiniGames::All["forest"] = Forest;
    }
    ~ForestRoomFixture() override { GlobalMiniGames::All.clear(); }

    // Stores the forest settings for the game type.
    static void Variant(const std::string& gameType)
    {
        const auto settings = engine::json::Value::parse(R"({"link_items": {"data": {"lollipop": {"item": 4},
            "boost_1": {"item": 1}, "boost_2": {"item": 2}, "boost_3": {"item": 5}}}})");
        Game::Static->UpdateMiniGames("forest", gameType, "forest_settings.json", &settings);
    }

    // A forest section for room "f1" of the game type with the given players and times.
    void Apply(const std::string& players, std::int64_t playLeft = 100, std::int64_t left = 200,
        const std::string& gameType = "forest")
    {
        const auto section = engine::json::FromText<ServerForest>(R"({"id": "f1", "Data": {"game_type": ")" + gameType
            + R"(", "etm": )" + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + left)
            + R"(, "players": {)" + players + "}}}")
                                 .value();
        Forest->Update(&section);
    }

    CurrentForest& Room() const { return *Forest->CurrentForest(); }
    UserForestData& Entry(int id) const { return dynamic_cast<UserForestData&>(*Room().GetUserById(id)); }

    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
};

} // namespace test
