// The expansion offer on the farm scene's expansion: its record and labels,
// its purchase from the expansion window, and the opening of that expansion
// with the bought ticket once the ticket's drop has ended.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Offers/UserOfferFreeExpansion.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

constexpr int OFFER_ID = 81;
constexpr int EXPANSION_TICKET = 11;
constexpr int EGG = 4;

class UserOfferFreeExpansionTest : public test::OfferSceneFixture {
protected:
    UserOfferFreeExpansionTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "11": {"id": 11, "#id": "ticket_extension"}}})"},
                                {"expansions.json", R"({"1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}}}})"}},
            {"Windows/BuyExpansionNewWindow", "Windows/ShopScreen"})
    {
        Store = test::InstallScriptedStore(R"({"301": {"id": 301, "val": 1, "soc_val": 2.99}})");
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        GameLocalization::Texts texts{{"buy_expansion_real", "@1 tickets"}, {"exp_bonus", "Bonus (@1)"}};
        Game::Localization->Load(&texts);
    }
    ~UserOfferFreeExpansionTest() override
    {
        Game::Localization.reset();
        Game::Mobile.reset();
    }

    std::shared_ptr<UserOfferFreeExpansion> GiveOffer(const std::string& record)
    {
        auto data = nlohmann::ordered_json::parse(record);
        data["type"] = "expansion";
        data["tm"] = GameTime::Now() + 3600;
        Offer = std::dynamic_pointer_cast<UserOfferFreeExpansion>(UserOffers::CreateOffer(OFFER_ID, data));
        EXPECT_NE(Offer, nullptr) << "the kind table makes the offer's own class";
        return Offer;
    }
    // Pays the pack for the scene's expansion in the store.
    void BuyFor(const MapHomeExpansion& expansion)
    {
        Offer->BuyBankItem(Offer->BankItem.get(), &expansion);
        Store->Reply(test::ScriptedStore::Answer::Success);
    }
    static void Tickets(int count) { Game::User->Items->Set(*Game::Static->Items->Get(EXPANSION_TICKET), 1, count); }
    static void DropEnds(int itemId) { Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(itemId, 1)); }
    static MapHomeExpansion& SceneExpansion() { return *Home().Expansions->Expansions().front(); }
    static UserMapExpansion& Land() { return *Game::User->Maps->Expansions().at(1001); }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<UserOfferFreeExpansion> Offer;

private:
    FakeLocalizationServices _texts;
};

TEST_F(UserOfferFreeExpansionTest, ARecordSetsThePackAndPutsABoughtPackOnSaleAgain)
{
    GiveOffer(R"({"pos": 301, "item": 11, "cnt": 3, "bonus": "", "bonus_key": "exp_bonus"})");
    EXPECT_EQ(Offer->MainPanelType(), OffersPanelType::NotShow);
    ASSERT_NE(Offer->BankItem, nullptr);
    EXPECT_EQ(Offer->BankItem->Id, 301);
    EXPECT_EQ(Offer->BankItems.at(1), Offer->BankItem);
    ASSERT_NE(Offer->BuyItem, nullptr);
    EXPECT_EQ(Offer->BuyItem->Id, EXPANSION_TICKET);
    EXPECT_EQ(Offer->GetRightPanelDesc(), "3 tickets");
    EXPECT_TRUE(Offer->HasBonus());
    EXPECT_EQ(Offer->GetBonusString(), "Bonus ()") << "a key with an empty value still reads its key";

    BuyFor(SceneExpansion());
    EXPECT_EQ(Store->Purchases.at(0).Referer, "expansion_301");
    EXPECT_FALSE(Offer->IsAvailable()) << "a bought pack leaves the window";
    Offer->Update(nlohmann::ordered_json::parse(R"({"cnt": 5})"));
    EXPECT_TRUE(Offer->IsAvailable());
    EXPECT_EQ(Offer->GetRightPanelDesc(), "5 tickets");
}

TEST_F(UserOfferFreeExpansionTest, AFailedPurchaseKeepsThePackOnSaleAndWaitsForNoTicket)
{
    GiveOffer(R"({"pos": 301, "item": 11, "cnt": 1})");
    int errors = 0;
    Offer->BuyBankItem(Offer->BankItem.get(), &SceneExpansion(), nullptr, [&errors] { ++errors; });
    Store->Reply(test::ScriptedStore::Answer::Failure);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Offer->IsAvailable());
    Tickets(1);
    DropEnds(EXPANSION_TICKET);
    EXPECT_FALSE(Land().IsAvailable) << "no purchase, no automatic opening";
}

TEST_F(UserOfferFreeExpansionTest, TheLandedTicketOpensTheExpansionAndClosesOnlyItsOwnWindow)
{
    enum class Top { OwnWindow, OtherExpansionsWindow, Shop };
    struct Case {
        const char* name;
        Top top;
        bool ticketSpent;
        bool openedMeanwhile;
        bool windowClosed;
        bool ticketUsed;
    };
    const Case cases[] = {
        {"its own window on top", Top::OwnWindow, false, false, true, true},
        {"another expansion's window on top", Top::OtherExpansionsWindow, false, false, false, true},
        {"the shop on top", Top::Shop, false, false, false, true},
        {"the ticket spent meanwhile", Top::OwnWindow, true, false, false, false},
        {"the expansion opened meanwhile", Top::OwnWindow, false, true, false, false},
    };
    auto& other = engine::GameObject::Create("exp_other").AddComponent<MapHomeExpansion>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Land().IsAvailable = false;
        Tickets(0);
        GiveOffer(R"({"pos": 301, "item": 11, "cnt": 1})");
        if (c.top == Top::Shop) {
            WindowsControllerExtension::OpenShopScreen(*Windows);
        } else {
            BuyExpansionNewWindow::Of(*Windows, c.top == Top::OwnWindow ? SceneExpansion() : other);
        }
        Frames(3);
        const engine::Handle<AbstractWindow> top = Windows->CurrentScreen.Value();
        ASSERT_TRUE(top);
        BuyFor(SceneExpansion());
        Tickets(1);
        DropEnds(EGG);
        EXPECT_FALSE(Land().IsAvailable) << "another item's drop is no ticket";
        if (c.ticketSpent) {
            Tickets(0);
        }
        if (c.openedMeanwhile) {
            Land().IsAvailable = true;
        }
        DropEnds(EXPANSION_TICKET);
        Frames(3);
        EXPECT_EQ(!top || top->IsClosing(), c.windowClosed);
        EXPECT_EQ(Land().IsAvailable, c.ticketUsed || c.openedMeanwhile);
        EXPECT_EQ(Game::User->Items->GetCount(EXPANSION_TICKET, false, 1), c.ticketUsed || c.ticketSpent ? 0 : 1);
        Windows->CloseAllScreens();
        Frames(3);
    }
}

} // namespace
