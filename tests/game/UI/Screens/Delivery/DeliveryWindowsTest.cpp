// The delivery car's windows: the hire plans' day words and sale badge, the
// search window's hire row and its closing when the hire ends, the result
// window's one marked offer bought by its id (never past the window's slots,
// never with none marked), and the rest window's ticket offer giving way to
// "ok" once the hire is over.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Delivery/DeliveryItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/Screens/Delivery/DeliveryChooseItemView.h"
#include "UI/Screens/Delivery/DeliveryChooseItemWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseResultView.h"
#include "UI/Screens/Delivery/DeliveryChooseResultWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseWindow.h"
#include "UI/Screens/Delivery/DeliveryRestWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Delivery/UserDelivery.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a hire catalogue of three plans, a player's delivery state and a window controller for
// each test. Item 2 pays for both plans and offers. The tests move TimeEnd, TimeRest and
// SaleTimeEnd relative to the game clock to put the car into the state they need.
class DeliveryWindowsTest : public test::ProductionSceneFixture {
protected:
    // Has to match the id of "ticket_scar" in the catalogue loaded below.
    static constexpr int TICKET = 7;
    static constexpr std::int64_t DAY = 86400;

    DeliveryWindowsTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"}, "7": {"id": 7, "#id": "ticket_scar"},
                "20": {"id": 20, "#id": "Wheat", "type": "silos", "scar2": 4}}})"}});
        Game::User->Delivery = std::make_shared<UserDelivery>(*Game::User);
        Game::Static->Delivery = std::make_shared<::Delivery>();
        // The id is the list's size before the push plus one, so the plans for 1, 3 and 7 days get
        // ids 1, 2 and 3. The normal price is 10 a day and the sale price 7 a day: the week costs
        // 70, or 49 with the badge's 30 percent off.
        for (int days : {1, 3, 7}) {
            DeliveryItem plan;
            plan.Id = static_cast<int>(Game::Static->Delivery->All.size()) + 1;
            plan.CommonData = DeliveryData{days, ItemCount(2, 10 * days), 0};
            plan.SaleData = DeliveryData{days, ItemCount(2, 7 * days), 30};
            Game::Static->Delivery->All.push_back(plan);
        }
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Frames(2);
        // Whatever was queued during the set-up is dropped, since the tests compare the whole
        // queue with what their own taps send.
        Queued.clear();
    }
    // The delivery state was built on a reference to the user, so it is released here, before the
    // base fixture's destructor runs.
    ~DeliveryWindowsTest() override { Game::User->Delivery.reset(); }

    static UserDelivery& Delivery() { return *Game::User->Delivery; }
    static MapObjectDeliveryCar& Car() { return *Home().DeliveryCar.Get(); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // Looks at the node's own flag only; a hidden parent does not count. The part must not be
    // null.
    static bool Shown(const engine::Component* part) { return part->GetGameObject().ActiveSelf(); }
    // Leaves a hire running for another day with three offers waiting. The ids 1 to 3 differ from
    // the slot indices 0 to 2, so a test can tell a purchase sent by id from one sent by position.
    void OfferThree()
    {
        Delivery().DeliveryItem = Game::Static->Items->Get(WHEAT);
        Delivery().TimeEnd = GameTime::Now() + DAY;
        Delivery().Offered = std::vector<UserDeliveryOffer>{
            {1, 10, ItemCount(2, 5)}, {2, 20, ItemCount(2, 9)}, {3, 30, ItemCount(2, 12)}};
    }

    WindowsController* Windows = nullptr;
};

