// The super offer windows and their rows: who opened the window in its name,
// how each row shows its variant (sold out, advert, item price, free, missing),
// number formats, a real-money purchase that holds the window and its other
// rows until the store answers, and the row of the player's money box.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ItemsIconFactory.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyItem.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyMoneyBoxItem.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyWindow.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney1Window.h"
#include "User/Offers/UserOffers.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Puts a scripted store, a fresh offer list and a recorder of outgoing operations under the super
// offer windows, then checks what their rows show and do. A test adds an offer, opens the window
// on it, and reads the rows' labels, counts and locks or pushes clicks into their buttons.
// Balances are set with Hold and read back with Held, so a purchase shows as a change in what the
// player has. A store purchase stays open until the test calls Reply, which lets a test look at
// the window while it waits.
class BuySuperWindowsTest : public test::ResourcesAlertFixture {
protected:
    BuySuperWindowsTest()
    {
        // The catalogue holds the single position 501, which is the "pos" that the store variant
        // and the money boxes below refer to.
        Store = test::InstallScriptedStore(R"({"501": {"id": 501, "val": 1, "soc_val": 0.99}})");
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        // Records the "act" of each operation as it is added, with an empty string for one that
        // has none, so SentCount can count commands by name.
        _logs = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Sent.push_back(operation->RequestObject()->Write().value("act", ""));
        });
    }
    // The subscription's callback captures this and writes to Sent, so it is disposed here, before
    // the members are destroyed.
    ~BuySuperWindowsTest() override { _logs.Dispose(); }

    // Positions 1 free coins, 2 a crystal price, 3 an advert, 4 the store with a
    // bonus, 5 hay, 6 sold out with a bonus; 7 and 8 absent.
    std::shared_ptr<UserOfferSuperMoney1> GiveOffer()
    {
        // The keys are positions, and the window deals them out in order: 1 to 3 are the daily
        // rows, 4 the weekly, 5 the monthly, 6 to 8 the shop rows. So _dailyItems[1] shows
        // position 2 and _shopItems[0] shows position 6. Changing a key here moves its variant to
        // another row in every test that uses this offer.
        auto record = nlohmann::ordered_json::parse(R"({"type": "sm1", "data": {
            "1": [{"item": {"id": 1, "cnt": 500}, "time": 0}],
            "2": [{"price": {"id": 2, "cnt": 3}, "item": {"id": 1, "cnt": 12500}}],
            "3": [{"ad_point": 30, "item": {"id": 1, "cnt": 800}}],
            "4": [{"pos": 501, "items": [{"id": 1, "cnt": 9000}, {"id": 2, "cnt": 5}], "bonus": "20%"}],
            "5": [{"price": {"id": 2, "cnt": 1}, "items": [{"id": 51, "cnt": 12500}]}],
            "6": [{"price": {"id": 2, "cnt": 1}, "item": {"id": 1, "cnt": 10}, "buy_limit": 0, "bonus": "10%"}]}})");
        // The end time is taken from the game clock at run time, because a fixed number in the
        // literal would sooner or later lie in the past.
        record["tm"] = GameTime::Now() + 3600;
        record["data"]["1"][0]["time"] = GameTime::Now() + 600;
        // CreateOffer returns the general offer type, and the cast gives the class that the
        // window's Of takes; it would yield null if "sm1" stopped producing that class.
        auto offer = std::dynamic_pointer_cast<UserOfferSuperMoney1>(UserOffers::CreateOffer(40, record));
        Game::User->Offers->All.push_back(offer);
        return offer;
    }
    // Adds a new offer on each call, so a test that opens twice has two in the list. The result
    // arrives through a callback that writes to a local, and it is read after two frames; it is
    // still null if no window has come by then, which is why callers assert on it.
    BuySuperMoney1Window* Open(bool byUser)
    {
        BuySuperMoney1Window* opened = nullptr;
        BuySuperMoney1Window::Of(GiveOffer(), byUser, std::nullopt).Done([&opened](BuySuperMoney1Window* window) { opened = window; });
        Frames(2);
        return opened;
    }
    static std::string Label(const BuySuperEnergyItem& row) { return row.Button()->Text()->GetText(); }
    // Looks for the text node inside the row's count view first, then falls back to the row's own
    // _itemCount, and gives an empty string when neither is there.
    static std::string Count(const BuySuperEnergyItem& row)
    {
        const engine::GameObject* node = row.GetGameObject().Find("itemCount/count");
        const auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : (row._itemCount ? row._itemCount->GetText() : "");
    }
    static bool BonusShown(const BuySuperEnergyItem& row) { return row._bonusContainer->ActiveSelf(); }
    // Pushes the click straight into the button's stream, so no pointer position or hit test takes
    // part.
    static void Click(const BuySuperEnergyItem& row) { row.Button()->onClick().OnNext(engine::Unit{}); }
    // Matches the whole command name, not a part of it.
    int SentCount(const std::string& command) const { return static_cast<int>(std::count(Sent.begin(), Sent.end(), command)); }

    std::shared_ptr<test::ScriptedStore> Store;
    std::vector<std::string> Sent;

