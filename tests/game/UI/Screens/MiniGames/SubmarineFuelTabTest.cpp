// The submarine lobby's fuel tab from its template: its layouts with and
// without the player's bank position, the contract tickets' sides and timers,
// the speed-up's bank referrer and the fuel packs' growing icons.

#include "game/Core/Controllers/SubmarineEventFixture.h"
#include "game/Static/Contracts/OneFarmContract.h"
#include "game/UI/Hints/GameHintBuilder.h"

#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Static/Bank/UserBank.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "Utils/Utils.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelFreeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelOfferItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelShopItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/Shop/UserShop.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the lobby on its fuel tab with a bank, a shop and a room made from JSON, then checks the
// shop clips, the tickets and the offer clips on the real window. The constructor prepares the
// bank and shop; each test describes the player's room with Room, and mostly builds its tickets
// with Slot, before OpenFuel shows the window. Time is moved by replacing the device clock and
// calling the tab's timer by hand, while Frames lets fades and closing run. Button presses go
// straight into the click streams.
class SubmarineFuelTabTest : public test::SubmarineEventFixture {
protected:
    SubmarineFuelTabTest()
    {
        StoreFiles();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::User->Bank = std::make_shared<UserBank>();
        // Position 101 is the one a room names in "pos" when the bank position should take the
        // third place.
        Game::User->Bank->Update(engine::json::Value::parse(R"({"101": {"id": 101, "its": [{"id": 1601, "cnt": 10}]}})"));
        // Three fuel packs for crystals.
        Game::User->Shop = std::make_shared<UserShop>();
        // The packs hold 1, 5 and 20 of the item. The differing counts let a test tell from the
        // number shown which pack a clip was given.
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "41": {"id": 41, "item": 1601, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]},
            "42": {"id": 42, "item": 1601, "cnt": 5, "it_in": [{"id": 2, "cnt": 12}]},
            "43": {"id": 43, "item": 1601, "cnt": 20, "it_in": [{"id": 2, "cnt": 40}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
    }

    SubmarineMainWindowFuel& OpenFuel()
    {
        // The tab is set in the init callback, so the fuel panel is the first one shown. The
        // returned panel belongs to the lobby and is valid while that window lives.
        SubmarineMainWindow* lobby = Windows->ScreenChange<SubmarineMainWindow>(
            false, [](SubmarineMainWindow& window) { window.Init(SubmarineMainWindow::BM_FUEL); }, true);
        Frames(3);
        EXPECT_NE(lobby, nullptr);
        EXPECT_NE(lobby->fuelPanel.Get(), nullptr);
        return *lobby->fuelPanel;
    }

    // Returns one keyed entry without outer braces, so entries can be joined with commas inside
    // "slot". An end time of 0 gives a ticket with no exchange running; a time after NOW gives one
    // in progress.
    static std::string Slot(int id, std::int64_t endsAt)
    {
        return "\"" + std::to_string(id) + R"(": {"tm": 600, "contr_tm": )" + std::to_string(endsAt)
            + R"(, "speedup": 10, "in_items": [{"id": 1602, "cnt": 5}], "out_items": [{"id": 1601, "cnt": 1}]})";
    }

    // A missing part counts as not shown. The node's own flag is read, so a hidden parent makes no
    // difference to the answer.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    WindowsController* Windows = nullptr;
};

TEST_F(SubmarineFuelTabTest, TheNormalLayoutShowsThreePacksOrTwoAndTheBankPositionThird)
{
    struct Case {
        const char* what;
        std::string me;
        bool bankThird;
    };
    // The two rooms differ in "pos" alone, so whatever changes in the third clip comes from the
    // bank position.
    for (const Case& c : {Case{"no bank position", R"("next_map": 2, "slot": {)" + Slot(1, 0) + "}", false},
             Case{"a bank position", R"("next_map": 2, "pos": 101, "slot": {)" + Slot(1, 0) + "}", true}}) {
        Room(c.me);
        SubmarineMainWindowFuel& fuel = OpenFuel();
        EXPECT_FALSE(fuel.IsOfferLayout()) << c.what;
        ASSERT_EQ(fuel.shopItemClips.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const SubmarineFuelShopItemClip& clip = *fuel.shopItemClips[static_cast<std::size_t>(i)];
            EXPECT_TRUE(Shown(&clip)) << c.what << " " << i;
            // Just the clip at index 2 may turn into the bank's offer, and just when the room
            // names a position; the first two stay shop packs in both layouts.
            EXPECT_EQ(clip.IsRealItem(), c.bankThird && i == 2) << c.what << " " << i;
            // Icons grow by 0.07 a place: 1, 1.07 and 1.14. The bank position follows the same
            // rule as the pack it replaces.
            EXPECT_FLOAT_EQ(clip.IconScale(), 1 + 0.07f * static_cast<float>(i));
        }
        EXPECT_EQ(fuel.shopItemClips[1]->itemCountView->Count(), 5) << "the shop's second pack";
        EXPECT_TRUE(Shown(fuel.freeFuelItem.Get()));
        EXPECT_EQ(fuel.freeFuelItem->State(), SubmarineFuelFreeItemClip::STATE_PAUSE) << "the free fuel is never due on the client";
        for (const auto& offer : fuel.offerItemsClips) {
            EXPECT_FALSE(Shown(offer.Get()));
        }
        // The lobby is closed and given time to go, so the next case opens a fresh window on its
        // own room.
        SubmarineMainWindow::Instance->Close();
        Frames(40);
    }
}

TEST_F(SubmarineFuelTabTest, ATicketTurnsBackToItsExchangeAtZeroAndItsTimerWaitsForAPurchase)
{
    // The exchange ends two seconds from NOW. The test then looks at one second in, when it is
    // still running, and at three seconds, when it is over.
    Room(R"("next_map": 2, "slot": {)" + Slot(1, NOW + 2) + "}");
    SubmarineMainWindowFuel& fuel = OpenFuel();
    SubmarineFuelTicketItem& ticket = *fuel.GetItems()[0];
    EXPECT_EQ(ticket.State(), SubmarineFuelTicketItem::STATE_PROCESSING);
    EXPECT_TRUE(Shown(ticket.btnSpeedup.Get()));
    EXPECT_FALSE(Shown(ticket.btnStart.Get()));
    const std::string shown = ticket.timerText->GetText();

    // Time has to move for the check to mean anything: one second later the timer would normally
    // show a new text, so an unchanged one proves that BuyInProgress holds it.
    GameTime::SetDeviceClock([] { return NOW + 1; });
    GameTime::SetDirty();
    fuel.BuyInProgress = true;
    fuel.OnTimer();
    EXPECT_EQ(ticket.timerText->GetText(), shown) << "frozen while a purchase runs";
    fuel.BuyInProgress = false;

    GameTime::SetDeviceClock([] { return NOW + 3; });
    GameTime::SetDirty();
    // The purchase flag is down again and the end has passed, so this single tick turns the ticket
    // round. State and buttons change at once, while the two sides still need frames to fade.
    fuel.OnTimer();
    EXPECT_EQ(ticket.State(), SubmarineFuelTicketItem::STATE_INACTIVE);
    EXPECT_TRUE(Shown(ticket.btnStart.Get()));
    EXPECT_FALSE(Shown(ticket.btnSpeedup.Get()));
    // The slot needs one kind of item, so one child means the list was rebuilt and not added to.
    EXPECT_EQ(ticket.itemsContainer->ChildCount(), 1u) << "a fresh need list";
    Frames(30);
    EXPECT_FLOAT_EQ(ticket.exchangeSide->Alpha(), 1) << "faded in";
    EXPECT_FALSE(ticket.timerSide->GetGameObject().ActiveSelf()) << "faded out and put away";
}

TEST_F(SubmarineFuelTabTest, ANeededItemHintsWhereItIsMadeOrFromWhichLevelItsContractOpens)
{
    // The player is at level 5; the coins' contract opens at 5 or 6.
    Game::User->Level = std::make_shared<GameLevel>();
    Game::User->Level->Id = 5;
    auto& hud = engine::GameObject::Create("Hud").AddComponent<HUD>();
    test::GameHintBuilder(&hud.GetGameObject(), hud);
    Game::HUD = &hud;
    // The level stays at 5 and the contract's opening level moves. At 5 the contract is already
    // available and the hint tells where the item is made; at 6 it is not, and the hint names
    // level 6.
    for (const bool available : {true, false}) {
        test::OneFarmContract(COIN, available ? 5 : 6);
        Room(R"("next_map": 2, "slot": {)" + Slot(1, 0) + "}");
        SubmarineFuelTicketItem& ticket = *OpenFuel().GetItems()[0];
        ASSERT_EQ(ticket.itemsContainer->ChildCount(), 1u);
        auto* display = ticket.itemsContainer->Children()[0]->GetComponent<HintDisplayMouseDown>();
        ASSERT_NE(display, nullptr) << "available " << available;
        // Setting the property takes the place of holding the pointer down on the item. The hint
        // needs some frames before Current has it.
        display->ShowHint.SetValue(true);
        Frames(10);
        auto* header = dynamic_cast<HeaderTextHint*>(display->Current());
        if (available) {
            EXPECT_NE(dynamic_cast<ItemProductionHint*>(display->Current()), nullptr) << "an available contract tells where the item is made";
        } else {
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->header->GetText(), Utils::Localize("need_level_desc", {"6"}));
        }
        // The hint is released before its window closes, so the next round starts with none on
        // display.
        display->ShowHint.SetValue(false);
        Windows->CloseAllScreens();
        Frames(30);
    }
    // Game::HUD is global and points to a component of this test's scene, so it is cleared before
    // that scene goes.
    Game::HUD = {};
}

