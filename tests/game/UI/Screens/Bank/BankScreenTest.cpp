// The bank: which tab opens (or which super offer takes it over), the icon
// of the balance its header counts, its log
// parameters and "new" marks, the advert packs it leaves out, the columns,
// compact mode and width of its row, show more, the big advert button's
// countdown, the header each advert kind's items take, packs bought from
// their panel or their tip window, a real-money pack that has nothing to
// sell, and the mini-game pack's two roles.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "Static/Settings.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankMoneyPanel.h"
#include "UI/Screens/Bank/BankPanel.h"
#include "UI/Screens/Bank/BankTipWindow.h"
#include "UI/Screens/Bank/BigAdBankPanel.h"
#include "UI/Screens/Bank/BankPanels.h"
#include "UI/Screens/Bank/SmallBankPanels.h"
#include "UI/Screens/Bank/SmallShowMoreBankPanel.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOffers.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pack = BankPanels::Pack;

// Sets up the user's packs, opens the bank through its static call and judges it by its panels,
// the windows on top, the queued commands and the store's purchases. Packs arrive in two ways:
// GivePacks passes a section of JSON through the user's own update, while MakePack builds single
// packs that a test assigns to the list itself. Either way they must be in place before the bank
// opens. Cases that share a test close their windows and run frames before the next one, because
// the user, store and settings are shared between them.
Pack MakePack(int id, const std::string& type, bool big = false, bool general = true)
{
    auto pack = std::make_shared<UserBankPackItem>(
        UserBankPackItem::FromJson(engine::json::Value::parse(R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type
            + R"(", "adv_id": 30})")));
    pack->IsBig = big;
    pack->General = general;
    pack->AdvertId = 30;
    return pack;
}

class BankScreenTest : public test::ResourcesAlertFixture {
protected:
    // The hook calls Wire, a member of this fixture, so it is removed before the members are
    // destroyed and before the base fixture is taken down.
    ~BankScreenTest() override { _poll.Dispose(); }

    BankScreenTest()
    {
        // The store knows position 77 alone, so a real-money pack at another position has nothing
        // to sell.
        Store = test::InstallScriptedStore(R"({"77": {"id": 77, "val": 1, "soc_val": 0.99}})");
        Store->SetInitialized();
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->BankPacks = std::make_shared<UserBankPacks>();
    }

    // The outer key chooses the tab's list, "1" for coins and "2" for crystals; the inner key "1"
    // holds the big packs. The function returns void because ASSERT_TRUE needs that, and a failure
    // there leaves only this helper, not the calling test.
    static void GivePacks(const std::string& section)
    {
        auto record = engine::json::FromText<UserBankPacks::Section>(section);
        ASSERT_TRUE(record.has_value());
        Game::User->BankPacks->Update(&*record);
    }
    // A negative timeLeft makes an offer that has already ended. The offer is added to the list
    // and replaces nothing, so a test that wants only the new one clears the list first.
    void GiveSuperMoney2(std::int64_t timeLeft)
    {
        auto record = nlohmann::ordered_json::parse(R"({"type": "sm2", "data": {"1": [{"pos": 77}]}})");
        record["tm"] = GameTime::Now() + timeLeft;
        Game::User->Offers->All.push_back(UserOffers::CreateOffer(40, record));
    }
    // No window gives an empty name. The name may carry a suffix, such as the "_user" expected of
    // the super window.
    std::string Top() const
    {
        AbstractWindow* top = Game::Windows()->CurrentScreen.Value().Get();
        return top != nullptr ? top->ClassName() : "";
    }
    // The result is null when another kind of window is on top, which is how the tests notice that
    // the bank was not the one to open.
    BankScreen* OpenBank(BankScreen::BankType tab)
    {
        BankScreen::Of(tab, true);
        Frames(2);
        return dynamic_cast<BankScreen*>(Game::Windows()->CurrentScreen.Value().Get());
    }

    // The division is cut to whole frames, so the time that passes can be slightly shorter than
    // asked, by less than one frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME)); }

    // The text of the first node of that name under the component.
    static std::string Text(const engine::Component& view, const std::string& name)
    {
        engine::GameObject* node = Node(view, name);
        const auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    // Commands go to a scripted server whose every answer drops 100 coins.
    void AnswerWithCoins()
    {
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        // The hook polls in each network phase, so answers arrive while frames run and a test need
        // not fetch them itself.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Wire.Poll(); });
        Wire.SetDefault({200, R"({"drop": [{"drop": [{"id": 1, "cnt": 100}]}]})"});
    }

    std::shared_ptr<test::ScriptedStore> Store;
    test::ScriptedTransport Wire;
    engine::Disposable _poll;
};

TEST_F(BankScreenTest, OnlyAnAvailableSuperOfferTakesItsCurrencysTabOver)
{
    // A bare node with a canvas group is enough for the super window, whose name is all that is
    // checked.
    engine::Resources::Register("Windows/BuySuperMoney2Window", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::CanvasGroup>();
    });
    // This offer ended ten seconds ago, so it is in the list but no longer available.
    GiveSuperMoney2(-10);
    ASSERT_NE(OpenBank(BankScreen::BankType::Crystal), nullptr) << "an ended offer leaves the bank alone";
    Game::Windows()->CurrentScreen.Value()->Close();
    Frames(30);

    // Both offers are made with the same id, so the ended one is removed before the live one is
    // added.
    Game::User->Offers->All.clear();
    GiveSuperMoney2(3600);
    EXPECT_EQ(OpenBank(BankScreen::BankType::Crystal), nullptr);
    EXPECT_EQ(Top(), "BuySuperMoney2Window_user") << "the super window names who opened it";
    Game::Windows()->CurrentScreen.Value()->Close();
    Frames(30);

    // The offer is still live here; only the requested tab has changed.
    BankScreen* coins = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(coins, nullptr) << "the crystal offer leaves the coins tab alone";
    EXPECT_EQ(coins->WindowBankType, BankScreen::BankType::Money);
}

TEST_F(BankScreenTest, TheHeadersBalanceShowsTheIconOfTheCurrencyItCounts)
{
    for (const auto tab : {BankScreen::BankType::Money, BankScreen::BankType::Crystal}) {
        BankScreen* bank = OpenBank(tab);
        ASSERT_NE(bank, nullptr);
        ASSERT_TRUE(bank->bankMoneyPanel);
        const BankMoneyPanel& balance = *bank->bankMoneyPanel;
        const bool crystals = tab == BankScreen::BankType::Crystal;
        // The panel has one icon for each currency, and the crystals' one is money2Icon.
        const engine::Handle<engine::Image> icon = crystals ? balance.money2Icon : balance.money1Icon;
        ASSERT_TRUE(icon) << "crystals " << crystals;
        EXPECT_TRUE(icon->GetSprite().has_value()) << "crystals " << crystals << ": the count is not bare";
        bank->Close();
        Frames(30);
    }
}

TEST_F(BankScreenTest, TheLogNamesTheTabsPositionsAndClosingClearsOnlyItsMarks)
{
    // The first section makes packs 11 and 21 known. The second adds 12 and 22, which gives the
    // marks something to show: pack 22 must count as new.
    GivePacks(R"({"1": {"0": [{"id": 11, "type": "pack", "pos": 101}]}, "2": {"0": [{"id": 21, "type": "pack"}]}})");
    GivePacks(R"({"1": {"0": [{"id": 11, "type": "pack", "pos": 101}, {"id": 0, "type": "pack", "pos": 102},
        {"id": 12, "type": "pack", "pos": 103}]}, "2": {"0": [{"id": 21, "type": "pack"}, {"id": 22, "type": "pack"}]}})");
    ASSERT_TRUE(Game::User->BankPacks->CrystalPacks.back()->Updated);
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    const auto params = bank->LogParams();
    ASSERT_TRUE(params.has_value());
    // The positions are joined by a colon. Position 102 belongs to the pack with id 0 and is
    // missing from the log.
    EXPECT_EQ(params->Params.at("pos"), "101:103");
    EXPECT_EQ(params->Params.at("tab"), 0);

    bank->Close();
    for (const auto& pack : Game::User->BankPacks->MoneyPacks) {
        EXPECT_FALSE(pack->Updated) << pack->Id;
    }
    // The crystals tab was not the one open, so its new pack must still be marked after the coins
    // tab closes.
    EXPECT_TRUE(Game::User->BankPacks->CrystalPacks.back()->Updated);
}

