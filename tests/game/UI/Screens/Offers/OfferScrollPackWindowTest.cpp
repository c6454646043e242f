// The scroll pack window: a panel and an indicator per pack still on sale,
// the count, sale and colour of each panel, the reward layouts of both panel
// kinds, the four buy roads and the window closing after each and at the end.

#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/Screens/Offers/ItemWheel.h"
#include "UI/Screens/Offers/Items3Group.h"
#include "UI/Screens/Offers/OfferScrollPackWindow.h"
#include "UI/Screens/Offers/OfferScrollPackWindowPanel.h"
#include "UI/Screens/Offers/OfferScrollStartPackWindowPanel.h"
#include "User/Offers/UserOfferScrollBase.h"
#include "User/Offers/UserOffers.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds scroll pack offers from short JSON lists, opens their window and checks what the panels
// show and what each way of buying does. Open turns the list into an offer, adds it to the user's
// offers and returns the window, whose panels follow the order of the positions still on sale.
// Click feeds a panel's buy button, and the outcome is read from the scripted store, the scripted
// adverts and the held items. The fixture keeps only the latest offer in Offer, while earlier ones
// stay in the user's list.
constexpr int PACK_ID = 1401;
// The closing test sets the clock to START + 3600, which is the offer's end only as long as the
// window was opened with the clock at START.
constexpr std::int64_t START = 1'700'000'000;

// Adds to the base fixture a scripted store and a fresh list of offers, both in place before a
// test opens a window. The money positions in the tests name product 501 as their pos, so the
// store's catalogue has to hold that id.
class OfferScrollPackWindowTest : public test::ResourcesAlertFixture {
protected:
    OfferScrollPackWindowTest()
    {
        Store = test::InstallScriptedStore(R"({"501": {"id": 501, "val": 1, "soc_val": 0.99}})");
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
    }
    // One test installs its own device clock; without the reset that clock would stay in the
    // static GameTime for the tests that follow.
    ~OfferScrollPackWindowTest() override { GameTime::Reset(); }