TEST_F(SubmarineFuelTabTest, ASpeedUpWithoutCrystalsRecordsItsBankReferrerAndSendsNothing)
{
    // The end lies 300 seconds ahead, so the ticket is in progress and offers its speed-up.
    Room(R"("next_map": 2, "slot": {)" + Slot(1, NOW + 300) + "}");
    SubmarineFuelTicketItem& ticket = *OpenFuel().GetItems()[0];
    Tap(*ticket.btnSpeedup);
    // The second tap checks that repeating the attempt does not let a request through either.
    Tap(*ticket.btnSpeedup);
    EXPECT_EQ(Game::User->Bank->curRef, "diamonds_submarine_fuel_speed");
    EXPECT_TRUE(Sent("submarine_speedup_contract").empty());
}

TEST_F(SubmarineFuelTabTest, ARoomWithMoreSlotsThanTicketsBindsTheTicketsThereAre)
{
    // Four slots meet three tickets. They are bound in order of slot id, so the last ticket holds
    // slot 3 and slot 4 has none.
    Room(R"("next_map": 2, "slot": {)" + Slot(1, 0) + ", " + Slot(2, 0) + ", " + Slot(3, 0) + ", " + Slot(4, 0) + "}");
    SubmarineMainWindowFuel& fuel = OpenFuel();
    ASSERT_EQ(fuel.GetItems().size(), 3u);
    for (const auto& ticket : fuel.GetItems()) {
        ASSERT_NE(ticket->UserFuelSlot, nullptr);
    }
    EXPECT_EQ(fuel.GetItems()[2]->UserFuelSlot->SlotId, 3);
}