TEST_F(BankScreenTest, ColumnsPairSmallPanelsAndAFifthColumnHidesTheRest)
{
    // The lists columns and generalColumns hold one entry for each pack, in pack order; hidden
    // holds only the indexes of the panels that are switched off.
    struct Case {
        const char* name;
        std::vector<Pack> packs;
        std::vector<int> columns;
        std::vector<int> generalColumns;
        std::vector<int> hidden;
    };
    std::vector<Pack> eight;
    for (int id = 1; id <= 8; ++id) {
        eight.push_back(MakePack(id, "pack"));
    }
    std::vector<Pack> nine = eight;
    nine.push_back(MakePack(9, "pack"));
    // Four small packs fill columns 0 and 1. The big pack after them is expected to report 4, its
    // index in the list, rather than 2, and is therefore hidden.
    std::vector<Pack> bigFifth(eight.begin(), eight.begin() + 4);
    bigFifth.push_back(MakePack(20, "pack", true));
    // Small packs share a column in pairs, so the ninth, at index 8, starts column 4 and is
    // hidden. In the last case the non-general pack has the general column -1 and is not counted
    // there, so packs 2 and 3 form general column 0, although they stand in columns 0 and 1.
    const std::vector<Case> cases = {
        {"eight small", eight, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 1, 2, 2, 3, 3}, {}},
        {"a ninth small", nine, {0, 0, 1, 1, 2, 2, 3, 3, 4}, {0, 0, 1, 1, 2, 2, 3, 3, 4}, {8}},
        {"a big pack at index 4", bigFifth, {0, 0, 1, 1, 4}, {0, 0, 1, 1, 4}, {4}},
        {"a non-general pair", {MakePack(1, "pack", false, false), MakePack(2, "pack"), MakePack(3, "pack")},
            {0, 0, 1}, {-1, 0, 0}, {}},
    };
    for (const Case& entry : cases) {
        Game::User->BankPacks->MoneyPacks = entry.packs;
        BankScreen* bank = OpenBank(BankScreen::BankType::Money);
        ASSERT_NE(bank, nullptr) << entry.name;
        const BankPanels& row = *bank->bankPanels;
        std::vector<int> columns;
        std::vector<int> generalColumns;
        std::vector<int> hidden;
        for (int index = 0; index < static_cast<int>(entry.packs.size()); ++index) {
            const BankPanel* panel = row.PanelAt(index);
            ASSERT_NE(panel, nullptr) << entry.name << " " << index;
            columns.push_back(panel->TileXPosition());
            generalColumns.push_back(panel->TileGeneralXPosition());
            if (!panel->PanelEnabled) {
                hidden.push_back(index);
            }
        }
        EXPECT_EQ(columns, entry.columns) << entry.name;
        EXPECT_EQ(generalColumns, entry.generalColumns) << entry.name;
        EXPECT_EQ(hidden, entry.hidden) << entry.name;
        // The show-more panel exists exactly when something is hidden.
        EXPECT_EQ(row.smallBankPanels->ShowMoreBankPanel() != nullptr, !entry.hidden.empty()) << entry.name;
        bank->Close();
        Frames(30);
    }
}

