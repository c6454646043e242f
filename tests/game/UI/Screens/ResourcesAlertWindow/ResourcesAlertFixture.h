#pragma once
// The ground of the missing-resources alerts: a started game with its window
// stack and input locker, a player at a level whose coin rate the test sets,
// a shop of axes (three packs and an advert pack), crates and hay, and an
// advert stand-in whose answer the test gives.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Static/Items/Items.h"
#include "UI/Utils/Util.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Shop/UserShop.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class BankRecorder : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    std::vector<BankPage> Banks;
};

class ResourcesAlertFixture : public AdvertFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int AXE = 50;
    static constexpr int HAY = 51;
    static constexpr int CRATE = 52;
    static constexpr int LEAF = 53; // sold only for adverts
    static constexpr int AD_POINT = 30;
    // The axe's packs in shop order: 1, 3 and 5 axes and one for an advert, placed third.
    static constexpr int AXE_1 = 801;
    static constexpr int AXE_3 = 802;
    static constexpr int AXE_AD = 803;
    static constexpr int AXE_5 = 804;

    ResourcesAlertFixture() : AdvertFixture(std::make_unique<ScriptedAdverts>(), true)
    {
        UseNetwork();
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "50": {"id": 50, "#id": "Axe"}, "51": {"id": 51, "#id": "Hay", "type": "silos"},
            "52": {"id": 52, "#id": "Crate"}, "53": {"id": 53, "#id": "Leaf"}}})"}}));
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Level->Money1BankKoef = 100;
        Game::User->Shop = std::make_shared<UserShop>();
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "801": {"id": 801, "item": 50, "cnt": 1, "it_in": [{"id": 2, "cnt": 4}]},
            "802": {"id": 802, "item": 50, "cnt": 3, "it_in": [{"id": 2, "cnt": 10}]},
            "803": {"id": 803, "item": 50, "cnt": 1, "advert_id": 30},
            "804": {"id": 804, "item": 50, "cnt": 5, "it_in": [{"id": 2, "cnt": 15}]},
            "805": {"id": 805, "item": 51, "cnt": 1, "it_in": [{"id": 2, "cnt": 0, "fcnt": 0.3}]},
            "806": {"id": 806, "item": 52, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]},
            "807": {"id": 807, "item": 52, "cnt": 10, "it_in": [{"id": 2, "cnt": 15}]},
            "808": {"id": 808, "item": 53, "cnt": 1, "advert_id": 30},
            "809": {"id": 809, "item": 1, "cnt": 100, "it_in": [{"id": 2, "cnt": 1}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Game::Checks = std::make_shared<GameChecks>(Banks);
    }

    ScriptedAdverts& Adverts() { return static_cast<ScriptedAdverts&>(Controller()); }
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->Get(id, 1); }

    // The component's object or the first node of that name under it, inactive ones included.
    static engine::GameObject* Node(const engine::Component& window, const std::string& name)
    {
        engine::GameObject& root = window.GetGameObject();
        return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
    }
    static bool Shown(const engine::Component& window, const std::string& name)
    {
        engine::GameObject* node = Node(window, name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // A tap on the engine button of the node of that name.
    static void Tap(const engine::Component& window, const std::string& name)
    {
        engine::GameObject* node = Node(window, name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }

    std::shared_ptr<BankRecorder> Banks = std::make_shared<BankRecorder>();
};

} // namespace test
