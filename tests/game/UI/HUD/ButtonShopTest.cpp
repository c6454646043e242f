// The shop button's badge as the HUD builds it: unseen shop entities by number,
// else a "!" for what can be built now, green when one of those is affordable.

#include "game/UI/HUD/HudFixture.h"
#include "game/UI/HUD/MapHudFixture.h"

#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/ItemFCount.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/HUD/ButtonShop.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"
#include "User/UserSettings.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The price sits on the edge of what the cases below can pay: 10 coins make a build affordable and
// PRICE - 1, which is 9, does not.
constexpr int PRICE = 10;

// Entities sold in bookmark 1 for PRICE of the currency, in place of what the shop sold.
void SellFor(const std::vector<int>& entityIds, int currency)
{
    UserShop::Section section;
    for (int entityId : entityIds) {
        ServerShopItem record;
        // One number serves as record id, entity id and section key, so an id listed twice ends up
        // as a single entry.
        record.Id = entityId;
        record.EntityId = entityId;
        record.BookmarkId = 1;
        record.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(currency), PRICE)};
        section.insert_or_assign(entityId, record);
    }
    // The section is handed over whole, so an empty id list leaves an empty shop, which the last
    // row of the case table relies on.
    Game::User->Shop->Update(&section);
}

// What the badge says once its fade has ended: "" when it is faded out.
std::string BadgeOf(const ButtonShop& shop)
{
    const NotificationCounter& badge = *shop.notif;
    // A badge caught halfway through its fade has an alpha between 0 and 1; the check inside then
    // fails, so a reading taken too early is reported and does not pass for a hidden badge.
    if (badge.group->Alpha() < 1.0f) {
        EXPECT_FLOAT_EQ(badge.group->Alpha(), 0.0f);
        return "";
    }
    // An unset text handle reads as an empty string, so a missing label cannot crash the test.
    const auto label = [](const engine::Handle<engine::Text>& text) { return text ? text->GetText() : std::string(); };
    // Number and mark are joined, so a badge showing both at once would read like "2!" and match
    // no expected string; the active background then adds its colour, as in "2 red".
    const std::string shown = label(badge.text) + label(badge.alarmText);
    return shown + (badge._greenBack->ActiveSelf() ? " green" : "") + (badge._redBack->ActiveSelf() ? " red" : "");
}