TEST_F(BankScreenTest, ShowMoreRevealsTheHiddenPanelsAndClearsOnlyTheirMarks)
{
    // The big pack takes column 0, small packs 1 to 6 take columns 1 to 3, and pack 7 begins
    // column 4. Pack 8 is not general and comes last.
    std::vector<Pack> packs = {MakePack(20, "pack", true)};
    for (int id = 1; id <= 7; ++id) {
        packs.push_back(MakePack(id, "pack"));
    }
    packs.push_back(MakePack(8, "pack", false, false));
    // Each pack is marked by hand, so the marks that are later cleared stand out from those that
    // stay.
    for (const Pack& pack : packs) {
        pack->Updated = true;
    }
    Game::User->BankPacks->MoneyPacks = packs;
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    BankPanels& row = *bank->bankPanels;
    SmallShowMoreBankPanel* more = row.smallBankPanels->ShowMoreBankPanel();
    ASSERT_NE(more, nullptr) << "the seventh small panel stands in column 4";
    // The row cannot be scrolled sideways while panels are hidden; the end of the test expects
    // this to have changed.
    EXPECT_FALSE(row.scrollRect->Horizontal());
    // In the checks below, corner 0 gives the left edge and corner 2 the right edge.
    const auto corners = [](auto& part) { return engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners(); };
    engine::GameObject* window = Node(*bank, "Panel");
    ASSERT_NE(window, nullptr);
    const auto frame = engine::RectTransform::Ensure(*window).WorldCorners();
    EXPECT_LE(corners(*more)[2].x, frame[2].x) << "the show-more panel stands inside the window";
    EXPECT_GE(corners(*row.PanelAt(0))[0].x, frame[0].x) << "and so does the first pack";

    Tap(*more, "showMoreButton");
    // Pack 7 is the small one in column 4, and it is looked at directly after the tap, with no
    // wait for the slide.
    EXPECT_TRUE(packs[7]->Updated) << "nothing is revealed before the grid has slid out";
    Seconds(1.5f);
    EXPECT_EQ(row.smallBankPanels->ShowMoreBankPanel(), nullptr);
    for (int index = 0; index < static_cast<int>(packs.size()); ++index) {
        EXPECT_TRUE(row.PanelAt(index)->PanelEnabled) << index;
    }
    EXPECT_TRUE(packs[0]->Updated) << "the big pack shown from the start keeps its mark until the bank closes";
    // From index 1 on, each pack has lost its mark, including the small ones in columns 1 to 3.
    // Only the big pack at index 0 is left out.
    for (std::size_t index = 1; index < packs.size(); ++index) {
        EXPECT_FALSE(packs[index]->Updated) << packs[index]->Id;
    }
    EXPECT_TRUE(row.scrollRect->Horizontal());
}

