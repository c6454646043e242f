#pragma once
// A Hawaii party with its forest: the three tools, the candies, the keys and
// the flower in the catalogue and in the party's forest files, the resource
// checks recording the bank pages they open, and a helper that applies a
// forest record written as text.

#include "game/User/Offers/Party/PartyFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/Party/PartyForestData.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/PartyForestFieldCell.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include <memory>
#include <string>

namespace test {

class PartyForestFixture : public PartyFixture {
protected:
    static constexpr int SAW = 1850;
    static constexpr int AXE = 1851;
    static constexpr int BOMB = 1852;
    static constexpr int BLUE_CANDY = 1853;
    static constexpr int PINK_CANDY = 1854;
    static constexpr int BLUE_KEY = 1855;
    static constexpr int PINK_KEY = 1856;
    static constexpr int FLOWER = 1857;

    static constexpr const char* TOOLS = R"({"3": {"item": 1850}, "1": {"item": 1851}, "2": {"item": 1852}})";
    static constexpr const char* SETTINGS = R"({"blue_candy": {"item": 1853}, "pink_candy": {"item": 1854},
        "blue_key": {"item": 1855}, "pink_key": {"item": 1856}, "party_flower": {"item": 1857}})";

    PartyForestFixture()
    {
        Load({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1", "type": "Common"},
            "2": {"id": 2, "#id": "Money2", "type": "Common"},
            "1850": {"id": 1850, "#id": "pforest_saw", "type": "party_forest"},
            "1851": {"id": 1851, "#id": "pforest_axe", "type": "party_forest"},
            "1852": {"id": 1852, "#id": "pforest_bomb", "type": "party_forest"},
            "1853": {"id": 1853, "#id": "pforest_blue_candy"},
            "1854": {"id": 1854, "#id": "pforest_pink_candy"},
            "1855": {"id": 1855, "#id": "pforest_blue_key"},
            "1856": {"id": 1856, "#id": "pforest_pink_key"},
            "1857": {"id": 1857, "#id": "party_flower"}}})"}});
        Game::Checks = std::make_shared<GameChecks>(BankWindows);
        Hawaii->Static = std::make_shared<PartyStaticData>();
        Hawaii->Static->LoadWithCrc(*AnswerPart({{"party_forest_tools.json", TOOLS},
            {"party_forest_settings.json", SETTINGS}}));
    }

    UserPartyForest& Forest() { return *Hawaii->Forest; }
    PartyForestField& Field() { return *Forest().PartyField(); }
    PartyForestFieldCell& Cell(int col, int row) { return *Field().PartyCell(row + col * PartyForestField::NUM_ROWS); }

    void Apply(const std::string& record)
    {
        const PartyForestData data = Record<PartyForestData>(record);
        Forest().Update(&data);
    }

    // A forest record of the window ending at server column `lastColl`, with the
    // columns' kinds and healths and the rewards as JSON members.
    static std::string Map(int lastColl, const std::string& columns = {}, const std::string& hp = {},
        const std::string& rewards = "{}")
    {
        return R"({"last_coll": )" + std::to_string(lastColl) + R"(, "map": {"type": {)" + columns + R"(}, "hp": {)"
            + hp + R"(}}, "map_reward": )" + rewards + "}";
    }

    ~PartyForestFixture() override { Game::Checks = nullptr; }

    std::shared_ptr<RecordingBankWindows> BankWindows = std::make_shared<RecordingBankWindows>();
    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(1551);
};

} // namespace test
