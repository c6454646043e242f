// The contest airship's loading screen: a plus at full capacity loads nothing,
// the load bar, the send button that needs a load, a minus at zero, and the
// send that carries the rows' load.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ItemCountViewWithButton.h"
#include "UI/Screens/Pvp2/PvpAirItem.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr std::int64_t AIRSHIP_NOW = 1'700'000'000;
constexpr int AIRSHIP_CRYSTALS = 2;
constexpr int AIRSHIP_EGG = 20;
constexpr int AIRSHIP_MILK = 21;

class PvpAirshipWindowTest : public QueryManagerFixture {
protected:
    PvpAirshipWindowTest()
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "20": {"id": 20, "#id": "Egg"}, "21": {"id": 21, "#id": "Milk"}, "30": {"id": 30, "#id": "ticket_fair"}}})"}}));
        auto settings = std::make_shared<PVPOfferFair>();
        settings->CapacityDefault = 10;
        settings->CapacityBuyCount = 5;
        settings->BuyMoney2 = 4;
        settings->IncPrice = 3;
        settings->AirshipDeliveryTime = 3600;
        settings->CapacityBuyPrice = ItemCount(AIRSHIP_CRYSTALS, settings->BuyMoney2);
        Game::Static->PVPOffer = settings;
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        for (const auto& [id, count] : std::map<int, int>{{AIRSHIP_CRYSTALS, 50}, {AIRSHIP_EGG, 12}, {AIRSHIP_MILK, 2}}) {
            Game::User->Items->Set(*Game::Static->Items->Get(id), 1, count);
        }
        Game::Checks = std::make_shared<GameChecks>();
        GameTime::SetDeviceClock([] { return AIRSHIP_NOW; });
        GameTime::UpdateFromServer(AIRSHIP_NOW);
        _server.SetDefault({200, R"({"responses": [{}]})"});
        // Room "r1" of capacity 10 with orders 1 (egg, 5 points) and 2 (milk, 3 points).
        const auto local = engine::json::FromText<ServerPvpLocalOffer>(R"({"id": "r1", "c": 10, "tm": )" + std::to_string(AIRSHIP_NOW + 600) + "}");
        const auto global = engine::json::FromText<ServerPvpOffer>(
            R"({"id": "r1", "plrs": 8, "orders": [{"o": 20, "s": 5}, {"o": 21, "s": 3}], "data": [{"id": 1, "scr": 10, "info": {"uid": "u42"}}]})");
        Game::User->PVP->Update(&*local, nullptr, nullptr);
        Game::User->PVP->Update(nullptr, &*global, nullptr);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~PvpAirshipWindowTest() override
    {
        GameTime::SetDeviceClock(nullptr);
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    PvpAirshipWindow& Open()
    {
        PvpAirshipWindow* window = PvpAirshipWindow::Of(*Windows, Game::User->PVP->Offer);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    static void Press(PvpAirItem& row, int step, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            step > 0 ? row.airship->onPlus() : row.airship->onMinus();
        }
    }
    static bool SendEnabled(const PvpAirshipWindow& window) { return window.SendBtn->Button()->Interactable(); }

    WindowsController* Windows = nullptr;
};

TEST_F(PvpAirshipWindowTest, APlusAtFullCapacityOffersMoreCapacityAndKeepsTheLoad)
{
    PvpAirshipWindow& window = Open();
    PvpAirItem& eggs = *window.ItemsAir[0];
    Press(eggs, +1, 10);
    EXPECT_EQ(window.itemsCount, 10);
    EXPECT_EQ(window.Capasity->GetText(), "10/10");
    EXPECT_EQ(window.progress->SizeDelta(), (engine::Vector2{352, 44})) << "the full bar";
    EXPECT_EQ(window.ItemsUser[0]->Count(), 2) << "the stock less the load";
    EXPECT_EQ(window.ScoreAll->GetText(), "50");

    Press(eggs, +1);
    Settle();
    EXPECT_EQ(eggs.Count(), 10) << "a full airship takes no more";
    EXPECT_EQ(window.itemsCount, 10);
    EXPECT_EQ(_server.Requests().size(), 0U) << "the capacity is offered, not bought";
}

TEST_F(PvpAirshipWindowTest, TheSendButtonNeedsALoadAndAMinusAtZeroChangesNothing)
{
    PvpAirshipWindow& window = Open();
    PvpAirItem& milk = *window.ItemsAir[1];
    EXPECT_FALSE(SendEnabled(window));
    Press(milk, -1);
    EXPECT_EQ(milk.Count(), 0);
    EXPECT_EQ(window.ScoreAll->GetText(), "0");
    EXPECT_FALSE(SendEnabled(window));
    Press(milk, +1);
    EXPECT_TRUE(SendEnabled(window));
    EXPECT_EQ(window.progress->SizeDelta().x, 35.2f);
    Press(milk, -1);
    EXPECT_FALSE(SendEnabled(window));
    for (int i = 2; i < PvpAirshipWindow::ROWS; ++i) {
        EXPECT_FALSE(window.ItemsAir[i]->GetGameObject().ActiveSelf()) << "a row without an order stays hidden";
    }
}

TEST_F(PvpAirshipWindowTest, SendingCarriesTheLoadedRowsAndClosesAfterTheAnswer)
{
    PvpAirshipWindow& window = Open();
    Press(*window.ItemsAir[1], +1, 2);
    Press(*window.ItemsAir[0], +1, 3);
    const engine::Promise<void> closed = window.ClosePromise();
    window.Send();
    EXPECT_TRUE(closed.IsPending()) << "not before the answer";
    ASSERT_TRUE(RunUntil([&] { return !closed.IsPending(); }, "the send"));
    const engine::json::Value request = SentJson(_server.Requests().back());
    EXPECT_EQ(request["action"], "fairgoodssend");
    ASSERT_EQ(request["goods"].size(), 2U);
    EXPECT_EQ(request["goods"][0]["order_id"], 1);
    EXPECT_EQ(request["goods"][0]["cnt"], 3);
    EXPECT_EQ(request["goods"][1]["order_id"], 2);
    EXPECT_EQ(request["goods"][1]["cnt"], 2);
}

} // namespace