TEST_F(BankScreenTest, TheWidthCountsEachSmallColumnOnceAndStaysWithinTheScreen)
{
    // Each tile says whether it is small and in which column it stands: one big tile, two small
    // ones sharing column 1, and one small tile in column 2.
    const std::vector<BankPanels::Tile> tiles = {{false, 0}, {true, 1}, {true, 1}, {true, 2}};
    // The big panel gives 300 + 20. Columns 1 and 2 give 200 + 10 each, with column 1 counted
    // once, and the last gap of 10 is taken off: 730.
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {300, 200, 200, 200}, {true, true, true, true}, 20, 10),
        300 + 20 + 210 + 210 - 10);
    // The first tile of column 1 is off, so the second stands for the column. Column 2 is off
    // altogether, which leaves 520.
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {300, 200, 200, 200}, {true, false, true, false}, 20, 10),
        300 + 20 + 210 - 10)
        << "a disabled panel adds nothing; the second of a column counts when the first is hidden";
    // The sum would be 2000 + 20 + 210 + 210 - 10 = 2430, so the limit of 1600 applies.
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {2000, 200, 200, 200}, {true, true, true, true}, 20, 10), 1600);
    // With no tiles the width is 0, not the -10 that taking off a last gap would give.
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth({}, {}, {}, 20, 10), 0);
}

