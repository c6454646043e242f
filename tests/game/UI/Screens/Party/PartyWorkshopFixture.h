/*
 * Builds a small but complete game world in the constructor and lets tests drive it frame by
 * frame. The order matters: item and bookmark tables are loaded first, the shop section that
 * refers to them by id is fed to the shop next, then the party joins the user's offers, and the
 * star bar and window controller come last. Tests change the party through Premium or Party, which
 * share one object. The destructor clears the global pointers that were set here.
 */
#pragma once
// The party's workshops on a stepped loop: a party with its shop tab of two
// dishes (a cake locked until 5 pass stars, listed first, and a soup), a
// drink and a care item, their ingredients for crystals, the HUD's star bar,
// and a window controller over the real templates.

#include "game/UI/HUD/PartyStarBar.h"
#include "game/User/Offers/Party/PartyFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOffers.h"
#include "User/Shop/UserShop.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"

#include <cmath>
#include <map>
#include <memory>

namespace test {

// A party whose personal premium the test switches.
class PremiumTestParty : public UserStoryOfferParty {
public:
    using UserStoryOfferParty::UserStoryOfferParty;
    // The task type is ignored, so one switch answers for every guest task, and a test may flip it
    // while a window is open.
    bool HasPremiumSkin(int /*taskType*/) const override { return Premium; }
    bool Premium = false;
};

class PartyWorkshopFixture : public PartyFixture {
protected:
    // The JSON texts in the constructor repeat these ids as plain numbers, so a change here must
    // be made there too.
    static constexpr int SOUP = 1801;
    static constexpr int CAKE = 1802;
    static constexpr int JUICE_DRINK = 1803;
    static constexpr int TOWEL = 1804;
    static constexpr int PINEAPPLE = 1805;
    static constexpr int TUNA = 1806;
    static constexpr int PARTY_COUPON = 90;
    static constexpr int TAB = 38;

    PartyWorkshopFixture()
    {
        Load({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "90": {"id": 90, "#id": "party_coupon", "type": "party"},
                "1801": {"id": 1801, "#id": "party_soup", "type": "party_food", "party": {"need_star": 0}},
                "1802": {"id": 1802, "#id": "party_cake", "type": "party_food", "party": {"need_star": 5}},
                "1803": {"id": 1803, "#id": "party_juice", "type": "party_drink"},
                "1804": {"id": 1804, "#id": "party_towel", "type": "party_care"},
                "1805": {"id": 1805, "#id": "party_pineapple", "type": "party_forest"},
                "1806": {"id": 1806, "#id": "party_tuna", "type": "party_submarine"}}})"},
            {"bookmarks.json", R"({"38": {"id": 38, "sort_key": 1, "show2": 0, "parent": 0}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        // Lots 15 and 16 have no bm_shop_id, so the ingredients stay off the tab and are sold only
        // for item 2. One soup needs 1 pineapple and 2 tuna, which costs 1*2 + 2*3 = 8 from an
        // empty stock.
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "11": {"id": 11, "item": 1802, "cnt": 1, "it_in": [{"id": 1805, "cnt": 2}], "bm_shop_id": 38, "sort": 1},
            "12": {"id": 12, "item": 1801, "cnt": 1, "it_in": [{"id": 1805, "cnt": 1}, {"id": 1806, "cnt": 2}],
                   "bm_shop_id": 38, "sort": 2},
            "13": {"id": 13, "item": 1803, "cnt": 1, "it_in": [{"id": 1806, "cnt": 1}], "bm_shop_id": 38, "sort": 3},
            "14": {"id": 14, "item": 1804, "cnt": 1, "it_in": [{"id": 1805, "cnt": 1}], "bm_shop_id": 38, "sort": 4},
            "15": {"id": 15, "item": 1805, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]},
            "16": {"id": 16, "item": 1806, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Game::Checks = std::make_shared<GameChecks>();
        Premium = std::make_shared<PremiumTestParty>(OFFER);
        Party = Premium;
        Party->Type = "party";
        Party->ShopBookmark = TAB;
        // Offers that already exist are kept, and the party is added to them.
        if (Game::User->Offers == nullptr) {
            Game::User->Offers = std::make_shared<UserOffers>();
        }
        Game::User->Offers->All.push_back(Party);
        Utils::setMainContainer(&_host);
        Bar = &InstallPartyStarBar();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~PartyWorkshopFixture() override
    {
        // The main container points at _host, a member of this object, so it is reset here, before
        // the members are destroyed.
        Game::HUD = {};
        Game::Checks = nullptr;
        Utils::setMainContainer(nullptr);
    }

    // Rounds to the nearest frame: a quotient of 29.99 runs 30 frames, where a plain cast would
    // run 29.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    static int Held(int item) { return Items().GetCount(item, false, 1); }

    std::shared_ptr<PremiumTestParty> Premium;
    PartyProgressBar* Bar = nullptr;
    WindowsController* Windows = nullptr;

private:
    // Runs the waits of the windows under test.
    engine::RoutineRunner _host{_application};
};

} // namespace test