// Entities 40 to 43 in the common bookmark 1 (43 another entry of 40's model),
// each sold for 10 coins (or crystals when asked), under a HUD built from its
// content template.
class ButtonShopTest : public test::HudFixture {
protected:
    ButtonShopTest()
    {
        Load({{"entity.json", R"({"field": {
                "40": {"id": 40, "#id": "a"}, "41": {"id": 41, "#id": "b"}, "42": {"id": 42, "#id": "c"},
                "43": {"id": 43, "#id": "a"}}})"},
            {"bookmarks.json", R"({"1": {"id": 1, "sort_key": 1, "show2": 1, "client_bm": 1}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::Checks = std::make_shared<GameChecks>();
    }
    // Game::Checks is a global that the constructor filled, so it is emptied here and does not
    // outlive the test.
    ~ButtonShopTest() override { Game::Checks.reset(); }

    static void Sell(const std::vector<int>& entityIds, int currency = COINS) { SellFor(entityIds, currency); }

    static void MarkNew(const std::vector<int>& entityIds)
    {
        UserSettings::EntityList entities;
        for (int id : entityIds) {
            entities.push_back(Game::Static->Entities->Get(id));
        }
        Game::User->Settings->AddNewEntities(entities);
    }

    ButtonShop& Shop()
    {
        // The content is built on the first call and reused afterwards. A test must therefore have
        // its shop and counts ready before that call, or depend on the button noticing the change.
        if (!Hud->Content) {
            Hud->HudInit();
        }
        ButtonShop* shop = Hud->Content->shopButton->GetComponent<ButtonShop>();
        EXPECT_NE(shop, nullptr);
        EXPECT_TRUE(shop->notif);
        return *shop;
    }

    std::string Badge()
    {
        ButtonShop& shop = Shop();
        // Half a second lets the badge's fade end, which BadgeOf needs to tell shown from hidden.
        Seconds(0.5f);
        return BadgeOf(shop);
    }
};

TEST_F(ButtonShopTest, TheBadgeCountsUnseenEntitiesElseMarksWhatCanBeBuiltNow)
{
    struct Case {
        const char* Name;
        std::vector<int> Sold;
        int Currency;
        std::vector<int> New;
        int Coins;
        std::string Badge;
    };
    // In the second row 40 and 43 share the "#id" "a", so marking 40 as new gives 1 although two
    // sold entries have that model. The first row holds 100 coins, enough for a build, and still
    // expects the number and the red back.
    const Case cases[] = {
        {"unseen entities are counted whatever can be built", {40, 41, 42}, COINS, {40, 42}, 100, "2 red"},
        {"two entries of one unseen model count once", {40, 41, 43}, COINS, {40}, 100, "1 red"},
        {"an affordable build is green", {40, 41}, COINS, {}, PRICE, "! green"},
        {"a build out of reach is red", {40, 41}, COINS, {}, PRICE - 1, "! red"},
        {"only coin prices count as builds", {40, 41}, CRYSTALS, {}, 100, ""},
        {"an empty shop shows nothing", {}, COINS, {}, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New settings drop the marks the previous row made, since MarkNew adds to whatever
        // settings are current.
        Game::User->Settings = std::make_shared<UserSettings>();
        Sell(c.Sold, c.Currency);
        MarkNew(c.New);
        SetCount(COINS, c.Coins);
        // Without this Badge would go on reading the button built for the row before; with the
        // content gone it builds a new one from this row's data.
        Hud->DestroyContent();
        Frame();
        EXPECT_EQ(Badge(), c.Badge);
    }
}

TEST_F(ButtonShopTest, TheBadgeFollowsTheCoinsAndTheNewMarksWithoutATap)
{
    Sell({40, 41});
    SetCount(COINS, 0);
    EXPECT_EQ(Badge(), "! red");

    // From here on the same button is read again, as its content stays, so a changed badge proves
    // that the button reacted by itself.
    SetCount(COINS, PRICE);
    EXPECT_EQ(Badge(), "! green") << "the coin count is watched";

    MarkNew({41});
    EXPECT_EQ(Badge(), "1 red") << "the new marks are watched";

    // The last mark is gone while 10 coins are still held, so the badge falls back to the build
    // mark in green.
    Game::User->Settings->RemoveNewEntity(Game::Static->Entities->Get(41));
    EXPECT_EQ(Badge(), "! green");
}

TEST_F(ButtonShopTest, ASoftReloadStopsTheWatchesUntilItEnds)
{
    Sell({40});
    SetCount(COINS, 0);
    EXPECT_EQ(Badge(), "! red");

    Game::OnStartSoftLoad.Invoke();
    // The count becomes sufficient during the reload, and nothing changes it afterwards, so the
    // green badge below has to come from the recount at the reload's end.
    SetCount(COINS, PRICE);
    EXPECT_EQ(Badge(), "! red") << "nothing is counted while the player's data is replaced";

    Game::OnFinishSoftLoad.Invoke();
    EXPECT_EQ(Badge(), "! green") << "counted again once it is back";
}

// The shop button over the farm, whose map editor says when a build starts, is placed or is called off.
class ButtonShopOnFarmTest : public test::MapHudFixture {
protected:
    ButtonShopOnFarmTest()
    {
        test::CatalogueFixture::Load({{"bookmarks.json", R"({"1": {"id": 1, "sort_key": 1, "show2": 1, "client_bm": 1}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::Checks = std::make_shared<GameChecks>();
        // The shop is filled before the HUD is built because a later change to its list would go
        // unnoticed by the button. The price is in Money1, as coin prices are what makes an entity
        // count as a build.
        SellFor({BENCH}, Game::Static->Items->Money1()->Id);
        LoadFarmWithHud();
    }
    ~ButtonShopOnFarmTest() override { Game::Checks.reset(); }

    std::string Badge()
    {
        Seconds(0.5f);
        return BadgeOf(*Game::HUD->Content->shopButton->GetComponent<ButtonShop>());
    }
};

TEST_F(ButtonShopOnFarmTest, TheMapEditorsChangesRecountTheBadge)
{
    ASSERT_EQ(Badge(), "! red") << "the bench can be built, and not afforded";
    const UserShop::Section nothing;
    // The bench leaves the shop here, so the red mark that stays is an old result until something
    // asks for a recount.
    Game::User->Shop->Update(&nothing);
    EXPECT_EQ(Badge(), "! red") << "the shop's list alone is not watched";

    // The editor's update makes the button count again; it now finds nothing sold and the badge
    // fades out.
    Game::Map()->Editor->InvokeUpdate();
    EXPECT_EQ(Badge(), "");
}

} // namespace