TEST_F(BankScreenTest, AdvertPacksAreShownByTheirPointsMaxOrByAReadyAdvert)
{
    const std::vector<Pack> packs = {MakePack(1, "advert"), MakePack(2, "pack")};
    // The packs are filtered anew on each call, so the same two packs can be checked after every
    // change to the advert point.
    const auto ids = [&packs] {
        std::vector<int> shown;
        for (const Pack& pack : BankPanels::WithoutHiddenAdverts(packs)) {
            shown.push_back(pack->Id);
        }
        return shown;
    };
    EXPECT_EQ(ids(), std::vector<int>{2}) << "no advert ready";
    ReadyPoint(30);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));

    // From here the point's Max decides instead of a ready advert, so Max 0 hides the pack
    // although the point was made ready above.
    Game::Static->Settings->AD_USE_MAX = true;
    Ads().All.at(30)->Max = 0;
    EXPECT_EQ(ids(), std::vector<int>{2}) << "a point without views";
    Ads().All.at(30)->Max = 3;
    EXPECT_EQ(ids(), (std::vector<int>{1, 2})) << "shown even while its advert is not ready";
    Ads().All.erase(30);
    EXPECT_EQ(ids(), std::vector<int>{2}) << "no point";
}

TEST_F(BankScreenTest, ACrystalPackIsBoughtOnTheSecondTapAndClosesTheBank)
{
    // Ten crystals cover the price of 5, so only the missing second tap can hold the purchase
    // back.
    Hold({{CRYSTALS, 10}});
    GivePacks(R"({"1": {"0": [{"id": 11, "type": "pack", "pos": 101, "price": {"id": 2, "cnt": 5},
        "items": [{"id": 1, "cnt": 500}]}]}})");
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->bankPanels.Get(), nullptr);
    BankPanel* panel = bank->bankPanels->PanelAt(0);
    ASSERT_NE(panel, nullptr);
    Tap(*panel, "buyButton");
    EXPECT_FALSE(WasQueued("bankpack")) << "the first tap only asks again";
    EXPECT_FALSE(bank->WasClose());
    // The second tap must both queue the command and close the bank.
    Tap(*panel, "buyButton");
    EXPECT_TRUE(WasQueued("bankpack"));
    EXPECT_TRUE(bank->WasClose());
}

TEST_F(BankScreenTest, ABigFreePackIsTakenWithOneTap)
{
    // The pack has no price, so there is nothing to confirm and a single tap is expected to be
    // enough.
    GivePacks(R"({"1": {"1": [{"id": 2, "type": "free", "items": [{"id": 1, "cnt": 50}]}]}})");
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    BankPanel* panel = bank->bankPanels->PanelAt(0);
    ASSERT_NE(panel, nullptr) << "a big free pack has its panel";
    Tap(*panel, "btn");
    EXPECT_TRUE(WasQueued("bankpack"));
    EXPECT_TRUE(bank->WasClose());
}

TEST_F(BankScreenTest, TheBigAdvertButtonShowsThePointsWaitAndThenItsViews)
{
    ReadyPoint(30);
    UserAdPoint& point = *Ads().All.at(30);
    // Count and Max differ, so the "(2/3)" checked later shows which number comes first.
    point.Count = 2;
    point.Max = 3;
    const std::string watch = Utils::Localize("cinema_watch");
    const auto buttonText = [](const BankScreen& bank) { return Text(*bank.bankPanels->PanelAt(0), "text"); };
    // A missing panel or button counts as locked, so the checks for an unlocked button also prove
    // that it is there.
    const auto buttonLocked = [](const BankScreen& bank) {
        const auto* panel = dynamic_cast<const BigAdBankPanel*>(bank.bankPanels->PanelAt(0));
        return panel == nullptr || !panel->btn || !panel->btn->ButtonEnabled();
    };
    Game::User->BankPacks->MoneyPacks = {MakePack(1, "advert", true)};

    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    // The setting is still off here, so the text is the plain word without the views, although the
    // point already has them.
    EXPECT_EQ(buttonText(*bank), watch) << "counted by a ready advert";
    EXPECT_FALSE(buttonLocked(*bank));
    bank->Close();
    Frames(30);

    // The bank is closed while the setting and the wait change, and then opened again to show them
    // from the start.
    Game::Static->Settings->AD_USE_MAX = true;
    // 3661 seconds are one hour, one minute and one second, so none of the three parts is zero.
    point.TimeWhenAvailable = GameTime::Now() + 3661;
    bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr) << "shown by its point while the advert waits";
    EXPECT_EQ(buttonText(*bank), TextFormatting::GetNumericTime(point.GetTimeLeftToAvailable(), true, true));
    EXPECT_TRUE(buttonLocked(*bank)) << "greyed while its advert is not ready";
    // The wait is moved into the past while the bank stays open, so the running countdown itself
    // has to notice the end within the next second.
    point.TimeWhenAvailable = GameTime::Now() - 1;
    Seconds(1);
    EXPECT_EQ(buttonText(*bank), watch + " (2/3)") << "the countdown ends in the point's views";
    EXPECT_FALSE(buttonLocked(*bank)) << "and frees the button";

    // Without a point both numbers stay empty, but the brackets and the slash remain.
    EXPECT_EQ(BigAdBankPanel::WatchText(nullptr), watch + " (/)") << "no point";
}