private:
    engine::Disposable _logs;
};

TEST_F(BuySuperWindowsTest, TheWindowsNameTellsWhoOpenedIt)
{
    BuySuperMoney1Window* byPlayer = Open(true);
    ASSERT_NE(byPlayer, nullptr);
    EXPECT_EQ(byPlayer->ClassName(), "BuySuperMoney1Window_user");
    byPlayer->Close();
    // Gives the first window time to finish closing before the second one opens under its other
    // name.
    Frames(30);
    BuySuperMoney1Window* bySystem = Open(false);
    ASSERT_NE(bySystem, nullptr);
    EXPECT_EQ(bySystem->ClassName(), "BuySuperMoney1Window_system");
}

TEST_F(BuySuperWindowsTest, EachRowShowsItsVariantsPaymentAndAMissingPositionIsEmptyAndLocked)
{
    BuySuperMoney1Window* window = Open(true);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->_dailyItems.size(), 3u);
    // Three daily, one weekly, one monthly and three shop rows make eight, while the offer fills
    // six, so the last two shop rows have no data.
    ASSERT_EQ(window->_shopItems.size(), 3u);
    const BuySuperEnergyItem& price = *window->_dailyItems[1];
    // The label is the price of position 2, three crystals, while the count beside it is the
    // goods, 12500 coins.
    EXPECT_EQ(Label(price), "3");
    EXPECT_EQ(Count(price), "12,500") << "money reads with thousands separators";
    EXPECT_EQ(Count(*window->_monthlyItem), "12500") << "other items read plainly";
    EXPECT_TRUE(BonusShown(*window->_weeklyItem));

    // Position 6 has a buy_limit of 0, which makes it sold out although it carries both a price
    // and a "10%" bonus.
    const BuySuperEnergyItem& soldOut = *window->_shopItems[0];
    EXPECT_FALSE(BonusShown(soldOut)) << "a sold-out variant shows no bonus";
    EXPECT_EQ(Label(soldOut), Utils::Localize("sold_label"));
    // Locked and touchable are separate states: this row refuses the purchase but still receives
    // the tap.
    EXPECT_TRUE(soldOut.Button()->Locked);
    EXPECT_TRUE(soldOut.Button()->Touchable()) << "a tap still answers with the hint";

    const BuySuperEnergyItem& missing = *window->_shopItems[1];
    EXPECT_EQ(missing.PositionData(), nullptr);
    EXPECT_TRUE(missing.Button()->Locked);

    const int crystals = 10;
    // Starting from no coins and ten crystals makes the result exact: after the second tap 10 - 3
    // = 7 crystals and 0 + 12500 coins.
    Hold({{COINS, 0}, {CRYSTALS, crystals}});
    Click(price);
    EXPECT_EQ(Held(CRYSTALS), crystals) << "one tap only asks for the second";
    Click(price);
    EXPECT_EQ(Held(CRYSTALS), crystals - 3);
    EXPECT_EQ(Held(COINS), 12500);
    EXPECT_TRUE(window->WasBuyClick());
}