TEST_F(SubmarineFuelTabTest, AnOfferPositionSoldOutOnlyFloatsAndAnAdvertWithoutRewardIsLocked)
{
    // The room has no slots, as this test binds an offer clip directly and needs no ticket.
    Room(R"("next_map": 2)");
    SubmarineMainWindowFuel& fuel = OpenFuel();
    SubmarineFuelOfferItemClip& clip = *fuel.offerItemsClips[1];
    auto soldOut = std::make_shared<OfferBuyTimePositionData>();
    soldOut->Id = 2;
    // A buy limit of 0 means none left: the button stays visible but is locked with the sold
    // caption, and the sale panel is put away.
    soldOut->BuyLimit = 0;
    soldOut->Item = ItemCount(FUEL, 3);
    clip.Init(SubmarineMainWindow::Instance.Get(), soldOut, 1);
    EXPECT_EQ(clip.buyButton->Text(), "sold_label");
    EXPECT_TRUE(clip.buyButton->Locked);
    EXPECT_FALSE(clip.salePanel->ActiveSelf());
    // The index passed to Init sets the size as it does for the shop packs: index 1 gives 1 +
    // 0.07.
    EXPECT_FLOAT_EQ(clip.IconScale(), 1.07f);

    auto advert = std::make_shared<OfferBuyTimePositionData>();
    advert->Id = 2;
    advert->AdPoint = 25;
    advert->Item = ItemCount(FUEL, 3);
    // The same clip is initialised again, so the advert must also undo the sold-out look. A
    // position with an ad point swaps the buy button for the advert button.
    clip.Init(SubmarineMainWindow::Instance.Get(), advert, 1);
    EXPECT_TRUE(Shown(clip.adBtn.Get()));
    EXPECT_FALSE(Shown(clip.buyButton.Get()));
    EXPECT_TRUE(clip.adBtn->Locked) << "no advert partner here has a reward";
}

} // namespace