TEST_F(DeliveryWindowsTest, APlanReadsItsDaysAndShowsTheSaleOnlyWhileOneRuns)
{
    struct Case {
        int days;
        const char* word;
    };
    // The last digit decides in these cases: 1, 11 and 21 take the singular key, 2, 12 and 25 the
    // plural one. That 11 goes with the singular is intended here.
    for (const Case c : {Case{1, "day_one"}, Case{11, "day_one"}, Case{21, "day_one"}, Case{2, "day_many"},
             Case{12, "day_many"}, Case{25, "day_many"}}) {
        EXPECT_EQ(DeliveryChooseItemView::DaysWordKey(c.days), c.word) << c.days;
    }

    DeliveryChooseWindow* window = DeliveryChooseWindow::Of(*Windows, Car());
    Frames(2);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Items.size(), 3U);
    // Slots follow the order of the plans, so index 2 is the 7-day plan: 7 * 10 = 70.
    DeliveryChooseItemView& week = *window->Items[2];
    EXPECT_EQ(week.days_count->GetText(), "7");
    EXPECT_EQ(week.money->GetText(), "70");
    // The badge is the parent node of the sale text, so its flag is the one to ask.
    EXPECT_FALSE(week.sale->GetGameObject().Parent()->ActiveSelf()) << "no hire sale: no badge";
    for (const auto& plan : window->Items) {
        const auto* caption = plan->button->GetGameObject().GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetText(), Utils::Localize("hire")) << "a plan's button says what it does";
    }
    // The plans' row keeps equal margins in its container.
    const engine::RectTransform& first = engine::RectTransform::Ensure(window->Items.front()->GetGameObject());
    const engine::RectTransform& last = engine::RectTransform::Ensure(window->Items.back()->GetGameObject());
    // The right margin is the container's width less the last plan's x and width: in a container
    // 900 wide, a last plan at 620 that is 240 wide leaves 40. This holds while x is measured from
    // the container's left edge to the plan's left edge, so a change of anchor or pivot upsets the
    // sum.
    const float left = first.AnchoredPosition().x;
    const float right = engine::RectTransform::Ensure(*window->itemsContainer).SizeDelta().x - last.AnchoredPosition().x
        - last.SizeDelta().x;
    // Without this check a row with no margin on either side would pass as equal.
    EXPECT_GT(left, 0);
    EXPECT_FLOAT_EQ(left, right);
    window->Close();
    Frames(30);

    // The sale begins only after the first window has closed, so a newly opened window has to pick
    // it up.
    Delivery().SaleTimeEnd = GameTime::Now() + DAY;
    window = DeliveryChooseWindow::Of(*Windows, Car());
    Frames(2);
    ASSERT_NE(window, nullptr);
    DeliveryChooseItemView& onSale = *window->Items[2];
    EXPECT_TRUE(onSale.sale->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(onSale.sale->GetText(), "-30%");
    // The struck price is the normal 70, while the price to pay comes from the sale data: 7 * 7 =
    // 49.
    EXPECT_EQ(onSale.oldPrice->GetText(), "70");
    EXPECT_EQ(onSale.money->GetText(), "49");
}

// A truck in its timed premium look reads the look's time left under the
// plans, and "premium_object_timeleft_end" once that time is up.
TEST_F(DeliveryWindowsTest, APremiumTruckTellsTheTimeLeftOfItsLook)
{
    if (Game::User->Skins == nullptr) {
        Game::User->Skins = std::make_shared<UserSkins>(*Game::User);
    }
    // Two hours and five minutes ahead, so the time left has both an hour and a minute part to
    // show.
    auto skin = std::make_shared<UserSkin>(0, GameTime::Now() + 2 * 3600 + 5 * 60);
    // The map shares this object with the test, so the change of EndTime further down reaches the
    // open window without another insert.
    Game::User->Skins->Skins.insert_or_assign("delivery", skin);
    DeliveryChooseWindow* window = DeliveryChooseWindow::Of(*Windows, Car());
    Frames(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->lifeTimer.Get()));
    // The expected text is made from the time left now, after the frames have run, and not from
    // the 7500 seconds set at the start.
    const std::string time = TextFormatting::GetCharNumericTime(skin->TimeLeft(), true, 2, true, false);
    EXPECT_NE(window->lifeTimer->GetText().find(time), std::string::npos) << window->lifeTimer->GetText();
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the label begins with the caption.
    EXPECT_EQ(window->lifeTimer->GetText().rfind(Utils::Localize("premium_object_timeleft"), 0), 0U) << window->lifeTimer->GetText();

    // The look ends while the window stays open, so the label has to change by itself.
    skin->EndTime = GameTime::Now();
    Later(2);
    EXPECT_EQ(window->lifeTimer->GetText(), Utils::Localize("premium_object_timeleft_end"));
    Game::User->Skins->Skins.erase("delivery");
}