TEST_F(BuySuperWindowsTest, AnAdvertRowUnlocksWhenItsAdvertLoadsAndReportsItSeenOnce)
{
    BuySuperMoney1Window* window = Open(true);
    ASSERT_NE(window, nullptr);
    const BuySuperEnergyItem& advert = *window->_dailyItems[2];
    EXPECT_TRUE(advert.Button()->Locked) << "no advert is loaded";
    EXPECT_EQ(SentCount("ad_win_seen"), 0);
    // The point made ready has to be the one that position 3 names in its ad_point, or the row
    // would stay locked.
    ReadyPoint(AD_POINT);
    // The same event is raised three times because the row may refresh on each one, yet the report
    // must go out once.
    for (int event = 0; event < 3; ++event) {
        EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate());
    }
    EXPECT_FALSE(advert.Button()->Locked);
    // The frames run before the count is read, so a repeated report sent a little later would be
    // counted too.
    Frames(2);
    EXPECT_EQ(SentCount("ad_win_seen"), 1);
}

TEST_F(BuySuperWindowsTest, AStorePurchaseHoldsTheWindowAndItsOtherRowsUntilTheStoreAnswers)
{
    BuySuperMoney1Window* window = Open(true);
    ASSERT_NE(window, nullptr);
    Hold({{COINS, 0}});
    Click(*window->_weeklyItem);
    ASSERT_EQ(Store->Purchases.size(), 1u);
    // The referer joins the offer's type and the store position, "sm1" and 501; the money box
    // below gives "pb2_501" in the same way.
    EXPECT_EQ(Store->Purchases[0].Referer, "sm1_501");
    // Position 1 is free and would add its 500 coins at once, so a balance still at 0 shows that
    // the click was held back.
    Click(*window->_dailyItems[0]);
    EXPECT_EQ(Held(COINS), 0) << "a second position waits for the first";
    window->Back();
    Frames(2);
    EXPECT_FALSE(window->WasClose()) << "the back key waits as well";

    // A cancelled purchase lets the window close again but does not count as a buy click, unlike
    // the crystal purchase in the earlier test.
    Store->Reply(test::ScriptedStore::Answer::Cancel);
    EXPECT_TRUE(window->CanClose.Value());
    EXPECT_FALSE(window->WasBuyClick());
    // The same click that did nothing during the purchase now pays out, so the row was held and
    // not used up.
    Click(*window->_dailyItems[0]);
    EXPECT_EQ(Held(COINS), 500) << "the free position goes once the store has answered";
}

TEST_F(BuySuperWindowsTest, TheMoneyBoxRowFollowsItsBoxFillingUpAndHoldsItsCountWhileBought)
{
    auto record = nlohmann::ordered_json::parse(R"({"type": "pb2", "s": true, "win_type": 1, "item": 50, "pos": 501,
        "th": {"cnt": 1000}, "sale": "50", "sale_key": "box_sale"})");
    // The box joins the player's offers before the window opens, and the window finds it there by
    // itself; Open passes only the sm1 offer.
    record["tm"] = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(UserOffers::CreateOffer(41, record));
    // The box holds 500 of its 1000, so the row is in its filling state: the first title, a button
    // that leads elsewhere, no sale and the "st_2" animation.
    Hold({{AXE, 500}});
    BuySuperMoney1Window* window = Open(true);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->EnergyBox, nullptr);
    const BuySuperEnergyMoneyBoxItem& row = *window->_moneyBoxItem;
    ASSERT_TRUE(row.GetGameObject().ActiveSelf());
    EXPECT_EQ(row._titleText->GetText(), Utils::Localize("sm1_moneybox_title_1"));
    EXPECT_EQ(row._buyButton->Text(), Utils::Localize("open_go"));
    EXPECT_FALSE(row._bonusContainer->ActiveSelf());
    EXPECT_EQ(row.ShownAnim(), "st_2");

    // Reaching the threshold, 1000 of 1000, must change the open row in place, since the window is
    // not opened again.
    Hold({{AXE, 1000}});
    EXPECT_EQ(row._titleText->GetText(), Utils::Localize("sm1_moneybox_title_2"));
    EXPECT_TRUE(row._bonusContainer->ActiveSelf()) << "a full box shows its sale";
    EXPECT_NE(row._buyButton->Text(), Utils::Localize("open_go")) << "a full box is bought in place";
    EXPECT_EQ(row.ShownAnim(), "st_4");
    EXPECT_EQ(row._itemCount->count->GetText(), "1,000");

    row._buyButton->onClick().OnNext(engine::Unit{});
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "pb2_501");
    EXPECT_FALSE(window->CanClose.Value());
    // The balance drops while the purchase is pending, as it might when the box is emptied, and
    // the row must not show 300 before the answer is in.
    Hold({{AXE, 300}});
    EXPECT_EQ(row._itemCount->count->GetText(), "1,000") << "the count waits for the store";
    Store->Reply(test::ScriptedStore::Answer::Cancel);
    EXPECT_TRUE(window->CanClose.Value());
}