    // The pack's positions "1", "2", ... from `positions`, each a one-variant list, ending in an hour.
    OfferScrollPackWindow* Open(const std::string& positions, const char* type = "pack")
    {
        // ordered_json keeps keys in the order they were added, so positions stay in list order
        // even past nine, where sorted text keys would put "10" before "2".
        auto data = nlohmann::ordered_json::object();
        int key = 1;
        for (const auto& variant : nlohmann::ordered_json::parse(positions)) {
            data[std::to_string(key++)] = nlohmann::ordered_json::array({variant});
        }
        // The end counts from the current game time and not from START, so a second window opened
        // later in a test also gets a full hour.
        auto record = nlohmann::ordered_json{{"type", type}, {"tm", GameTime::Now() + 3600}, {"data", data}};
        // The cast gives null if CreateOffer builds some other kind of offer, so the type passed
        // in has to be one that makes a UserOfferScrollBase, as "pack" and "st_pack" do.
        Offer = std::dynamic_pointer_cast<UserOfferScrollBase>(UserOffers::CreateOffer(PACK_ID, record));
        Game::User->Offers->All.push_back(Offer);
        auto* window = OfferScrollPackWindow::Of(*Game::Windows(), Offer);
        Frames(2);
        return window;
    }
    // The index counts panels shown, not positions in the JSON: with the second of three positions
    // sold out, index 1 is the third position. A missing panel throws from at() and does not read
    // past the end.
    static OfferScrollPackWindowPanel& Panel(OfferScrollPackWindow& window, std::size_t index)
    {
        return *window._panels.at(index);
    }
    // Sends the click straight into the button's stream with no pointer involved, so ignoring a
    // further tap is left to whatever listens to that stream.
    static void Click(OfferScrollPackWindowPanel& panel) { panel._buyButton->onClick().OnNext(engine::Unit{}); }
    static std::string Text(const engine::Handle<engine::Text>& text) { return text->GetText(); }
    // The reward views the panel shows, in field order.
    static std::string Layout(const OfferScrollPackWindowPanel& panel)
    {
        std::string shown;
        // A view the panel does not have counts as hidden. Only the view's own active flag is
        // read, so a hidden parent would not change the result.
        auto add = [&shown](const engine::Component* view, const char* name) {
            if (view != nullptr && view->GetGameObject().ActiveSelf()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        };
        add(panel._itemWheel1.Get(), "wheel1");
        // Only starter panels have these two views. They are added between wheel1 and bigRight,
        // and the expected strings depend on that order.
        if (const auto* starter = dynamic_cast<const OfferScrollStartPackWindowPanel*>(&panel)) {
            add(starter->_itemWheelBigTicket.Get(), "bigTicket");
            add(starter->_itemWheelBigRegular.Get(), "bigRegular");
        }
        add(panel._itemWheelBigRight.Get(), "bigRight");
        add(panel._itemGroups.Get(), "group");
        add(panel._itemWheel2.Get(), "wheel2");
        add(panel._itemWheel3.Get(), "wheel3");
        return shown;
    }
    // Variants of `count` rewards each, from 1 to `upTo` rewards.
    static std::string PacksOfRewards(int upTo)
    {
        auto positions = nlohmann::ordered_json::array();
        for (int count = 1; count <= upTo; ++count) {
            // The first reward goes into item and the rest into items: a count of 3 gives 10
            // coins, then hay 1 and hay 2. With a count of 1 the items key is absent altogether.
            auto variant = nlohmann::ordered_json{{"type", "free"}, {"item", {{"id", COINS}, {"cnt", 10}}}};
            for (int more = 1; more < count; ++more) {
                // The first access creates items as null, and push_back turns a null value into an
                // array.
                variant["items"].push_back({{"id", HAY}, {"cnt", more}});
            }
            positions.push_back(variant);
        }
        return positions.dump();
    }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<UserOfferScrollBase> Offer;
};

TEST_F(OfferScrollPackWindowTest, OnlyPacksOnSaleGetAPanelAndAnIndicatorWithTheirCountAndSale)
{
    auto* window = Open(R"([
        {"type": "free", "item": {"id": 1, "cnt": 300}, "buy_limit": 1, "max_limit": 1},
        {"type": "free", "item": {"id": 1, "cnt": 300}, "buy_limit": 0},
        {"type": "money", "pos": 501, "item": {"id": 2, "cnt": 60}, "buy_limit": 2, "max_limit": 5,
         "bonus": "20", "bonus_key": "offer_scroll_bonus"}])");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->_panels.size(), 2u) << "the sold-out second pack is left out";
    ASSERT_EQ(window->_toggles.size(), 2u);
    EXPECT_TRUE(window->_toggles[0]->IsOn());
    EXPECT_FALSE(window->_toggles[1]->IsOn());

    OfferScrollPackWindowPanel& single = Panel(*window, 0);
    // The first position has both limits at 1 and leaves the text empty; the last one has 2 of 5
    // left and so shows "2/5".
    EXPECT_EQ(Text(single._buyCountText), "") << "one purchase in all shows no count";
    EXPECT_FALSE(single._saleContainer->ActiveSelf());
    OfferScrollPackWindowPanel& counted = Panel(*window, 1);
    EXPECT_EQ(Text(counted._buyCountText), Utils::Localize("left_count", {"2/5"}));
    EXPECT_TRUE(counted._saleContainer->ActiveSelf());
    EXPECT_EQ(Text(counted._saleTitle), "20");
    EXPECT_EQ(Text(counted._saleDesc), Utils::Localize("offer_scroll_bonus"));
    EXPECT_EQ(Text(counted._time), Offer->TimeLeftString());
}

