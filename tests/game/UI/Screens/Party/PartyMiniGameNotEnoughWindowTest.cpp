// The party mini-game's missing-items window: the buy-all names the party
// mini-game in the purchase's referrer and runs the close action once paid.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "game/User/RecordingBankWindows.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/PartyMiniGameNotEnoughWindow.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Opens the missing-items window over a real shop and bank with recorded bank windows, then taps
// its buy button with too few and with just enough crystals. The constructor puts the services
// into the global user and checks before a window asks for them, and the destructor drops the
// global checks again. The close action is counted, because both a paid purchase and a plain close
// lead to it.
class PartyMiniGameNotEnoughWindowTest : public test::PartyScreensFixture {
protected:
    PartyMiniGameNotEnoughWindowTest()
    {
        Game::User->Bank = std::make_shared<UserBank>();
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<test::RecordingBankWindows>());
        // A flour costs 2 crystals.
        Game::User->Shop = std::make_shared<UserShop>();
        auto section = engine::json::FromText<UserShop::Section>(
            R"({"31": {"id": 31, "item": 1733, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
    }
    ~PartyMiniGameNotEnoughWindowTest() override { Game::Checks.reset(); }
};

// Two flour at 2 crystals cost 4, so 3 crystals fail and 4 pass. The unpaid case runs first, while
// the shared bank's referrer is still empty.
TEST_F(PartyMiniGameNotEnoughWindowTest, BuyingAllNamesThePartyGameAndClosesOnlyWhenPaid)
{
    struct Case {
        int crystals;
        bool closes;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        Hold({{CRYSTALS, c.crystals}});
        int closed = 0;
        PartyMiniGameNotEnoughWindow* window = Open<PartyMiniGameNotEnoughWindow>([&closed](PartyMiniGameNotEnoughWindow& opened) {
            opened.Init("forest", {ItemCount(FLOUR, 2)}, "", "forest_not_enough_desc", [&closed] { ++closed; }, false);
        });
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Price(), 4);
        EXPECT_EQ(window->textTitle->GetText(), "story_not_enough_title");
        Tap(*window->buyButton);
        Tap(*window->buyButton);
        EXPECT_EQ(window->WasClose(), c.closes) << c.crystals;
        // After a paid purchase the action has already run once, so the Close below must not run
        // it again; in the unpaid case that Close is what runs it.
        EXPECT_EQ(closed, c.closes ? 1 : 0) << c.crystals;
        EXPECT_EQ(Game::User->Bank->curRef, c.closes ? "diamonds_buy_forest_party_flour" : "") << c.crystals;
        window->Close();
        EXPECT_EQ(closed, 1) << "a plain close runs the action too, once";
        Frames(40);
    }
}

} // namespace
