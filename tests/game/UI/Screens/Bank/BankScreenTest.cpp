// The bank: which tab opens (or which super offer takes it over), its log
// parameters and "new" marks, the advert packs it leaves out, the columns and
// width of its row, and a crystal pack bought with two taps.

#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "Static/Settings.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankPanel.h"
#include "UI/Screens/Bank/BankPanels.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOffers.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pack = BankPanels::Pack;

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
    BankScreenTest()
    {
        Store = test::InstallScriptedStore(R"({"77": {"id": 77, "val": 1, "soc_val": 0.99}})");
        Store->SetInitialized();
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->BankPacks = std::make_shared<UserBankPacks>();
    }

    static void GivePacks(const std::string& section)
    {
        auto record = engine::json::FromText<UserBankPacks::Section>(section);
        ASSERT_TRUE(record.has_value());
        Game::User->BankPacks->Update(&*record);
    }
    void GiveSuperMoney2(std::int64_t timeLeft)
    {
        auto record = nlohmann::ordered_json::parse(R"({"type": "sm2", "data": {"1": [{"pos": 77}]}})");
        record["tm"] = GameTime::Now() + timeLeft;
        Game::User->Offers->All.push_back(UserOffers::CreateOffer(40, record));
    }
    std::string Top() const
    {
        AbstractWindow* top = Game::Windows()->CurrentScreen.Value().Get();
        return top != nullptr ? top->ClassName() : "";
    }
    BankScreen* OpenBank(BankScreen::BankType tab)
    {
        BankScreen::Of(tab, true);
        Frames(2);
        return dynamic_cast<BankScreen*>(Game::Windows()->CurrentScreen.Value().Get());
    }

    std::shared_ptr<test::ScriptedStore> Store;
};

TEST_F(BankScreenTest, OnlyAnAvailableSuperOfferTakesItsCurrencysTabOver)
{
    engine::Resources::Register("Windows/BuySuperMoney2Window", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::CanvasGroup>();
    });
    GiveSuperMoney2(-10);
    ASSERT_NE(OpenBank(BankScreen::BankType::Crystal), nullptr) << "an ended offer leaves the bank alone";
    Game::Windows()->CurrentScreen.Value()->Close();
    Frames(30);

    Game::User->Offers->All.clear();
    GiveSuperMoney2(3600);
    EXPECT_EQ(OpenBank(BankScreen::BankType::Crystal), nullptr);
    EXPECT_EQ(Top(), "BuySuperMoney2Window_user") << "the super window names who opened it";
    Game::Windows()->CurrentScreen.Value()->Close();
    Frames(30);

    BankScreen* coins = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(coins, nullptr) << "the crystal offer leaves the coins tab alone";
    EXPECT_EQ(coins->WindowBankType, BankScreen::BankType::Money);
}

TEST_F(BankScreenTest, TheLogNamesTheTabsPositionsAndClosingClearsOnlyItsMarks)
{
    GivePacks(R"({"1": {"0": [{"id": 11, "type": "pack", "pos": 101}]}, "2": {"0": [{"id": 21, "type": "pack"}]}})");
    GivePacks(R"({"1": {"0": [{"id": 11, "type": "pack", "pos": 101}, {"id": 0, "type": "pack", "pos": 102},
        {"id": 12, "type": "pack", "pos": 103}]}, "2": {"0": [{"id": 21, "type": "pack"}, {"id": 22, "type": "pack"}]}})");
    ASSERT_TRUE(Game::User->BankPacks->CrystalPacks.back()->Updated);
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    const auto params = bank->LogParams();
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->Params.at("pos"), "101:103");
    EXPECT_EQ(params->Params.at("tab"), 0);

    bank->Close();
    for (const auto& pack : Game::User->BankPacks->MoneyPacks) {
        EXPECT_FALSE(pack->Updated) << pack->Id;
    }
    EXPECT_TRUE(Game::User->BankPacks->CrystalPacks.back()->Updated);
}

TEST_F(BankScreenTest, ColumnsPairSmallPanelsAndGiveOthersTheirListIndex)
{
    struct Case {
        const char* name;
        std::vector<Pack> packs;
        std::vector<int> columns;
        std::vector<int> generalColumns;
    };
    std::vector<Pack> eight;
    for (int id = 1; id <= 8; ++id) {
        eight.push_back(MakePack(id, "pack"));
    }
    std::vector<Pack> nine = eight;
    nine.push_back(MakePack(9, "pack"));
    std::vector<Pack> bigFifth(eight.begin(), eight.begin() + 4);
    bigFifth.push_back(MakePack(20, "pack", true));
    const std::vector<Case> cases = {
        {"eight small", eight, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"a ninth small", nine, {0, 0, 1, 1, 2, 2, 3, 3, 4}, {0, 0, 1, 1, 2, 2, 3, 3, 4}},
        {"a big pack at index 4", bigFifth, {0, 0, 1, 1, 4}, {0, 0, 1, 1, 4}},
        {"a non-general pair", {MakePack(1, "pack", false, false), MakePack(2, "pack"), MakePack(3, "pack")},
            {0, 0, 1}, {-1, 0, 0}},
    };
    for (const Case& entry : cases) {
        std::vector<int> columns;
        std::vector<int> generalColumns;
        for (const BankPanels::Tile& tile : BankPanels::Columns(entry.packs)) {
            columns.push_back(tile.X);
            generalColumns.push_back(tile.GeneralX);
        }
        EXPECT_EQ(columns, entry.columns) << entry.name;
        EXPECT_EQ(generalColumns, entry.generalColumns) << entry.name;
    }
}

TEST_F(BankScreenTest, TheWidthCountsEachSmallColumnOnceAndStaysWithinTheScreen)
{
    const std::vector<BankPanels::Tile> tiles = {{false, 0, 0}, {true, 1, 1}, {true, 1, 1}, {true, 2, 2}};
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {300, 200, 200, 200}, {true, true, true, true}, 20, 10),
        300 + 20 + 210 + 210 - 10);
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {300, 200, 200, 200}, {true, false, true, false}, 20, 10),
        300 + 20 + 210 - 10)
        << "a disabled panel adds nothing; the second of a column counts when the first is hidden";
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth(tiles, {2000, 200, 200, 200}, {true, true, true, true}, 20, 10), 1600);
    EXPECT_FLOAT_EQ(BankPanels::ScrollWidth({}, {}, {}, 20, 10), 0);
}

TEST_F(BankScreenTest, AdvertPacksAreShownByTheirPointsMaxOrByAReadyAdvert)
{
    const std::vector<Pack> packs = {MakePack(1, "advert"), MakePack(2, "pack")};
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
    Tap(*panel, "buyButton");
    EXPECT_TRUE(WasQueued("bankpack"));
    EXPECT_TRUE(bank->WasClose());
}

TEST_F(BankScreenTest, ABigFreePackIsTakenWithOneTap)
{
    GivePacks(R"({"1": {"1": [{"id": 2, "type": "free", "items": [{"id": 1, "cnt": 50}]}]}})");
    BankScreen* bank = OpenBank(BankScreen::BankType::Money);
    ASSERT_NE(bank, nullptr);
    BankPanel* panel = bank->bankPanels->PanelAt(0);
    ASSERT_NE(panel, nullptr) << "a big free pack has its panel";
    Tap(*panel, "btn");
    EXPECT_TRUE(WasQueued("bankpack"));
    EXPECT_TRUE(bank->WasClose());
}

} // namespace