TEST_F(OfferScrollPackWindowTest, RewardsTakeTheLayoutOfTheirCount)
{
    // Entry i belongs to a pack of i + 1 rewards. Up to three rewards each get a view of their
    // own; from four on a group holds what follows the first, so four and five look alike.
    const std::vector<std::string> ordinary = {"wheel1", "wheel1 bigRight", "wheel1 wheel2 wheel3", "wheel1 group",
        "wheel1 group"};
    auto* window = Open(PacksOfRewards(5));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->_panels.size(), ordinary.size());
    for (std::size_t index = 0; index < ordinary.size(); ++index) {
        EXPECT_EQ(Layout(Panel(*window, index)), ordinary[index]) << index + 1 << " rewards";
    }
    // Gives the first window time to go before the starter window opens.
    window->Close();
    Frames(30);

    // A starter pack of one reward has no layout of its own and borrows the ordinary one.
    const std::vector<std::string> starter = {"wheel1", "wheel1 bigRight", "bigRegular wheel2 wheel3", "wheel1 group"};
    // The same rewards under the starter type differ from the ordinary layout only at three, where
    // bigRegular takes the place of wheel1.
    auto* starterWindow = Open(PacksOfRewards(4), "st_pack");
    ASSERT_NE(starterWindow, nullptr);
    ASSERT_EQ(starterWindow->_panels.size(), starter.size());
    for (std::size_t index = 0; index < starter.size(); ++index) {
        EXPECT_EQ(Layout(Panel(*starterWindow, index)), starter[index]) << index + 1 << " starter rewards";
    }
}

TEST_F(OfferScrollPackWindowTest, EachTableTakesItsFirstEntryForAnUnknownColourAndOnlyAWholeBarColourJoinsTheTopBar)
{
    // The three colours cover the three cases: "nosuch" is in none of the tables, "violet" is in
    // the half bar table but has no whole bar, and "blue" has a whole bar.
    auto* window = Open(R"([{"type": "free", "item": {"id": 1, "cnt": 1}, "color": "nosuch"},
        {"type": "free", "item": {"id": 1, "cnt": 1}, "color": "violet"},
        {"type": "free", "item": {"id": 1, "cnt": 1}, "color": "blue"}])");
    ASSERT_NE(window, nullptr);
    // Reads through the optional sprite without a check, so it may be called only for an image
    // that has one.
    auto path = [](const engine::Handle<engine::Image>& image) { return image->GetSprite()->PicturePath; };
    auto shown = [](const engine::Handle<engine::Image>& image) { return image->GetGameObject().ActiveSelf(); };
    OfferScrollPackWindowPanel& unknown = Panel(*window, 0);
    EXPECT_FALSE(shown(unknown._topBar));
    EXPECT_TRUE(shown(unknown._topBarLeft));
    // The fallback is the front entry of each table by itself, so reordering a table's entries
    // changes what an unknown colour looks like.
    EXPECT_EQ(path(unknown._topBarLeft), unknown._topBarHalfDictionary.Entries.front().second.PicturePath);
    EXPECT_EQ(path(unknown._leftColumn), unknown._columnDictionary.Entries.front().second.PicturePath);
    EXPECT_EQ(path(unknown._bottomBarRight), unknown._bottomBarDictionary.Entries.front().second.PicturePath);
    EXPECT_EQ(unknown._backgroundPlane->GetColor(), unknown._backgroundColorDictionary.Entries.front().second);

    OfferScrollPackWindowPanel& halfOnly = Panel(*window, 1);
    EXPECT_FALSE(shown(halfOnly._topBar));
    EXPECT_TRUE(shown(halfOnly._topBarRight));
    EXPECT_EQ(path(halfOnly._topBarRight), halfOnly._topBarHalfDictionary.Find("violet")->PicturePath);
    // Violet must not be the front entry, or a failed lookup that fell back would look the same as
    // a real match.
    EXPECT_NE(path(halfOnly._topBarRight), halfOnly._topBarHalfDictionary.Entries.front().second.PicturePath);

    OfferScrollPackWindowPanel& whole = Panel(*window, 2);
    EXPECT_TRUE(shown(whole._topBar));
    EXPECT_FALSE(shown(whole._topBarLeft));
    EXPECT_EQ(path(whole._topBar), whole._topBarDictionary.Find("blue")->PicturePath);
}