// A box still filling names what it fills up to, so that its 0 and its open
// button do not read as an empty purchase.
TEST_F(BuySuperWindowsTest, TheMoneyBoxRowsTitleNamesTheBoxsCapacityWhileItFills)
{
    FakeLocalizationServices services;
    // The @1 mark is where the capacity goes, with the same thousands separators as a count: 12500
    // becomes "12,500".
    const GameLocalization::Texts texts{{"sm1_moneybox_title_1", "Coin box: fills up to @1 coins"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    // The texts are loaded before the window opens, so the row builds its title from them.
    Game::Localization->Load(&texts);
    auto record = nlohmann::ordered_json::parse(R"({"type": "pb2", "s": true, "win_type": 1, "item": 50, "pos": 501,
        "th": {"cnt": 12500}})");
    record["tm"] = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(UserOffers::CreateOffer(41, record));
    BuySuperMoney1Window* window = Open(true);
    ASSERT_NE(window, nullptr);
    const BuySuperEnergyMoneyBoxItem& row = *window->_moneyBoxItem;
    EXPECT_EQ(row._titleText->GetText(), "Coin box: fills up to 12,500 coins");
    // The count is what the player holds, which is nothing here, and not the capacity in the
    // title.
    EXPECT_EQ(row._itemCount->count->GetText(), "0");
}

// The story energy box is shown by the energy it holds, as the energy rows are,
// not by the energy refill item, whose stand-in reads as letters.
TEST_F(BuySuperWindowsTest, TheEnergyBoxRowShowsTheStoryEnergyItHolds)
{
    // Replaces the item table with a small one in which the refill item (60), the story energy
    // (61) and the box's own item (62) are all different, so a picture taken from the wrong one
    // can be told apart.
    Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
        "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "60": {"id": 60, "#id": "Energy"},
        "61": {"id": 61, "#id": "island_add_energy", "type": "island_add_energy"}, "62": {"id": 62, "#id": "moneybox_energy"}}})"}}));
    auto offerRecord = nlohmann::ordered_json::parse(R"({"type": "se", "data": {"1": [{"item": {"id": 60, "cnt": 5}}]}})");
    offerRecord["tm"] = GameTime::Now() + 3600;
    auto offer = std::dynamic_pointer_cast<UserOfferSuperEnergy>(UserOffers::CreateOffer(42, offerRecord));
    ASSERT_NE(offer, nullptr);
    Game::User->Offers->All.push_back(offer);
    // The win_type is 2 here and 1 for the coin boxes above; this box is the one the energy window
    // takes up.
    auto boxRecord = nlohmann::ordered_json::parse(R"({"type": "pb2", "s": true, "win_type": 2, "item": 62, "pos": 501,
        "th": {"cnt": 200}})");
    boxRecord["tm"] = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(UserOffers::CreateOffer(43, boxRecord));
    BuySuperEnergyWindow* window = nullptr;
    BuySuperEnergyWindow::Of(offer, true, std::nullopt).Done([&window](BuySuperEnergyWindow* opened) { window = opened; });
    Frames(2);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->EnergyBox, nullptr);
    const BuySuperEnergyMoneyBoxItem& row = *window->_moneyBoxItem;
    ASSERT_TRUE(row.GetGameObject().ActiveSelf());

    const std::string energy = ItemsIconFactory::StandInFor(*Game::Static->Items->Get(Item::ISLAND_ENERGY)).PicturePath;
    const auto* box = row._moneyboxIcon->GetComponent<engine::Image>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->GetSprite());
    EXPECT_EQ(box->GetSprite()->PicturePath, energy);
    // The box picture and the small icon beside the count are set separately, so both are checked.
    ASSERT_TRUE(row._itemCount->icon->GetSprite());
    EXPECT_EQ(row._itemCount->icon->GetSprite()->PicturePath, energy);
}

} // namespace
