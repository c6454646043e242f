// The storage upgrade window over the player's silo: the needed items' rows
// and the upgrade button by what the player holds, the upgrade on one tap or
// on a confirmed second tap that buys the missing part first, the market
// panel's sale suggestion, and the help window.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/Screens/Storage/StorageUpgradeHelpWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"
#include "UI/Screens/Storage/StorageWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/Offers/UserOfferStorageUpgrade.h"
#include "User/Offers/UserOffers.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the storage upgrade window against a silo on the farm, the player's items and a small
// shop. A test places the silo at a level, sets the held counts and opens the window; rows, total
// price and button text follow from those three. Taps go straight to the button events, and their
// effect is read from the queued server actions and the silo's level.
class StorageUpgradeWindowTest : public test::MapFixture {
protected:
    // The id of the silo object on the map, not of its entity, which is 300 in the catalogue.
    static constexpr int SILO = 10;
    static constexpr int UPGRADE_TICKET = 60; // 7 crystals in the shop
    static constexpr int NAIL = 61;           // 3 crystals each in the shop
    static constexpr int SCREW = 62;          // not sold in the shop
    static constexpr int WHEAT = 70;          // goods of the silo, selling for 10 coins
    static constexpr int CORN = 71;           // goods of the silo, selling for 4 coins

    // Each level lists the cost of reaching it. A silo at level 1 needs one ticket and two nails,
    // at level 2 a screw and a ticket, at level 3 a hundred coins, and level 4 is the top with
    // nothing after it.
    StorageUpgradeWindowTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "ticket_silos"}, "61": {"id": 61, "#id": "nail", "desc_1": "nail_where"},
                "62": {"id": 62, "#id": "screw"},
                "70": {"id": 70, "#id": "wheat", "type": "silos", "entity": 1, "def_money1": 10},
                "71": {"id": 71, "#id": "corn", "type": "silos", "entity": 1, "def_money1": 4}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {"slots": 50},
                "2": {"slots": 80, "it_bld": [{"id": 60, "cnt": 1}, {"id": 61, "cnt": 2}]},
                "3": {"slots": 120, "it_bld": [{"id": 62, "cnt": 1}, {"id": 60, "cnt": 1}]},
                "4": {"slots": 150, "it_bld": [{"id": 1, "cnt": 100}]}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::User->Shop = std::make_shared<UserShop>();
        // Ticket and nail are sold one at a time, for 7 and 3 crystals. The screw is left out on
        // purpose of the cases where an upgrade cannot be completed by buying.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "820": {"id": 820, "item": 60, "cnt": 1, "it_in": [{"id": 2, "cnt": 7}]},
            "821": {"id": 821, "item": 61, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    // Writes the silo under the same object id each time, so calling it again sets the level back
    // after an upgrade.
    static void PlaceSilo(int level)
    {
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": 50, "l": )" + std::to_string(level)
            + "}}}");
        Farm().Update(&record);
    }
    // Sets the named counts and leaves the others as they were. Counts therefore carry over
    // between the rounds of a test, and a round that needs an item gone has to name it with 0 or
    // rely on an upgrade having used it.
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }
    static int Held(int id) { return Items().Get(id, 1); }
    // Reads 0 when the silo has no level, a value no catalogue level uses.
    static int SiloLevel() { return Farm()[SILO]->Level != nullptr ? Farm()[SILO]->Level->Id : 0; }
    // The flag tells the window that it opens because goods did not fit, which is one of the
    // conditions for its market panel. Three frames run before a test reads the window.
    StorageUpgradeWindow* Open(bool byNotEnough = false)
    {
        StorageUpgradeWindow* window = StorageUpgradeWindow::Of(
            *Windows, std::dynamic_pointer_cast<UserMapObjectStorage>(Farm()[SILO]), byNotEnough);
        Frames(3);
        return window;
    }
    // Null counts as hidden in both overloads, since some parts of the window may not exist at
    // all.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    static bool Shown(const engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }
    // Raises the click event directly, so a tap reaches the handler without screen positions or
    // touch input.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // Per row: the count text, then "buy <price>" or "held" by what the row shows.
    static std::vector<std::string> Rows(const StorageUpgradeWindow& window)
    {
        std::vector<std::string> rows;
        // Rows come in the order the window lists them, which the expected lists rely on: for
        // level 2 the screw comes before the ticket, as in the catalogue.
        for (const StorageUpgradeWindowItem* row : window.Items()) {
            std::string shown = row->count->GetText();
            if (Shown(row->btnUpgrade.Get())) {
                shown += " buy " + row->btnUpgrade->TextField()->GetText();
            }
            if (Shown(row->galka)) {
                shown += " held";
            }
            rows.push_back(shown);
        }
        return rows;
    }

    WindowsController* Windows = nullptr;
};

