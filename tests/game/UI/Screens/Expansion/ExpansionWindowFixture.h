#pragma once
// The farm scene with two expansions for the purchase windows: the first,
// 1001, costs 500 coins and two nails (or its ticket), the second, 1002, a
// screw the shop does not sell and two nails; the shop sells a nail for 3
// crystals. The window's own layout is registered under its path.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Localization/GameLocalization.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMaps.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "game/Localization/FakeLocalizationServices.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace test {

class ExpansionWindowFixture : public OfferSceneFixture {
protected:
    // Members, so that they hide the fixtures' own item ids.
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int NAIL = 61;  // 3 crystals each in the shop
    static constexpr int SCREW = 62; // not sold in the shop
    static constexpr int TICKET = 11;

    explicit ExpansionWindowFixture(const char* windowPath)
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "61": {"id": 61, "#id": "nail"},
                "62": {"id": 62, "#id": "screw"}, "11": {"id": 11, "#id": "ticket_extension"}}})"},
                                {"expansions.json", R"({
                "1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}, "61": {"id": 61, "cnt": 2}}, "ticket": 11},
                "1002": {"id": 1002, "in_it": {"62": {"id": 62, "cnt": 1}, "61": {"id": 61, "cnt": 2}}}})"}},
            {"Windows/StorageUpgradeHelpWindow", "Windows/BankScreen"})
    {
        // Other fixtures register a bare stand-in under the window's path; these tests need its layout.
        if (auto layout = WindowTemplates::ReadLayout(windowPath)) {
            engine::Resources::Register(windowPath, *layout);
        }
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        GameLocalization::Texts texts{{"buy", "Buy"}, {"toBank", "To the bank"}};
        Game::Localization->Load(&texts);
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(
            R"({"821": {"id": 821, "item": 61, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
    }
    ~ExpansionWindowFixture() override { Game::Localization.reset(); }

    static MapHomeExpansion& SceneExpansion() { return *Home().Expansions->Expansions().front(); }
    static UserMapExpansion& Land() { return *Game::User->Maps->Expansions().at(1001); }
    static void Hold(const std::map<int, int>& counts)
    {
        for (const auto& [id, count] : counts) {
            const auto item = Game::Static->Items->Get(id);
            ASSERT_NE(item, nullptr) << id;
            Game::User->Items->Set(*item, 1, count);
        }
    }
    static int Held(int id) { return Game::User->Items->GetCount(id, false, 1); }
    static bool Shown(const engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }

private:
    FakeLocalizationServices _texts;
};

} // namespace test