TEST_F(DeliveryWindowsTest, AConfirmedPlanClosesTheWindowAndAShortPriceSendsNothing)
{
    // A handle and not a plain pointer, because the window may be destroyed by the second tap; an
    // empty handle then counts as closed.
    const engine::Handle<DeliveryChooseWindow> window(DeliveryChooseWindow::Of(*Windows, Car()));
    Frames(2);
    ASSERT_TRUE(window);
    // The 3-day plan costs 30 of item 2, and this test gives the player none.
    BasicButton& hire = *window->Items[1]->button;
    Tap(hire);
    EXPECT_FALSE(window->WasClose()) << "the first tap only asks again";
    Tap(hire);
    EXPECT_TRUE(!window || window->WasClose());
    EXPECT_FALSE(Delivery().LastRequestPromise.has_value()) << "30 crystals short: nothing sent";
}

TEST_F(DeliveryWindowsTest, TheSearchShowsTheHireUnderThirtyDaysAndClosesWhenItEnds)
{
    struct Case {
        std::int64_t left;
        bool rowShown;
    };
    // The limit is strict: with exactly 30 days left the row is hidden, with 29 it shows.
    for (const Case c : {Case{30 * DAY, false}, Case{29 * DAY, true}}) {
        Delivery().TimeEnd = GameTime::Now() + c.left;
        DeliveryChooseItemWindow* window = DeliveryChooseItemWindow::Of(*Windows, Car());
        Frames(2);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(window->timeLeftValue.Get()), c.rowShown) << c.left;
        EXPECT_FALSE(Shown(window->FindButton.Get())) << "no item chosen yet";
        window->Close();
        Frames(30);
    }

    // Five seconds leave room to choose an item first; the ten that pass below then outlast the
    // hire.
    Delivery().TimeEnd = GameTime::Now() + 5;
    const engine::Handle<DeliveryChooseItemWindow> window(DeliveryChooseItemWindow::Of(*Windows, Car()));
    Frames(2);
    window->SelectItem(Game::Static->Items->Get(WHEAT));
    EXPECT_TRUE(Shown(window->FindButton.Get()));
    EXPECT_EQ(window->FindItem->GetItem()->Id, WHEAT);
    Later(10);
    EXPECT_TRUE(!window || window->WasClose()) << "the hire ran out";
}

TEST_F(DeliveryWindowsTest, TheMarkedOfferIsBoughtByItsId)
{
    OfferThree();
    // 100 covers each of the offers' prices, 5, 9 and 12, so money cannot be what stops the
    // purchase.
    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 100, 1);
    const engine::Handle<DeliveryChooseResultWindow> window(DeliveryChooseResultWindow::Of(*Windows, Car()));
    Frames(2);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Offers.size(), 3U);
    EXPECT_TRUE(window->Offers[0]->IsSelected());
    EXPECT_EQ(window->Offers[2]->ItemView->Count(), 30);

    // Only one offer may be marked: a tap on the third has to clear the mark the first one got at
    // opening.
    Tap(*window->Offers[2]->button);
    EXPECT_FALSE(window->Offers[0]->IsSelected());
    EXPECT_TRUE(window->Offers[2]->IsSelected());
    Tap(*window->buttonBuy);
    Frames(2);
    // Stops the test here if nothing was sent, because the next line reads the first queue entry.
    ASSERT_EQ(Actions(), std::vector<std::string>{"scarbuyit"});
    // The request carries the offer's id 3, not its slot index 2.
    EXPECT_EQ(Queued[0]["id"], 3);
    EXPECT_TRUE(!window || window->WasClose());
}

TEST_F(DeliveryWindowsTest, AnOffersAmountReadsApartFromItsPrice)
{
    OfferThree();
    const engine::Handle<DeliveryChooseResultWindow> window(DeliveryChooseResultWindow::Of(*Windows, Car()));
    Frames(2);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Offers.size(), 3U);
    const DeliveryChooseResultView& offer = *window->Offers[2];
    // Both count texts have to exist before the lines below read them.
    ASSERT_TRUE(offer.ItemView->count && offer.PriceView->count);
    EXPECT_EQ(offer.ItemView->count->GetText(), "x30");
    EXPECT_EQ(offer.PriceView->count->GetText().find('x'), std::string::npos) << offer.PriceView->count->GetText();
}