TEST_F(StorageUpgradeWindowTest, AFullSiloOffersItsUpgradeUntilTheTopLevelThenShowsItsStorage)
{
    const ItemCount wheat(WHEAT, 3);
    // Level 3 still has a level above it, so the lack of space leads to the upgrade window.
    PlaceSilo(3);
    InfoScreenExtensions::OpenNotEnoughSpaceInSilo(*Windows, &wheat);
    Frames(3);
    auto* upgrade = Windows->GetOpenWindow<StorageUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    // The log names the reason and the goods that did not fit as id and count, here "70:3" for
    // three wheat.
    const ServerLogsParams::Map expected{
        {"val", engine::json::Value(std::string("need_place_in_silos"))}, {"try_add", engine::json::Value(std::string("70:3"))}};
    EXPECT_EQ(upgrade->AdditionalLogParams(), expected);
    upgrade->Close();
    Frames(30);

    PlaceSilo(4);
    // At the top level the plain storage window takes over. With no item passed, the log keeps the
    // reason but leaves out the "try_add" entry.
    InfoScreenExtensions::OpenNotEnoughSpaceInSilo(*Windows, nullptr);
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<StorageUpgradeWindow>(), nullptr) << "the top level has nothing to upgrade";
    auto* storage = Windows->GetOpenWindow<StorageWindow>();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->AdditionalLogParams(),
        (ServerLogsParams::Map{{"val", engine::json::Value(std::string("need_place_in_silos"))}}));
    storage->Close();
    Frames(30);

    // The farm has a silo but no shed, so the call must open nothing and leave the list of windows
    // empty. This holds only because the storage window was closed and given its frames before.
    InfoScreenExtensions::OpenNotEnoughSpaceInShed(*Windows, &wheat);
    Frames(3);
    EXPECT_TRUE(Windows->OpenWindows().empty()) << "a farm without a shed has no shed to show";
}

TEST_F(StorageUpgradeWindowTest, RowsAndTheUpgradeButtonFollowWhatIsHeld)
{
    struct Case {
        const char* name;
        int level;
        std::map<int, int> held;
        // The crystals for everything missing: 0 when nothing has to be bought, -1 as soon as one
        // missing item is not sold.
        int totalPrice;
        std::vector<std::string> rows;
    };
    // With nothing held the price is 7 for the ticket plus 2 x 3 for the nails, 13. A missing
    // screw turns the total to -1 although the ticket beside it still shows its 7. Missing coins
    // leave the total at 0, so a zero total does not by itself mean that the upgrade can be paid.
    const std::vector<Case> cases = {
        {"all held", 1, {{UPGRADE_TICKET, 1}, {NAIL, 2}}, 0, {"1/1 held", "2/2 held"}},
        {"the ticket missing", 1, {{UPGRADE_TICKET, 0}, {NAIL, 2}}, 7, {"0/1 buy 7", "2/2 held"}},
        {"nothing held", 1, {{UPGRADE_TICKET, 0}, {NAIL, 0}}, 13, {"0/1 buy 7", "0/2 buy 6"}},
        // The screw has no shop entry: its row offers no purchase and shows no price.
        {"an item the shop does not sell", 2, {{UPGRADE_TICKET, 0}, {SCREW, 0}}, -1, {"0/1", "0/1 buy 7"}},
        {"coins are never bought in a row", 3, {{test::PlayerFixture::COINS, 40}}, 0, {"40/100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceSilo(c.level);
        Hold(c.held);
        StorageUpgradeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TotalPrice(), c.totalPrice);
        EXPECT_EQ(Rows(*window), c.rows);
        ButtonTextIcon& upgrade = *window->upgradeButton;
        // Only a positive total turns the button into a purchase with a crystal icon. For 0 and
        // for -1 alike it keeps the word for upgrading, as the next check shows.
        EXPECT_EQ(Shown(upgrade.Icon()), c.totalPrice > 0) << "the crystal icon shows only with a price";
        EXPECT_EQ(upgrade.TextField()->GetText().find("upgrade") != std::string::npos, c.totalPrice < 1)
            << upgrade.TextField()->GetText();
        window->Close();
        Frames(30);
    }
}

TEST_F(StorageUpgradeWindowTest, ARowTurnsToItsCheckMarkWhenTheItemArrives)
{
    PlaceSilo(1);
    // The nails are complete, so the ticket alone makes up the price of 7.
    Hold({{NAIL, 2}});
    StorageUpgradeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->TotalPrice(), 7);

    // Names only the ticket; the nails keep their count of 2. No frame runs before the checks, so
    // the rows, the total and the button must follow the item change at once.
    Hold({{UPGRADE_TICKET, 1}});
    EXPECT_EQ(Rows(*window), (std::vector<std::string>{"1/1 held", "2/2 held"}));
    EXPECT_EQ(window->TotalPrice(), 0);
    EXPECT_FALSE(Shown(window->upgradeButton->Icon()));
}