TEST_F(OfferScrollPackWindowTest, AStorePurchaseIgnoresFurtherTapsAndACancelRestoresTheWindow)
{
    auto* window = Open(R"([{"type": "money", "pos": 501, "item": {"id": 2, "cnt": 60}, "buy_limit": 1}])");
    ASSERT_NE(window, nullptr);
    OfferScrollPackWindowPanel& panel = Panel(*window, 0);
    Click(panel);
    ASSERT_EQ(Store->Purchases.size(), 1u);
    // The referer ends in the position's pos, here 501.
    EXPECT_EQ(Store->Purchases[0].Referer, "scroll_pack_501");
    Click(panel);
    EXPECT_EQ(Store->Purchases.size(), 1u) << "a second tap while the store works does nothing";
    // While the purchase is pending the window may not be closed; the store's reply lifts this.
    EXPECT_FALSE(window->CanClose.Value());

    Store->Reply(test::ScriptedStore::Answer::Cancel);
    Frames(2);
    EXPECT_TRUE(window->CanClose.Value());
    EXPECT_FALSE(window->WasClose());
    EXPECT_FALSE(window->WasBuyClick());
    // After the cancel the same button has to start a new purchase, which makes two in all, so the
    // guard against further taps must not outlive the reply.
    Click(panel);
    ASSERT_EQ(Store->Purchases.size(), 2u);
    Store->Reply(test::ScriptedStore::Answer::Success);
    // Both flags are read with no frame in between, so the success itself marks the purchase and
    // closes the window.
    EXPECT_TRUE(window->WasBuyClick());
    EXPECT_TRUE(window->WasClose());
}

TEST_F(OfferScrollPackWindowTest, APricedPackNeedsTwoTapsAndAFreePackOneAndEitherClosesTheWindow)
{
    // The balance covers the price: 10 crystals less 5 leave 5 after the second tap, and the 25
    // coins come from the reward alone because the coins start at 0.
    Hold({{COINS, 0}, {CRYSTALS, 10}});
    auto* window = Open(R"([{"type": "items", "price": {"id": 2, "cnt": 5}, "item": {"id": 1, "cnt": 25}, "buy_limit": 3}])");
    ASSERT_NE(window, nullptr);
    Click(Panel(*window, 0));
    EXPECT_EQ(Held(CRYSTALS), 10) << "one tap only arms the button";
    Click(Panel(*window, 0));
    EXPECT_EQ(Held(CRYSTALS), 5);
    EXPECT_EQ(Held(COINS), 25);
    EXPECT_TRUE(window->WasClose());
    EXPECT_TRUE(window->WasBuyClick());
    Frames(30);

    auto* free = Open(R"([{"type": "free", "item": {"id": 1, "cnt": 300}, "buy_limit": 1}])");
    ASSERT_NE(free, nullptr);
    Click(Panel(*free, 0));
    // The 25 coins of the first pack are still held, so the 300 free ones bring the total to 325.
    EXPECT_EQ(Held(COINS), 325);
    EXPECT_TRUE(free->WasClose());
}

TEST_F(OfferScrollPackWindowTest, AnAdvertNotWatchedClosesTheWindowWithoutAReward)
{
    Hold({{COINS, 0}});
    auto* window = Open(R"([{"type": "advert", "ad_point": 30, "item": {"id": 1, "cnt": 10}, "buy_limit": 1}])");
    ASSERT_NE(window, nullptr);
    Click(Panel(*window, 0));
    // The ad_point of 30 in the JSON has to equal the fixture's AD_POINT, which shows that the
    // position's own point reaches the advert service.
    ASSERT_EQ(Adverts().Shown, (std::vector<int>{AD_POINT}));
    Click(Panel(*window, 0));
    EXPECT_EQ(Adverts().Shown.size(), 1u) << "one advert at a time";
    // The rejected promise is the advert ending unwatched. The window still closes, but
    // WasBuyClick stays false, which tells this close from one after a purchase.
    Adverts().Answer.Reject(std::make_exception_ptr(std::runtime_error("closed early")));
    EXPECT_TRUE(window->WasClose());
    EXPECT_FALSE(window->WasBuyClick());
    EXPECT_EQ(Held(COINS), 0);
}

TEST_F(OfferScrollPackWindowTest, TheWindowClosesWhenTheOfferEnds)
{
    auto* window = Open(R"([{"type": "free", "item": {"id": 1, "cnt": 1}}])");
    ASSERT_NE(window, nullptr);
    Frames(30);
    EXPECT_FALSE(window->WasClose());
    GameTime::SetDeviceClock([] { return START + 3600; });
    GameTime::SetDirty();
    // The window is expected to be destroyed during these frames, so only a handle can be asked
    // afterwards; the raw pointer must not be touched again.
    const engine::Handle<OfferScrollPackWindow> held(window);
    Frames(60);
    EXPECT_FALSE(held) << "closed and gone";
}

} // namespace