TEST_F(DeliveryWindowsTest, OffersAreBoundOnlyToTheSlotsThereAre)
{
    struct Case {
        const char* name;
        int offers;
        int boundSlots;
        bool buyOn;
    };
    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 100, 1);
    // With three slots, five offers fill all three and the last two are left out; two offers leave
    // the third slot without an offer; none at all turns the buy button off.
    for (const Case c : {Case{"more offers than slots", 5, 3, true}, Case{"fewer offers", 2, 2, true},
             Case{"no offer", 0, 0, false}}) {
        Delivery().DeliveryItem = Game::Static->Items->Get(WHEAT);
        // Starts a new, empty list for each case, so offers do not pile up. The case without
        // offers thus has a list that is present but empty, which differs from having no list.
        Delivery().Offered.emplace();
        for (int id = 1; id <= c.offers; ++id) {
            Delivery().Offered->push_back({id, id * 10, ItemCount(2, id)});
        }
        DeliveryChooseResultWindow* window = DeliveryChooseResultWindow::Of(*Windows, Car());
        Frames(2);
        ASSERT_NE(window, nullptr) << c.name;
        int bound = 0;
        for (const auto& view : window->Offers) {
            bound += view->Offer.has_value() ? 1 : 0;
        }
        EXPECT_EQ(bound, c.boundSlots) << c.name;
        EXPECT_EQ(window->buttonBuy->ButtonEnabled(), c.buyOn) << c.name;
        // The tap is sent with the button off as well, so the case without offers also checks that
        // nothing is queued.
        Tap(*window->buttonBuy);
        Frames(2);
        EXPECT_EQ(Queued.empty(), !c.buyOn) << c.name;
        // The next case reads this queue again and would otherwise see the purchase made here.
        Queued.clear();
        Frames(30);
    }
}

TEST_F(DeliveryWindowsTest, TheTicketOfferTurnsToOkWhenTheHireEnds)
{
    struct Case {
        const char* name;
        int tickets;
        std::int64_t hire;
        bool ticketShown;
    };
    // The hire is given in seconds from now. The ticket button needs both a ticket and a running
    // hire; if either is missing, "ok" takes its place.
    for (const Case c : {Case{"tickets and a hire", 2, 5, true}, Case{"no ticket", 0, 5, false},
             Case{"hire over", 2, 0, false}}) {
        // The player's items carry over from case to case, so the tickets are taken away before
        // the wanted number is added. Otherwise "no ticket" would start with the two from the case
        // before.
        Game::User->Items->RemoveItems(*Game::Static->Items->Get(TICKET), Game::Static->Items->Get(TICKET)->UserAmount(1, false), 1);
        Game::User->Items->AddItems(*Game::Static->Items->Get(TICKET), c.tickets, 1);
        Delivery().TimeEnd = GameTime::Now() + c.hire;
        // The rest has to outlast the ten seconds that pass below, so that the window is still
        // open when the 5-second hire ends.
        Delivery().TimeRest = GameTime::Now() + 60;
        DeliveryRestWindow* window = DeliveryRestWindow::Of(*Windows);
        Frames(2);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(Shown(window->buttonTicket.Get()), c.ticketShown) << c.name;
        EXPECT_EQ(Shown(window->buttonOk.Get()), !c.ticketShown) << c.name;
        if (c.ticketShown) {
            EXPECT_EQ(window->buttonTicket->Text(), "ticket_speed_up") << "the key stands in for the text";
            Later(10);
            EXPECT_FALSE(Shown(window->buttonTicket.Get())) << "the hire ended during the rest";
            EXPECT_TRUE(Shown(window->buttonOk.Get()));
        }
        window->Close();
        Frames(30);
    }

    // Now the rest is the shorter time: ten seconds pass it and the window closes without a tap.
    Delivery().TimeRest = GameTime::Now() + 5;
    const engine::Handle<DeliveryRestWindow> resting(DeliveryRestWindow::Of(*Windows));
    Later(10);
    EXPECT_TRUE(!resting || resting->WasClose()) << "the rest is over";
}

} // namespace