TEST_F(StorageUpgradeWindowTest, TheUpgradeBuysWhatIsMissingOnASecondTapOrStopsAtTheFirstFailure)
{
    struct Case {
        const char* name;
        int level;
        std::map<int, int> held;
        int taps;
        std::vector<std::string> commands;
        int levelAfter;
        bool closed;
    };
    // The second round does not name the ticket: it counts on the first round's upgrade having
    // used it up, so the order of the cases matters. One crystal short, 6 against a price of 7,
    // must buy nothing at all, yet the window still closes. The unsold screw ends the attempt on
    // the first tap, with no purchase to confirm.
    const std::vector<Case> cases = {
        {"all held: one tap", 1, {{UPGRADE_TICKET, 1}, {NAIL, 2}}, 1, {"objupgr"}, 2, true},
        {"one tap does not spend crystals", 1, {{NAIL, 2}, {test::PlayerFixture::CRYSTALS, 20}}, 1, {}, 1, false},
        {"the second tap buys, then upgrades", 1, {{NAIL, 2}, {test::PlayerFixture::CRYSTALS, 20}}, 2,
            {"itembuy", "objupgr"}, 2, true},
        {"crystals short: nothing bought", 1, {{NAIL, 2}, {test::PlayerFixture::CRYSTALS, 6}}, 2, {}, 1, true},
        {"an item not sold stops the upgrade", 2, {{UPGRADE_TICKET, 1}, {test::PlayerFixture::CRYSTALS, 20}}, 1, {},
            2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceSilo(c.level);
        Hold(c.held);
        // Drops the actions queued by earlier rounds and by the setup, so the commands read below
        // belong to this round.
        Queued.clear();
        StorageUpgradeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        // An upgrade closes the window and its object may be gone some frames later. The handle
        // then tests false, where the plain pointer would dangle.
        engine::Handle<StorageUpgradeWindow> handle(window);
        for (int tap = 0; tap < c.taps; ++tap) {
            Tap(*window->upgradeButton);
            Frames(2);
        }
        std::vector<std::string> commands;
        // Other actions may be queued along the way; only the purchase and the upgrade count here,
        // and their order is part of what is compared.
        for (const std::string& action : Actions()) {
            if (action == "itembuy" || action == "objupgr") {
                commands.push_back(action);
            }
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(SiloLevel(), c.levelAfter);
        // The handle is tested first, because a window that no longer exists cannot be asked
        // whether it was closed.
        const bool closed = !handle || handle->WasClose();
        EXPECT_EQ(closed, c.closed);
        if (!closed) {
            window->Close();
        }
        Frames(30);
        // A failed purchase or upgrade may have opened another screen, so whatever is left is
        // closed before the next round.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
}

TEST_F(StorageUpgradeWindowTest, SaleSuggestionIsHalfTheHeldCountWithAClampedPrice)
{
    Game::Static->Settings = std::make_shared<Settings>();
    struct Case {
        int held;
        int sellMoney;
        float minKoef;
        float maxKoef;
        int count;
        int price;
    };
    // Half the held count is rounded down but never below 1 and capped at 10: 1 gives 1, 9 gives
    // 4, 100 gives 10. The price is count x coins x the middle of both factors, so 4 x 10 x 1.0 =
    // 40. Where the upper factor lies below the lower one, the lower one decides: 4 x 10 x 1.5 =
    // 60 and 4 x 10 x 0.5 = 20.
    for (const Case& c : {Case{1, 10, 0.8f, 1.2f, 1, 10}, Case{9, 10, 0.8f, 1.2f, 4, 40}, Case{100, 10, 0.8f, 1.2f, 10, 100},
             Case{9, 10, 1.5f, 1.0f, 4, 60}, Case{9, 10, 0.5f, 0.0f, 4, 20}}) {
        SCOPED_TRACE(c.held);
        // The limits are set anew in each round because the suggestion reads them from the shared
        // settings and not from its arguments.
        Game::Static->Settings->MAX_SELL_COUNT = 10;
        Game::Static->Settings->ITEM_MIN_PRICE_KOEF = c.minKoef;
        Game::Static->Settings->ITEM_MAX_PRICE_KOEF = c.maxKoef;
        const StorageUpgradeWindow::SaleSuggestion sale = StorageUpgradeWindow::SuggestSale(c.held, c.sellMoney);
        EXPECT_EQ(sale.Count, c.count);
        EXPECT_EQ(sale.Price, c.price);
    }
}

TEST_F(StorageUpgradeWindowTest, TheMarketPanelSuggestsTheMostPlentifulGoodsOnlyWhenItCanBeUsed)
{
    Game::Static->Settings = std::make_shared<Settings>();
    Game::Static->Settings->NEED_PLACE_RSSHOP = true;
    Game::Static->Settings->ITEM_MIN_PRICE_KOEF = 0.8f;
    Game::Static->Settings->ITEM_MAX_PRICE_KOEF = 1.2f;
    Game::User->Market = std::make_shared<UserMarket>(*Game::User);
    // One slot is enough: whether it is free or taken then decides alone if the market has room.
    Game::User->Market->Slots.push_back(std::make_shared<UserMarketSlot>(1, *Game::User->Market));
    PlaceSilo(1);
    // There is more corn than wheat, although wheat sells for more, so a choice by price would be
    // told apart from a choice by count.
    Hold({{WHEAT, 9}, {CORN, 20}});
    struct Case {
        const char* name;
        bool byNotEnough;
        int marketLevel;
        bool slotBusy;
        bool shown;
    };
    // Each of the three hidden cases breaks a single condition of the shown one: the reason for
    // opening, the player's level or a free slot.
    for (const Case& c : {Case{"goods did not fit", true, 0, false, true}, Case{"opened by a tap", false, 0, false, false},
             Case{"below the market's level", true, 5, false, false}, Case{"every slot busy", true, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        Game::Static->Settings->LEVEL_NEED_MARKET = c.marketLevel;
        // A slot is busy when it holds an item count; an empty optional frees it again for the
        // next round.
        Game::User->Market->Slots.front()->ItemCount = c.slotBusy ? std::optional<ItemCount>(ItemCount(WHEAT, 1)) : std::nullopt;
        StorageUpgradeWindow* window = Open(c.byNotEnough);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->LeftPanelAvailable(), c.shown);
        // The panel may never have been created, so its handle is tested before its object is
        // asked for.
        EXPECT_EQ(window->_leftPanel && Shown(&window->_leftPanel->GetGameObject()), c.shown);
        if (c.shown) {
            ASSERT_TRUE(window->Sale().has_value());
            EXPECT_EQ(window->Sale()->Goods->Id, CORN) << "the most held goods";
            // Half of the 20 corn held is 10.
            EXPECT_EQ(window->Sale()->Count, 10);
            EXPECT_EQ(window->Sale()->Price, 40) << "ten corn at 4 coins, the middle of 0.8 and 1.2";
        }
        window->Close();
        Frames(30);
    }
}

TEST_F(StorageUpgradeWindowTest, TheHelpWindowListsTheGoodsAndTellsWhereTheFirstComesFrom)
{
    // The coins come first on purpose. They are skipped in the list, and the description must then
    // belong to the nail as the first item listed and not as the first item passed.
    StorageUpgradeHelpWindow* help = StorageUpgradeHelpWindow::Of(
        *Windows, {ItemCount(test::PlayerFixture::COINS, 100), ItemCount(NAIL, 2), ItemCount(UPGRADE_TICKET, 1)});
    Frames(3);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->itemContainer, nullptr);
    EXPECT_EQ(help->itemContainer->Children().size(), 2U) << "coins are not listed";
    EXPECT_EQ(help->desc->GetText(), Game::Static->Items->Get(NAIL)->GetDescWhereCanGet());
    ASSERT_NE(help->bubbleCanvasGroup.Get(), nullptr);
    // The bubble is still moving in after three frames and takes no taps; the sixty frames that
    // follow bring it to full opacity and open it to input.
    EXPECT_FALSE(help->bubbleCanvasGroup->Interactable()) << "the bubble takes taps once it is in place";
    Frames(60);
    EXPECT_TRUE(help->bubbleCanvasGroup->Interactable());
    EXPECT_FLOAT_EQ(help->bubbleCanvasGroup->Alpha(), 1.0f);
}

// A running storage-upgrade offer for one ticket, sold as bank position 5.
class TicketOffer : public UserOfferStorageUpgrade {
public:
    // Fills the offer's fields by hand in place of server data. The end lies an hour ahead so that
    // it counts as running, and the same bank item is stored both as the current one and in the
    // list.
    TicketOffer(std::shared_ptr<Item> ticket) : UserOfferStorageUpgrade(900)
    {
        Type = TYPE;
        TimeEnd = GameTime::Now() + 3600;
        NeedShow = true;
        BuyItem = std::move(ticket);
        BankItem = std::make_shared<UserBankItem>(5, "storage");
        BankItems.insert_or_assign(1, BankItem);
    }
};

TEST_F(StorageUpgradeWindowTest, TheOfferPanelShowsOnlyForThisStoragesTicketWhileSomethingIsMissing)
{
    struct Case {
        const char* name;
        const char* ticket;
        int ticketsHeld;
        bool shown;
    };
    // The panel needs two things at once, an offer for this storage's ticket and something still
    // missing. Each hidden case takes away one of them.
    for (const Case& c : {Case{"this storage's ticket missing", "ticket_silos", 0, true},
             Case{"another storage's ticket", "ticket_shed", 0, false},
             Case{"nothing missing", "ticket_silos", 1, false}}) {
        SCOPED_TRACE(c.name);
        // Works on a copy of the catalogue's item. Changing the model id on the shared one would
        // alter the ticket for the whole catalogue and for the rounds that follow.
        auto ticket = std::make_shared<Item>(*Game::Static->Items->Get(UPGRADE_TICKET));
        ticket->ModelId = c.ticket;
        // A new list of offers each round keeps the previous round's ticket offer from being
        // found.
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(std::make_shared<TicketOffer>(ticket));
        PlaceSilo(1);
        // The nails are always complete, so the ticket count alone decides whether something is
        // missing.
        Hold({{UPGRADE_TICKET, c.ticketsHeld}, {NAIL, 2}});
        StorageUpgradeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        // The panel is given forty frames to appear, more than the three that opening the window
        // runs.
        Frames(40);
        EXPECT_EQ(window->NeedShowOffer(), c.shown);
        EXPECT_EQ(window->_rightPanel && Shown(&window->_rightPanel->GetGameObject()), c.shown);
        // Log parameters exist in each case; what depends on the offer is just the "pos" entry,
        // which must be absent when no offer is on show.
        const std::optional<ServerLogsParams> logged = window->LogParams();
        ASSERT_TRUE(logged.has_value());
        EXPECT_EQ(logged->Params.contains("pos"), c.shown) << "the log names the offer's position while it shows";
        window->Close();
        Frames(30);
    }
}

} // namespace
