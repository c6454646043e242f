/*
 * Builds the world that clothes tests run in by filling the Game globals with a small catalogue,
 * the player's items, a shop and the purchase checks. The ids tie the parts together: a constant
 * names a catalogue item, a shop record sells that item, and its price is paid in item 2, the
 * crystals. A test sets the player's holdings with Hold, acts through Character, then reads the
 * result from Held, from Sent for the commands that went out, or from Banks for the bank pages
 * that were opened. The constructor loads the catalogue before the shop records that refer to it,
 * and the destructor clears the checks before the catalogue.
 */
#pragma once
// A signed-in player with a request manager over the scripted server, and a
// catalogue of clothes: two "guy" heads sold for crystals, a "girl" body, a
// "girl" full outfit and the plain "def" outfits. The bank a crystals check
// opens is recorded.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Shop/UserShop.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class CharacterBanks : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    std::vector<BankPage> Banks;
};

class CharacterFixture : public SentCommandsFixture {
protected:
    // This has to agree with the "it_in" id in the shop records below, and the prices noted beside
    // the garments have to agree with their "cnt".
    static constexpr int CRYSTALS = 2;
    static constexpr int GUY_HEAD_5 = 1660;  // 5 crystals
    static constexpr int GUY_HEAD_7 = 1661;  // 7 crystals
    static constexpr int GIRL_BODY_3 = 1662; // 4 crystals
    static constexpr int GIRL_PIRATE = 1663; // a full outfit, 9 crystals
    // The shop below has no record for this outfit, so it is known to the catalogue but has no
    // price.
    static constexpr int GIRL_DEF = 1664;    // the plain full outfit

    CharacterFixture()
    {
        _server.SetDefault({200, R"({"responses":[{},{},{},{}]})"});
        Game::Static = std::make_shared<StaticData>();
        // The "#id" texts follow the gender_name_group pattern that the clothes code splits on
        // underscores, so renaming one changes the group or name a test reads from it.
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "1660": {"id": 1660, "#id": "guy_5_head", "type": "clothesguy"},
            "1661": {"id": 1661, "#id": "guy_7_head", "type": "clothesguy"},
            "1662": {"id": 1662, "#id": "girl_3_body", "type": "clothesgirl"},
            "1663": {"id": 1663, "#id": "girl_pirate_clothes", "type": "clothespacksgirl"},
            "1664": {"id": 1664, "#id": "girl_def_clothes", "type": "clothespacksgirl"}}})"}}));
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Shop = std::make_shared<UserShop>();
        // "item" is what is sold and "it_in" what it costs: record 1481 gives one 1660 for 5 of
        // item 2.
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "1481": {"id": 1481, "item": 1660, "cnt": 1, "it_in": [{"id": 2, "cnt": 5}]},
            "1482": {"id": 1482, "item": 1661, "cnt": 1, "it_in": [{"id": 2, "cnt": 7}]},
            "1483": {"id": 1483, "item": 1662, "cnt": 1, "it_in": [{"id": 2, "cnt": 4}]},
            "1484": {"id": 1484, "item": 1663, "cnt": 1, "it_in": [{"id": 2, "cnt": 9}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Game::Checks = std::make_shared<GameChecks>(Banks);
    }

    ~CharacterFixture() override
    {
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserCharacter& Character() { return *Game::User->Character; }
    // Hold and Held pass the same second argument, 1, so that Held reads back what Hold wrote.
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->Get(id, 1); }
    // Matches keep the order of SentCommands, and an action that was not sent gives an empty list.
    std::vector<engine::json::Value> Sent(const std::string& action) const
    {
        std::vector<engine::json::Value> found;
        for (const engine::json::Value& command : SentCommands()) {
            if (command["action"] == action) {
                found.push_back(command);
            }
        }
        return found;
    }

    // Default member initialisers run before the constructor's body, so this object exists when
    // GameChecks receives it. The fixture keeps its own pointer to read the recorded pages.
    std::shared_ptr<CharacterBanks> Banks = std::make_shared<CharacterBanks>();
};

} // namespace test