TEST_F(BankScreenTest, TheTipWindowsBuyClosesTheTipAndTheBank)
{
    // Taps is how many presses the tip's button needs. Store tells whether the purchase goes to
    // the store or is queued as a command.
    struct Case {
        const char* name;
        std::string pack;
        int taps;
        bool store;
        std::string price;
    };
    // The real-money case has to come first: the store's list is not emptied between the cases,
    // and the second case relies on the one purchase already in it.
    const std::vector<Case> cases = {
        {"real money in one tap", R"({"id": 11, "type": "pack_real", "pos": 77, "items": [{"id": 2, "cnt": 50}]})", 1,
            true, "$77"},
        {"crystals in two taps", R"({"id": 12, "type": "pack", "price": {"id": 2, "cnt": 5},
            "items": [{"id": 1, "cnt": 500}, {"id": 50, "cnt": 1}]})", 2, false, Utils::Localize("buy_for", {"5"})},
    };
    Hold({{CRYSTALS, 10}});
    for (const Case& entry : cases) {
        GivePacks(R"({"1": {"1": [)" + entry.pack + "]}}");
        BankScreen* bank = OpenBank(BankScreen::BankType::Money);
        ASSERT_NE(bank, nullptr) << entry.name;
        Tap(*bank->bankPanels->PanelAt(0), "questionButton");
        Frames(2);
        auto* tip = dynamic_cast<BankTipWindow*>(Game::Windows()->CurrentScreen.Value().Get());
        ASSERT_NE(tip, nullptr) << entry.name;
        EXPECT_EQ(Text(*tip->priceMainItem, "mainItemCountField"), entry.price) << entry.name;
        // This loop runs one time fewer than the taps needed: not at all for real money, once for
        // crystals.
        for (int tap = 1; tap < entry.taps; ++tap) {
            Tap(*tip, "buyButton");
            EXPECT_FALSE(tip->WasClose()) << entry.name << ": the first tap only asks again";
        }
        Tap(*tip, "buyButton");
        EXPECT_TRUE(tip->WasClose()) << entry.name;
        EXPECT_TRUE(bank->WasClose()) << entry.name;
        // The first case makes the one purchase. The crystals case must add none, so the count is
        // still 1 after it.
        EXPECT_EQ(Store->Purchases.size(), 1u) << entry.name;
        EXPECT_EQ(WasQueued("bankpack"), !entry.store) << entry.name;
        Frames(30);
    }
}

TEST_F(BankScreenTest, ARealMoneyPackWithoutItsBankPositionBuysNothing)
{
    // Position 999 is not among the store's positions, which hold 77 alone.
    GivePacks(R"({"1": {"1": [{"id": 11, "type": "pack_real", "pos": 999}]}})");
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    BankPanel* panel = bank->bankPanels->PanelAt(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(*panel, "mainItemCountField"), "") << "the price keeps the resource's label";
    Tap(*panel, "priceButton");
    EXPECT_TRUE(Store->Purchases.empty());
    EXPECT_FALSE(bank->WasClose());

    // The tip window has a buy button of its own, so the same refusal is checked there, and
    // neither window may close.
    Tap(*panel, "questionButton");
    Frames(2);
    auto* tip = dynamic_cast<BankTipWindow*>(Game::Windows()->CurrentScreen.Value().Get());
    ASSERT_NE(tip, nullptr);
    Tap(*tip, "buyButton");
    EXPECT_TRUE(Store->Purchases.empty());
    EXPECT_FALSE(tip->WasClose());
    EXPECT_FALSE(bank->WasClose());
}

