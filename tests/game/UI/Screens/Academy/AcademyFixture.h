/*
 * Starts a complete game with a network and then replaces the catalogue and the player's items,
 * shop and academy with small ones built from JSON text. The order matters because everything
 * hangs on the global Game: the player's level and academy are taken from the new catalogue, so it
 * has to be loaded before them. Tests deriving from the fixture put the player into a state with
 * Hold and AtLevel, which go through the Update methods of the items and the academy, then look
 * nodes up with NodeOf and click buttons with Press.
 */
#pragma once
// A started game with an academy tree in the catalogue: cultures 1001 at the
// top with children 1002 (needs it at level 1) beside 1003 (needs level 2),
// and 1004 down at row 4; trees 4001 above its only child 4002; one node in
// each other range and two outside them. Every research step costs 100 coins
// and 10 tokens; the shop sells a token for 3 crystals.

#include "game/GameStartFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class AcademyFixture : public GameStartFixture {
protected:
    static constexpr int TOKEN = 900;
    static constexpr int COINS = 1;

    AcademyFixture()
    {
        BuildMainScene();
        UseNetwork();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // The swap comes after the start and its 40 frames, so the game starts up on its usual
        // data and only what follows sees the academy tree.
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"}, "12": {"id": 12, "#id": "Carrot"},
                "13": {"id": 13, "#id": "Bean"}, "14": {"id": 14, "#id": "Apple"}, "15": {"id": 15, "#id": "Pear"},
                "900": {"id": 900, "#id": "academy_token", "type": "academiatoken"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 10}})"}, {"tree_items.json", Tree()}}));
        Game::Checks = std::make_shared<GameChecks>();
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(
            R"({"1461": {"id": 1461, "item": 900, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        // The section is applied only if the text could be parsed. Otherwise the shop stays empty
        // and sells no tokens.
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        Game::User->Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
    }
    // Game::Checks is global and was made for this catalogue, so it is dropped with the fixture.
    ~AcademyFixture() override { Game::Checks.reset(); }

    // Builds the "levels" object of a node with the keys 1 to maxLevel. The speed grows by 5 per
    // level, so level 1 has 5 and level 5 has 25, while the price stays the same. A maxLevel of 0
    // gives an empty object.
    static std::string Levels(int maxLevel)
    {
        std::string levels;
        for (int level = 1; level <= maxLevel; ++level) {
            levels += (level > 1 ? "," : "") + std::string("\"") + std::to_string(level)
                + R"(": {"its": [{"id": 1, "cnt": 100}, {"id": 900, "cnt": 10}], "speed": )" + std::to_string(level * 5) + "}";
        }
        return "{" + levels + "}";
    }
    // The parents argument is raw JSON that maps a parent's id to the level it must have, such as
    // {"1001": 2}. When it is empty the key is left out altogether. The "l" value of 5 matches the
    // five levels generated at the end.
    static std::string Node(int id, int item, int x, int y, const std::string& parents = "")
    {
        return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "#id": "n)" + std::to_string(id)
            + R"(", "l": 5, "type": 1, "item": )" + std::to_string(item) + R"(, "x": )" + std::to_string(x) + R"(, "y": )"
            + std::to_string(y) + (parents.empty() ? "" : R"(, "parent": )" + parents) + R"(, "levels": )" + Levels(5) + "}";
    }
    static std::string Tree()
    {
        // The last four nodes share the same item and position, so nothing but their ids decides
        // which range they belong to.
        return "{" + Node(1001, 10, 0, 1) + "," + Node(1002, 11, 0, 2, R"({"1001": 1})") + ","
            + Node(1003, 12, 1, 2, R"({"1001": 2})") + "," + Node(1004, 13, 2, 4) + "," + Node(4001, 14, 0, 1) + ","
            + Node(4002, 15, 0, 2, R"({"4001": 1})") + "," + Node(3200, 10, 3, 1) + "," + Node(2500, 10, 3, 1) + ","
            + Node(999, 10, 3, 1) + "," + Node(5000, 10, 3, 1) + "}";
    }

    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    // Update takes a map of levels, so the single node is wrapped in one that holds no other
    // entry.
    static void AtLevel(int nodeId, int level)
    {
        UserAcademy::Levels levels;
        levels.insert_or_assign(nodeId, level);
        Game::User->Academy->Update(&levels);
    }
    static std::shared_ptr<UserAcademyDataNode> NodeOf(int id) { return Game::User->Academy->GetById(id); }
    static void Press(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

};

} // namespace test
