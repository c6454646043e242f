// The speed-up house upgrade: the title, text and picture by the house, one row per
// build item of the next level, the counts shown against the need, the buy
// buttons, and the upgrade button that waits for every item in full.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Storage/BoostUpgradeScreen.h"
#include "UI/Screens/Storage/SiloShedUpgradeItemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the upgrade screen over speed-up houses standing in a service scene and reads back what
// its rows and buttons show. The needs come from the catalogue entry of the level after the
// house's own, the held counts from the player and the prices from the shop, so each test sets
// these up and then opens the screen.
class BoostUpgradeScreenTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PUMP = 130;     // level 2 holds 4, level 3 holds 8 for 5 eggs and 100 coins
    static constexpr int THRESHER = 131; // one level only
    static constexpr int WINDMILL = 132; // no speed-up house the screen knows; level 2 needs 2 nails
    static constexpr int NAIL = 5;       // not sold in the shop
    static constexpr int HOUSE_ID = 50;
    static constexpr IsoCell CELL{26, 66};

    // A level's build items are the cost of reaching that level, so a pump house at level 2 needs
    // what level 3 lists. The one shop entry sells a single egg for 3 crystals; nails and coins
    // have no entry there.
    BoostUpgradeScreenTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Nail"}, "20": {"id": 20, "#id": "Wheat"}}})"},
            {"entity.json", R"({"speeduphouse": {
                "130": {"id": 130, "#id": "PumpHouse", "lvls": {"1": {}, "2": {"slots": 4},
                    "3": {"slots": 8, "it_bld": [{"id": 4, "cnt": 5}, {"id": 1, "cnt": 100}]}}},
                "131": {"id": 131, "#id": "Tresher", "lvls": {"1": {}}},
                "132": {"id": 132, "#id": "Windmill", "lvls": {"1": {}, "2": {"slots": 3, "it_bld": [{"id": 5, "cnt": 2}]}}}}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(
            R"({"820": {"id": 820, "item": 4, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    BoostUpgradeScreen* Open(int entity, int level)
    {
        // One house of each kind, each on its own cell.
        const int id = HOUSE_ID + entity - PUMP;
        // Ids and cells both follow from the entity: the pump house gets id 50 at x 26, the
        // thresher 51 at x 32 and the windmill 52 at x 38. Opening several kinds in one test
        // therefore never puts one house on another.
        Put(id, entity, IsoCell{CELL.x + 6 * (entity - PUMP), CELL.y}, R"({"l": )" + std::to_string(level) + "}");
        BoostUpgradeScreen* screen = BoostUpgradeScreen::Of(*Windows, ShownAs<MapObjectSpeedupHouse>(id));
        Frames(3);
        return screen;
    }
    // A negative count takes items away, which a test uses to undo what it gave.
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    // A null component reads as hidden, so callers can ask about optional parts of the layout
    // without a check of their own.
    static bool Shown(const engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }
    // Per shown row: its count text, then "buy <price>" or "held".
    static std::vector<std::string> Rows(const BoostUpgradeScreen& screen)
    {
        std::vector<std::string> rows;
        for (const auto& row : screen.upgradeItems) {
            // The layout keeps its four rows whatever the level needs; the unused ones are hidden
            // and must not appear in the result.
            if (!Shown(row.Get())) {
                continue;
            }
            std::string shown = row->textAmount->GetText();
            // The price is added even when its text is empty, so a row with a button but no price
            // ends in "buy " with a trailing blank.
            if (Shown(row->btnUpgrade.Get())) {
                shown += " buy " + row->btnUpgrade->TextField()->GetText();
            }
            if (row->enoughIcon != nullptr && row->enoughIcon->ActiveSelf()) {
                shown += " held";
            }
            rows.push_back(shown);
        }
        return rows;
    }

    WindowsController* Windows = nullptr;
};

TEST_F(BoostUpgradeScreenTest, TheTitleNamesTheHouseTheTextFollowsItAndAnUnknownHouseReadsAsTheWagon)
{
    struct Case {
        int entity;
        int level;
        const char* title;
        const char* text;
    };
    // The windmill is the case the screen has no text for: its title still names the house, while
    // the description falls back to the wagon's.
    for (const Case& c : {Case{PUMP, 2, "entity_130", "upgrade_pumphouse_desc"},
             Case{THRESHER, 1, "entity_131", "upgrade_tresher_desc"}, Case{WINDMILL, 1, "entity_132", "upgrade_vagon_desc"}}) {
        SCOPED_TRACE(c.text);
        BoostUpgradeScreen* screen = Open(c.entity, c.level);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->title.Get(), nullptr);
        EXPECT_EQ(screen->title->GetText(), c.title);
        EXPECT_EQ(screen->textMain->GetText(), c.text);
        // The screen is closed and given thirty frames to go before the next house opens its own,
        // so each round reads a new screen.
        screen->Close();
        Frames(30);
    }
}

