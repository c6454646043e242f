#pragma once
// The farm scene with a hen house of two hens, each turning one food into
// one egg in 600 s, for the hen scenes of the main tutorial; the tutorial
// logs queued, and the house's animals panel from its template.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectCote.h"
#include "Static/Contracts/Contracts.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/Floating/PanelTemplates.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace test {

class HenHouseSceneFixture : public ProductionSceneFixture {
protected:
    static constexpr int COTE_ID = 10;
    static constexpr int FOOD = 30;
    static constexpr int FEED_CONTRACT = 4;

    HenHouseSceneFixture()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Egg"},
                "30": {"id": 30, "#id": "ChickenFood"}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"4": {"id": 4, "time": 600, "in_it": [{"id": 30, "cnt": 1}], "dropmain": 41,
                "force_it": {"id": 2, "cnt": 10}}})"},
            {"entity.json", R"({"cote": {"310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "wx": 3, "wy": 3,
                "contrs": [4], "lvls": {"1": {"slots": 2}}}}})"}});
    }

    // A new hen house whose two hens are both fed.
    void HensFed()
    {
        Farm().RemoveMapObjects();
        SetFarm(R"({"map":[[10,310,30,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        Game::User->Items->AddItems(*Game::Static->Items->Get(FOOD), 2, 1);
        for (int hen = 0; hen < 2; ++hen) {
            ASSERT_TRUE(Model().RunContract(Game::Static->Contracts->Get(FEED_CONTRACT), nullptr));
        }
        Queued.clear();
    }
    static UserMapObjectCote& Model() { return dynamic_cast<UserMapObjectCote&>(*Farm()[COTE_ID]); }
    static MapObjectCote& Cote() { return dynamic_cast<MapObjectCote&>(Shown(COTE_ID)); }

    AnimalsPanel& OpenAnimals()
    {
        std::optional<engine::Template> layout = PanelTemplates::Load(PanelTemplates::PathOf(PanelType::AnimalPanel));
        EXPECT_TRUE(layout.has_value());
        auto* panel = layout->Instantiate().GetComponent<AnimalsPanel>();
        EXPECT_NE(panel, nullptr);
        panel->Init(&Cote());
        Frames(2);
        return *panel;
    }

    // How often the tutorial log went out.
    int Logged(const std::string& key) const
    {
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(), [&key](const engine::json::Value& command) {
            return command.value("action", "") == "fllogs" && command.value("act", "") == "t:" + key;
        }));
    }
};

} // namespace test