TEST_F(BankScreenTest, EachAdvertKindShowsItsItemsUnderItsHeader)
{
    struct Case {
        const char* name;
        Pack pack;
        const char* button;
        const char* header;
    };
    // The scripted server is set up before any tap, because the items window shows what its answer
    // drops.
    AnswerWithCoins();
    test::ScriptedPartner& partner = AddNetwork("scripted");
    UserAdPoint& point = AddPoint(30);
    AddPartner(point, "scripted");
    // The small advert panel and the big ones use different button nodes and different headers.
    // The big free pack shares the big advert's pair but shows no advert.
    const std::vector<Case> cases = {
        {"a small advert pack", MakePack(1, "advert"), "buyButton", "wasPayment2"},
        {"a big advert pack", MakePack(2, "advert", true), "btn", "get_reward_title"},
        {"a big free pack", MakePack(3, "free", true), "btn", "get_reward_title"},
    };
    for (const Case& entry : cases) {
        // The advert watched before is fresh again.
        point.IsDirty = false;
        // The partner's advert is set as loaded again for each case, since the case before may
        // have watched it.
        partner.IsRewardLoadedReactive.SetValue(true);
        Game::User->BankPacks->MoneyPacks = {entry.pack};
        BankScreen* bank = OpenBank(BankScreen::BankType::Money);
        ASSERT_NE(bank, nullptr) << entry.name;
        Tap(*bank->bankPanels->PanelAt(0), entry.button);
        // Only advert packs wait for the partner. The reward is reported first and the closing
        // second; a free pack goes straight to the server.
        if (entry.pack->IsAd()) {
            partner.OnRewarded("", std::nullopt);
            partner.OnRewardClosed(std::nullopt);
        }
        // The second leaves frames for the network hook to bring the answer and for the items
        // window to open.
        Seconds(1);
        auto* items = Game::Windows()->GetOpenWindow<YouGotItemsWindow>();
        ASSERT_NE(items, nullptr) << entry.name;
        EXPECT_EQ(Text(*items, "header"), Game::Localize(entry.header)) << entry.name;
        items->Close();
        Frames(30);
    }
}

TEST_F(BankScreenTest, AMiniGamePackIsBoughtInOneTapUnlessItLeadsToThePremiumPass)
{
    // The premium window needs no art here, only a node it can open on, since its name is what the
    // test compares.
    engine::Resources::Register("Windows/MiniGamePassMainPremiumWindow", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::CanvasGroup>();
    });
    Hold({{CRYSTALS, 10}});
    // The "more" value makes the difference: with it, the button leads to the premium window and
    // queues nothing, even though the pack has a price and the crystals would cover it.
    GivePacks(R"({"2": {"1": [{"id": 12, "type": "submarine", "more": 1, "price": {"id": 2, "cnt": 3}}]}})");
    BankScreen* bank = OpenBank(BankScreen::BankType::Crystal);
    ASSERT_NE(bank, nullptr);
    Tap(*bank->bankPanels->PanelAt(0), "bankButton");
    Frames(2);
    EXPECT_EQ(Top(), "MiniGamePassMainPremiumWindow");
    EXPECT_FALSE(WasQueued("bankpack"));
    // The premium window is on top of the bank, so it is closed first and the bank after it.
    Game::Windows()->CurrentScreen.Value()->Close();
    bank->Close();
    Frames(30);

    // The same pack without "more" takes the other role: it is sold for its price.
    GivePacks(R"({"2": {"1": [{"id": 12, "type": "submarine", "price": {"id": 2, "cnt": 3}}]}})");
    bank = OpenBank(BankScreen::BankType::Crystal);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(Text(*bank->bankPanels->PanelAt(0), "mainButtonText"), "3");
    // One tap buys at once, unlike the ordinary crystal pack, which asks for a second one.
    Tap(*bank->bankPanels->PanelAt(0), "bankButton");
    EXPECT_TRUE(WasQueued("bankpack"));
    EXPECT_TRUE(bank->WasClose());
}

} // namespace