TEST_F(BoostUpgradeScreenTest, RowsShowTheNeedsAndTheButtonWaitsForEveryItemInFull)
{
    // Level 3 asks for 5 eggs and 100 coins. The eggs are given in excess to show that the count
    // is capped at the need, the coins short to keep the upgrade shut.
    Give(4, 7);
    Give(1, 40);
    BoostUpgradeScreen* screen = Open(PUMP, 2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->upgradeItems.size(), 4U);
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"5/5 held", "40/100 buy "})) << "7 eggs held read as 5; coins go to the bank";
    EXPECT_EQ(screen->amountNext->GetText(), "8");
    EXPECT_FALSE(screen->upgradeButton->ButtonEnabled());
    EXPECT_FALSE(screen->upgradeButton->NeedAlphaOnDisabled);

    // Brings the coins to exactly 40 + 60 = 100. No frame runs before the checks, so the open
    // screen has to refresh within the call that adds the items.
    Give(1, 60);
    EXPECT_TRUE(screen->upgradeButton->ButtonEnabled()) << "the last item in makes the upgrade possible at once";
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"5/5 held", "100/100 held"}));
}

TEST_F(BoostUpgradeScreenTest, AMissingItemShowsItsCrystalPriceAndAnUnsoldOneNoButton)
{
    struct Case {
        int entity;
        int level;
        std::vector<std::string> rows;
    };
    // With 2 of 5 eggs held, 3 are missing at 3 crystals each, hence the price 9. The coin row
    // keeps its button but names no price, and the nail, which the shop does not sell, gets no
    // button.
    for (const Case& c : {Case{PUMP, 2, {"2/5 buy 9", "0/100 buy "}}, Case{WINDMILL, 1, {"0/2"}}}) {
        SCOPED_TRACE(c.entity);
        Give(4, 2);
        BoostUpgradeScreen* screen = Open(c.entity, c.level);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Rows(*screen), c.rows);
        screen->Close();
        Frames(30);
        // Takes the two eggs back, so that the next round starts from none and not from a growing
        // count.
        Give(4, -2);
    }
}

// The layout holds four rows; a level needing fewer shows them side by side in the middle.
TEST_F(BoostUpgradeScreenTest, TheRowsShownSitCentredWhateverTheirNumber)
{
    // The pump house needs two kinds of item and the windmill one, which covers both an even and
    // an odd number of rows.
    for (const auto& [entity, level] : {std::pair{PUMP, 2}, std::pair{WINDMILL, 1}}) {
        SCOPED_TRACE(entity);
        BoostUpgradeScreen* screen = Open(entity, level);
        ASSERT_NE(screen, nullptr);
        // Gives the left and right edge of a node in world space, taken from two opposite corners,
        // so rows and their parent can be compared whatever their nesting.
        const auto span = [](const engine::GameObject& node) {
            const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(node)).WorldCorners();
            return std::pair{corners[0].x, corners[2].x};
        };
        const auto [left, right] = span(*screen->upgradeItems.front()->GetGameObject().Parent());
        // The range starts turned inside out, from the right edge to the left, so the first
        // visible row replaces both ends. If no row is visible it stays that way and the check
        // that from is less than to fails.
        float from = right;
        float to = left;
        for (const auto& row : screen->upgradeItems) {
            if (Shown(row.Get())) {
                from = std::min(from, span(row->GetGameObject()).first);
                to = std::max(to, span(row->GetGameObject()).second);
            }
        }
        ASSERT_LT(from, to);
        // Centred means equal gaps on both sides, within one hundredth of the parent's width to
        // allow for rounding in the layout.
        EXPECT_NEAR(from - left, right - to, (right - left) * 0.01f) << "rows from " << from << " to " << to;
        screen->Close();
        Frames(30);
    }
}

TEST_F(BoostUpgradeScreenTest, AtTheTopLevelTheNextColumnIsHiddenAndNothingCanBeBuilt)
{
    // Level 3 is the pump house's last, so there is no next level to take needs from. An empty
    // list of needs must not count as everything being held, or the button would open.
    BoostUpgradeScreen* screen = Open(PUMP, 3);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->nextColumn, nullptr);
    EXPECT_FALSE(screen->nextColumn->ActiveSelf());
    EXPECT_TRUE(Rows(*screen).empty());
    EXPECT_FALSE(screen->upgradeButton->ButtonEnabled());

    // The click is sent straight to the button's event, past any check of touch input, so the
    // screen's own handling has to refuse it. The thirty frames give a wrong upgrade time to close
    // the screen.
    screen->upgradeButton->onClick().OnNext(engine::Unit{});
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<BoostUpgradeScreen>(), screen) << "a tap on the disabled button upgrades nothing";
}

} // namespace

namespace {

TEST_F(BoostUpgradeScreenTest, AMissingItemIsBoughtOnASecondTapOfItsRowAndTheUpgradeOpensAtOnce)
{
    // Coins are complete and 3 eggs are missing, which cost 3 x 3 = 9 of the 20 crystals. The eggs
    // are thus the last thing the upgrade waits for.
    Give(4, 2);
    Give(1, 100);
    Give(2, 20);
    BoostUpgradeScreen* screen = Open(PUMP, 2);
    ASSERT_NE(screen, nullptr);
    ButtonText& buy = *screen->upgradeItems[0]->btnUpgrade;
    // The first tap must leave the count and the price unchanged; crystals are spent only by the
    // confirming tap on the same button.
    buy.onClick().OnNext(engine::Unit{});
    Frames(3);
    EXPECT_EQ(Rows(*screen).front(), "2/5 buy 9") << "one tap only asks for a second";
    buy.onClick().OnNext(engine::Unit{});
    Frames(3);
    EXPECT_EQ(Rows(*screen).front(), "5/5 held");
    // Buying the eggs has to reach the upgrade button as well as the row, without the screen being
    // opened again.
    EXPECT_TRUE(screen->upgradeButton->ButtonEnabled());
}

} // namespace
