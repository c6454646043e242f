// The helicopter orders window: the slot faces with an order in the helicopter,
// a cool-down that runs out with the window open, the flights offers and their
// advert, the free series asked for once, bars with an unset whole, and the
// hand-in with its commands, timings and the quiet buttons of the order it
// hands in; the help over the window on the first visit.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Helicopter/OrdersHelicopterBuyItem.h"
#include "UI/Screens/Helicopter/OrdersHelicopterHelpWindow.h"
#include "UI/Screens/Helicopter/OrdersHelicopterItem.h"
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the real orders window over a board filled from JSON sections, with scripted adverts and a
// clock that stands still unless Wait moves it. A test applies a section with Apply, often built
// from Offer, then calls Open and reads the window's containers. The constructor subscribes to the
// query manager, so each queued operation leaves its action name in Sent, in order. Because the
// clock is fixed at NOW, timers can be compared as exact texts.
class OrdersHelicopterWindowTest : public test::AdvertFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    OrdersHelicopterWindowTest() : test::AdvertFixture(std::make_unique<test::ScriptedAdverts>(), true)
    {
        // Only the items the sections name are loaded: 20 is what the orders ask for, 50 the
        // series reward, 2 the currency of speed-ups and offers. A section that names another id
        // needs it added here.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "20": {"id": 20, "#id": "Egg"},
                "50": {"id": 50, "#id": "estate_money"}}})"}}));
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u1";
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        // Reads the member through this, so Wait can move the time for one fixture without a
        // shared variable.
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::UpdateFromServer(NOW);
        UseNetwork();
        // Subscribed after UseNetwork, which sets up the manager the tests queue into.
        _sent = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            const std::string text = engine::json::ToText(operation->RequestObject()->Write());
            // The searched key, with its quotes and colon, is 10 characters long, so at + 10 is
            // where the value starts and the next quote ends it: "action":"estate_order_end" gives
            // estate_order_end. A request without the key is kept whole, so it still shows up in a
            // failed check.
            const std::size_t at = text.find(R"("action":")");
            Sent.push_back(at == std::string::npos ? text : text.substr(at + 10, text.find('"', at + 10) - at - 10));
        });
    }
    // Ends the subscription before any member is destroyed, as its callback writes to Sent.
    ~OrdersHelicopterWindowTest() override { _sent.Dispose(); }

    static UserEstateOrders& Board() { return *Game::User->EstateOrders; }
    // Takes a section in the server's own JSON form through the same Update the game uses. A
    // section that does not parse fails the test but returns only from here.
    static void Apply(const std::string& section)
    {
        auto record = engine::json::FromText<ServerEstateOrders>(section);
        ASSERT_TRUE(record.has_value()) << section;
        Board().Update(&*record);
    }
    // Slot `slot` offers an order of `cnt` eggs for 40 score, to be taken `wait` seconds from now.
    static std::string Offer(int slot, std::int64_t wait = 0, int advert = 0)
    {
        // Gives one keyed entry without outer braces, so that several can be joined with commas
        // inside "data". The type is the digit 1 followed by the slot, so slot 3 gets type 13.
        // "stm" is when the order can be taken: with wait 0 it is NOW and the order is open at
        // once, with wait 2 the slot cools down for two seconds. An advert of 0 means the order
        // has none.
        return "\"" + std::to_string(slot) + R"(": {"type": 1)" + std::to_string(slot) + R"(, "score": 40, "cnt": 3,
            "time": 600, "stm": )" + std::to_string(NOW + wait) + R"(, "advert_id": )" + std::to_string(advert)
            + R"(, "speed_up": {"id": 2, "cnt": 3}, "data": {"type": "use_item", "item": [20]}})";
    }
    // The window arrives through a promise, so frames must run before the pointer is set. It is
    // null when the window did not open in that time, which is why the tests assert on it first.
    OrdersHelicopterWindow* Open()
    {
        OrdersHelicopterWindow* window = nullptr;
        OrdersHelicopterWindow::Of(*Windows).Done([&window](OrdersHelicopterWindow* opened) { window = opened; });
        Frames(40);
        return window;
    }
    // A first visit to a series of three flights with one order offered: its help comes over the window.
    OrdersHelicopterWindow* OpenOnAFirstVisit()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        // The value 1 is what makes the window bring up its help; showing it raises the value, so
        // the help does not return. It has to be set before Open.
        Game::User->Settings->SetEstateHelicopterTutor(1);
        Apply(R"({"flights_left": 3, "flights_total": 3, "score_need": 100, "data": {)" + Offer(1) + "}}");
        return Open();
    }
    // Moves the clock in one jump and then runs the matching number of frames, plus one for
    // rounding. The clock takes whole seconds only: Wait(1.6f) would move it by 1 while running
    // frames for 1.6.
    void Wait(float seconds)
    {
        _now += static_cast<std::int64_t>(seconds);
        GameTime::SetDirty();
        Frames(static_cast<int>(seconds / FRAME) + 1);
    }
    // Looks at the whole chain of parents, so a node inside a hidden container counts as hidden
    // even when its own flag is set. An unset handle also counts as hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveInHierarchy(); }
    // The placeholder keeps a missing text apart from an empty one in a failed check.
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Asks whether the button takes presses, not whether it is visible; a locked slot keeps its
    // button in view but disabled.
    static bool Enabled(const engine::Handle<ButtonText>& button)
    {
        return button && button->Button() != nullptr && button->Button()->Interactable();
    }
    static int Count(const std::vector<std::string>& sent, const std::string& action)
    {
        return static_cast<int>(std::count(sent.begin(), sent.end(), action));
    }

    // Action names in the order they were queued; the hand-in test relies on that order.
    std::vector<std::string> Sent;

private:
    std::int64_t _now = NOW;
    engine::Disposable _sent;
};

TEST_F(OrdersHelicopterWindowTest, AnOrderInTheHelicopterInSlotTwoLocksTheOtherSlots)
{
    // The order in the helicopter is described by the order_ fields beside "data", not by an entry
    // for slot 2 inside it; "active_slot" says which face shows it.
    Apply(R"({"flights_left": 2, "flights_total": 3, "score_need": 100, "data": {)" + Offer(1) + ", " + Offer(3)
        + R"(}, "active_slot": 2, "order_type": 21, "order_cnt": 4, "order_score": 30, "order_prg": 1,
        "order_etm": 1700000500, "order_data": {"type": "use_item", "item": [20]}})");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->items.size(), 3u);
    EXPECT_TRUE(Shown(window->itemsContainer));
    EXPECT_FALSE(Shown(window->buyContainer));
    EXPECT_EQ(TextOf(window->activeContainer.count), "2/3");

    // Items count from 0, so the order in slot 2 is items[1] and the locked neighbours below are 0
    // and 2.
    const OrdersHelicopterItem& running = *window->items[1];
    EXPECT_TRUE(Shown(running.mainContainer.root));
    EXPECT_FALSE(Shown(running.lockIcon));
    EXPECT_TRUE(Shown(running.mainContainer.progressRoot));
    EXPECT_FALSE(running.mainContainer.btnTake->GetGameObject().ActiveSelf()) << "a running order is not taken again";
    // Progress 1 of 4 gives the 25% below, and the end time 1700000500 is 500 seconds after NOW,
    // which is 8 minutes 20.
    EXPECT_EQ(TextOf(running.mainContainer.count), "1/4");
    EXPECT_EQ(TextOf(running.mainContainer.progressContainer.count), "25%");
    EXPECT_EQ(TextOf(running.mainContainer.timer), "00:08:20");

    for (std::size_t locked : {0u, 2u}) {
        const OrdersHelicopterItem& item = *window->items[locked];
        EXPECT_TRUE(Shown(item.mainContainer.root)) << locked;
        EXPECT_TRUE(item.disabled) << locked;
        EXPECT_TRUE(Shown(item.lockIcon)) << locked;
        EXPECT_FALSE(Shown(item.mainContainer.progressRoot)) << locked;
        EXPECT_FALSE(Enabled(item.mainContainer.btnTake)) << locked;
        EXPECT_FALSE(Shown(item.mainContainer.headerMask)) << locked;
    }
}

// The help comes over the window, so the back key closes the help and leaves
// the orders; it comes once.
TEST_F(OrdersHelicopterWindowTest, TheFirstVisitsHelpLiesOverTheWindowAndComesOnce)
{
    OrdersHelicopterWindow* window = OpenOnAFirstVisit();
    ASSERT_NE(window, nullptr);
    // The list runs from the bottom window to the top one, so the help must be the last entry.
    std::vector<AbstractWindow*> open = Windows->OpenWindows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], window);
    EXPECT_NE(dynamic_cast<OrdersHelicopterHelpWindow*>(open[1]), nullptr) << "the help is on top";
    EXPECT_GT(Game::User->Settings->EstateHelicopterTutor(), 1);

    // Stands for the back key: it closes whichever window is on top, so the same call closes the
    // help here and the orders further down.
    Windows->CloseTopScreen();
    Frames(40);
    open = Windows->OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], window) << "the back key closed the help, not the orders";

    Windows->CloseTopScreen();
    Frames(40);
    // A new window is opened, so the help stays away because of the stored setting and not because
    // of anything the first window remembered.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "no help on the second visit";
}

// Besides a tap beside it, the help has a close button of its own, which
// closes the help and leaves the orders.
TEST_F(OrdersHelicopterWindowTest, TheHelpsCloseButtonClosesTheHelpAndLeavesTheOrders)
{
    OrdersHelicopterWindow* window = OpenOnAFirstVisit();
    ASSERT_NE(window, nullptr);
    auto* help = Windows->GetOpenWindow<OrdersHelicopterHelpWindow>();
    ASSERT_NE(help, nullptr);
    // Found by its path in the help's layout; renaming or moving a node on that path makes this
    // null.
    engine::GameObject* close = help->GetGameObject().Find("Content/Panel/closeButton");
    ASSERT_NE(close, nullptr) << "the help has no close button";
    ASSERT_NE(close->GetComponent<BasicButton>(), nullptr);
    close->GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    Frames(40);
    const std::vector<AbstractWindow*> open = Windows->OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], window);
}

TEST_F(OrdersHelicopterWindowTest, ASlotWithoutAnOrderShowsItsOwnFaceAndNoLock)
{
    // Only slot 1 has an entry in "data", so slot 2 has no order at all, which is a different face
    // from a locked one.
    Apply(R"({"flights_left": 2, "flights_total": 3, "data": {)" + Offer(1) + "}}");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const OrdersHelicopterItem& offered = *window->items[0];
    EXPECT_TRUE(Shown(offered.mainContainer.root));
    EXPECT_FALSE(offered.disabled);
    EXPECT_TRUE(Enabled(offered.mainContainer.btnTake));
    // The offer's "time" of 600 seconds. The same text shows the time left once the order runs.
    EXPECT_EQ(TextOf(offered.mainContainer.timer), "00:10:00") << "the time the order takes";
    const OrdersHelicopterItem& empty = *window->items[1];
    EXPECT_TRUE(Shown(empty.noOrdersContainer.root));
    EXPECT_FALSE(Shown(empty.mainContainer.root));
    EXPECT_FALSE(Shown(empty.lockIcon));

    offered.mainContainer.btnTake->onClick().OnNext(engine::Unit{});
    Frames(2);
    // Taking the order both queues the command and makes it active on the board within two frames,
    // so the face changes without an answer.
    EXPECT_EQ(Count(Sent, "estate_order_activation"), 1);
    EXPECT_TRUE(window->items[0]->order->IsActive()) << "the slot now shows the order in the helicopter";
}

TEST_F(OrdersHelicopterWindowTest, ACoolDownThatRunsOutOffersItsOrderWithTheWindowOpen)
{
    // The order opens at NOW + 2. Opening the window runs 40 frames but leaves the clock alone, so
    // the slot is still cooling down when first checked.
    Apply(R"({"flights_left": 2, "flights_total": 3, "data": {)" + Offer(1, 2) + "}}");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const OrdersHelicopterItem& item = *window->items[0];
    EXPECT_TRUE(Shown(item.timerContainer.root));
    EXPECT_FALSE(Shown(item.mainContainer.root));
    EXPECT_FALSE(item.timerContainer.btnAd->GetGameObject().ActiveSelf()) << "no advert id on the order";

    // Takes the clock one second past the order's start. The same item object is read before and
    // after, so the running window itself has to swap the faces.
    Wait(3);
    EXPECT_TRUE(Shown(item.mainContainer.root));
    EXPECT_FALSE(Shown(item.timerContainer.root));
    EXPECT_NE(Windows->GetOpenWindow<OrdersHelicopterWindow>(), nullptr);
}

// An answer may change the wait's price while its advert plays: the speed-up
// names the price the player was shown when asking.
TEST_F(OrdersHelicopterWindowTest, AnAdvertsSpeedUpNamesThePriceShownWhenItWasAskedFor)
{
    // A wait of 600 seconds keeps the slot cooling down throughout, and advert id 7 is what puts
    // the advert button on it.
    Apply(R"({"flights_left": 2, "flights_total": 3, "data": {)" + Offer(1, 600, 7) + "}}");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const OrdersHelicopterItem& item = *window->items[0];
    ASSERT_TRUE(item.timerContainer.btnAd->GetGameObject().ActiveSelf());
    // Sent keeps only the action names; the price is inside the request, so this test records the
    // whole text.
    std::vector<std::string> queued;
    engine::Disposable sent = Manager().OnAddOperation.Subscribe([&queued](const std::shared_ptr<IOperation>& operation) {
        queued.push_back(engine::json::ToText(operation->RequestObject()->Write()));
    });
    item.timerContainer.btnAd->onClick().OnNext(engine::Unit{});
    // The cast holds because the constructor handed a ScriptedAdverts to the base fixture.
    auto& adverts = static_cast<test::ScriptedAdverts&>(Controller());
    ASSERT_EQ(adverts.Shown, std::vector<int>{7});
    // Raises the price from 3 to 8 while the advert has been shown but not yet answered. Resolving
    // the answer first would leave nothing to tell the two prices apart.
    Apply(R"({"data": {"1": {"speed_up": {"id": 2, "cnt": 8}}}})");
    adverts.Answer.Resolve(AdOptions::Of(7, std::nullopt));
    Frames(2);
    // The callback writes to a local list, so the subscription is ended as soon as the frames have
    // run.
    sent.Dispose();
    ASSERT_EQ(queued.size(), 1u) << ::testing::PrintToString(queued);
    EXPECT_NE(queued[0].find(R"("action":"estate_order_speedup")"), std::string::npos) << queued[0];
    // The count in the request must be the 3 shown at the tap, not the 8 that the board holds by
    // now.
    EXPECT_NE(queued[0].find(R"("c":3)"), std::string::npos) << queued[0];
}

TEST_F(OrdersHelicopterWindowTest, AFlightsOfferShowsItsAdvertOnlyWithAnAdvertIdAndAnAvailablePoint)
{
    // Needs both halves: an id without a ready point and a ready point without an id each leave
    // the ordinary button, and only the last case shows the advert.
    struct Case {
        bool pointReady;
        int advertId;
        bool advertShown;
    };
    // The point, once ready, stays ready: the case without it comes first.
    for (const Case& c : {Case{false, 7, false}, Case{true, 0, false}, Case{true, 7, true}}) {
        if (c.pointReady) {
            ReadyPoint(UserAdType::AD_REWARD_HELICOPTER_ITEM);
        }
        // No flights left switches the window to its offers. "free_tm" lies 3600 seconds after
        // NOW, which is the one hour in the header, and "buy_cnt" 2 is the x2 on the offer.
        Apply(R"({"flights_left": 0, "flights_total": 3, "free_tm": 1700003600, "data": {"1": {"buy_cnt": 2,
            "buy_advert_id": )" + std::to_string(c.advertId) + R"(, "buy_items": {"id": 2, "cnt": 9}}}})");
        OrdersHelicopterWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Shown(window->buyContainer));
        EXPECT_FALSE(Shown(window->itemsContainer));
        const OrdersHelicopterBuyItem& offer = *window->buyItems[0];
        EXPECT_EQ(TextOf(offer.count), "x2");
        EXPECT_EQ(offer.buttonAd->GetGameObject().ActiveSelf(), c.advertShown) << c.pointReady << " " << c.advertId;
        // Exactly one of the two buttons is up in each case, so the offer can always be taken one
        // way or the other.
        EXPECT_EQ(offer.button->GetGameObject().ActiveSelf(), !c.advertShown) << c.pointReady << " " << c.advertId;
        EXPECT_EQ(TextOf(window->inActiveContainer.count), "01:00:00");
        // Each case opens its own window, so the advert button is decided afresh from the section
        // just applied.
        window->Close();
        Frames(40);
    }
}

TEST_F(OrdersHelicopterWindowTest, TheFreeSeriesIsAskedForOnceWhateverRedrawsTheHeader)
{
    // The free series is due exactly at NOW, so it can be asked for as soon as the window opens,
    // and again on each later redraw unless the window holds back.
    Apply(R"({"flights_left": 0, "flights_total": 3, "free_tm": 1700000000})");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Each round gives the header two reasons to redraw, the update event and a second passing,
    // and none may queue the request again.
    for (int i = 0; i < 5; ++i) {
        EventController::TriggerEvent(UserEvents::EstateOrdersUpdated{});
        Wait(1);
    }
    EXPECT_EQ(Count(Sent, "estate_order_free"), 1) << ::testing::PrintToString(Sent);
}

TEST_F(OrdersHelicopterWindowTest, BarsWithAnUnsetWholeShowEmpty)
{
    // A whole of zero or less gives an empty bar in place of a division; with a proper whole the
    // share is plain, 1 of 4 being 0.25.
    EXPECT_FLOAT_EQ(OrdersHelicopterWindow::Share(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(OrdersHelicopterWindow::Share(3, -2), 0.0f);
    EXPECT_FLOAT_EQ(OrdersHelicopterWindow::Share(1, 4), 0.25f);

    // Both wholes are zero here: the series score needed and the order's count. The texts still
    // print the raw numbers, 5/0, while the bar stays at 0 and the order shows 0%.
    Apply(R"({"flights_left": 1, "flights_total": 3, "score": 5, "score_need": 0, "active_slot": 1, "order_type": 21,
        "order_cnt": 0, "order_score": 30, "order_prg": 0, "order_etm": 1700000500,
        "order_data": {"type": "use_item", "item": [20]}})");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->progressContainer->count), "5/0");
    EXPECT_FLOAT_EQ(window->progressContainer->progress->Value(), 0.0f);
    EXPECT_EQ(TextOf(window->items[0]->mainContainer.progressContainer.count), "0%");
}

TEST_F(OrdersHelicopterWindowTest, NoHandInWithoutAScoreNeededOrAFinishedOrder)
{
    // In the first section a score of 0 already equals the 0 needed, so a plain comparison would
    // call the series complete. In the second 40 of 100 is short and no order is in the
    // helicopter.
    for (const std::string& section : {std::string(R"({"flights_left": 1, "flights_total": 3, "score": 0, "score_need": 0})"),
             std::string(R"({"flights_left": 1, "flights_total": 3, "score": 40, "score_need": 100})")}) {
        Apply(section);
        OrdersHelicopterWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->AnimationProcess()) << section;
        window->Close();
        Frames(40);
    }
    // Counted after both windows have closed, so a command queued late by either one is caught
    // too.
    EXPECT_EQ(Count(Sent, "estate_order_reward"), 0);
    EXPECT_EQ(Count(Sent, "estate_order_end"), 0);
}

TEST_F(OrdersHelicopterWindowTest, TheHandInEndsTheOrderThenTakesTheRewardThenFliesStarsBarAndHouses)
{
    // The order is complete, 3 of 3, and adds 30 to the score of 80. The 110 passes the 100
    // needed, so opening the window starts both the end of the order and the reward.
    Apply(R"({"flights_left": 1, "flights_total": 3, "score": 80, "score_need": 100, "reward": {"id": 50, "cnt": 2},
        "active_slot": 2, "order_type": 21, "order_cnt": 3, "order_score": 30, "order_prg": 3,
        "order_etm": 1700000500, "order_data": {"type": "use_item", "item": [20]}})");
    OrdersHelicopterWindow* window = nullptr;
    OrdersHelicopterWindow::Of(*Windows).Done([&window](OrdersHelicopterWindow* opened) { window = opened; });
    Frames(40);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->AnimationProcess());
    // A copy taken now, so that commands queued during the flights cannot affect the order check.
    const std::vector<std::string> commands(Sent.begin(), Sent.end());
    // Both counts are asserted first: the comparison below finds positions, and a missing command
    // would give the end of the list.
    ASSERT_EQ(Count(commands, "estate_order_end"), 1);
    ASSERT_EQ(Count(commands, "estate_order_reward"), 1);
    // Without the order's 30 points the score is 80 of 100 and no reward is due, so the order has
    // to be ended first.
    EXPECT_LT(std::find(commands.begin(), commands.end(), "estate_order_end"),
        std::find(commands.begin(), commands.end(), "estate_order_reward"));

    // Counts direct children of the window by name. Flyers leave the window when they land, so a
    // falling count means landings.
    auto flyers = [window] {
        int count = 0;
        for (const engine::GameObject* child : window->GetGameObject().Children()) {
            count += child->Name() == "flyer" ? 1 : 0;
        }
        return count;
    };
    // Exactly the order's score of 30, so no house is in the air yet; those follow after the stars
    // and the bar.
    EXPECT_EQ(flyers(), 30) << "one star per score point of the order";
    for (const engine::GameObject* child : window->GetGameObject().Children()) {
        if (child->Name() == "flyer") {
            // Looking at the first star is enough, so the loop stops there.
            EXPECT_EQ(child->GetComponent<engine::Image>()->GetColor(), window->curStarImage->GetColor()) << "a star, not a white tile";
            break;
        }
    }
    // Far enough for the first stars to land but not for the sequence to end, so the animation
    // must still report that it is running.
    Frames(static_cast<int>(1.6f / FRAME));
    EXPECT_LT(flyers(), 30) << "the first stars have landed";
    EXPECT_TRUE(window->AnimationProcess());
    Frames(static_cast<int>(8.0f / FRAME));
    EXPECT_EQ(flyers(), 0) << "stars and houses all landed";
    EXPECT_FALSE(window->AnimationProcess());
    // 80 and 30 make 110; 100 of them complete the series and 10 stay on the new bar.
    EXPECT_EQ(TextOf(window->progressContainer->count), "10/100") << "110 score made one currency";
    ASSERT_NE(window->progressContainer->progress->FillRect(), nullptr);
    // Reads the anchor of the fill itself, so what is drawn is checked and not just the slider's
    // value: 10 of 100 is 0.1 of the width.
    EXPECT_NEAR(window->progressContainer->progress->FillRect()->AnchorMax().x, 0.1f, 1e-4) << "the bar fills a tenth";
    EXPECT_EQ(TextOf(window->curCount), "1");
}

TEST_F(OrdersHelicopterWindowTest, EachStarShowsOnlyOnceItsFlightStartsAndAtTheStarIconsSize)
{
    // The score only rises from 10 to 40 of 100, so no reward follows and the flyers in this test
    // are the order's stars alone.
    Apply(R"({"flights_left": 1, "flights_total": 3, "score": 10, "score_need": 100, "active_slot": 2, "order_type": 21,
        "order_cnt": 3, "order_score": 30, "order_prg": 3, "order_etm": 1700000500,
        "order_data": {"type": "use_item", "item": [20]}})");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->AnimationProcess());
    // Counts only active flyers. All 30 exist from the start, but a star stays inactive until its
    // own turn to fly.
    auto shown = [window] {
        int count = 0;
        for (const engine::GameObject* child : window->GetGameObject().Children()) {
            count += child->Name() == "flyer" && child->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    const int early = shown();
    EXPECT_LT(early, 30) << "the later stars wait unseen";
    Frames(static_cast<int>(1.0f / FRAME));
    // Compared with the earlier count and not with a fixed number, so the test does not depend on
    // the exact gap between two stars.
    EXPECT_GT(shown(), early) << "more stars took off";
    for (engine::GameObject* child : window->GetGameObject().Children()) {
        if (child->Name() == "flyer" && child->ActiveSelf()) {
            // Sizes are compared with the icon in the window, so a change to that icon's layout
            // does not break the test.
            EXPECT_EQ(engine::RectTransform::Ensure(*child).Size(),
                engine::RectTransform::Ensure(window->curStarImage->GetGameObject()).Size());
            break;
        }
    }
}

TEST_F(OrdersHelicopterWindowTest, TheHandedInOrdersButtonsNeitherActNorLookPressableWhileItsStarsFly)
{
    Apply(R"({"flights_left": 2, "flights_total": 3, "score": 10, "score_need": 100, "data": {)" + Offer(1)
        + R"(}, "active_slot": 2, "order_type": 21, "order_cnt": 3, "order_score": 30, "order_prg": 3,
        "order_etm": 1700000500, "order_data": {"type": "use_item", "item": [20]}})");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->AnimationProcess()) << "the stars fly";
    // Indexes, not slot numbers: 0 is the open offer in slot 1, which must keep its responses, and
    // 1 is the finished order in slot 2. Without the first, buttons that are dead everywhere would
    // pass.
    for (const auto& [slot, responsive] : std::vector<std::pair<std::size_t, bool>>{{0, true}, {1, false}}) {
        SCOPED_TRACE(slot);
        const OrdersHelicopterItemMainContainer& face = window->items[slot]->mainContainer;
        for (const BasicButton* button : std::vector<const BasicButton*>{face.btnTake.Get(), face.btnDelete.Get()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->NeedAnimateOnClick, responsive);
            EXPECT_EQ(button->NeedColorTint, responsive);
        }
    }
    // Opening the window has already queued the end of the order; clearing leaves only what the
    // tap on delete might add.
    Sent.clear();
    // The click is emitted directly, past any look of the button, so the handler itself has to
    // ignore it.
    window->items[1]->mainContainer.btnDelete->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Sent.empty()) << "the order on its way is not deleted";
}

TEST_F(OrdersHelicopterWindowTest, AnOrdersNameNeverRunsUnderItsDeleteButton)
{
    Apply(R"({"flights_left": 3, "flights_total": 3, "score_need": 100, "data": {)" + Offer(1) + "}}");
    OrdersHelicopterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Goes through all the faces, including those of slots without an order, since title and
    // button are laid out there as well.
    for (const auto& slot : window->items) {
        const OrdersHelicopterItemMainContainer& face = slot->mainContainer;
        ASSERT_TRUE(face.title);
        ASSERT_TRUE(face.btnDelete);
        const engine::RectTransform& title = engine::RectTransform::Ensure(face.title->GetGameObject());
        const engine::RectTransform& remove = engine::RectTransform::Ensure(face.btnDelete->GetGameObject());
        // Right edge of the title against left edge of the button, each from its centre and half
        // its width. A title at 0 and 100 wide ends at 50, so a button 30 wide may sit no further
        // left than 65. This compares correctly while both have centred pivots and share an anchor
        // and parent.
        EXPECT_LE(title.AnchoredPosition().x + title.Size().x / 2, remove.AnchoredPosition().x - remove.Size().x / 2);
    }
}

TEST_F(OrdersHelicopterWindowTest, ACurvePointLiesBesideTheLineOnTheSideTheDrawPicks)
{
    struct Case {
        float draw;
        engine::Vector3 end;
        float distance;
        engine::Vector3 expected;
    };
    // With the line running 10 to the right, 0.5 of it is x = 5, and the side step is the middle
    // of the range 1 to 3, so y is 2 up or down. A distance of 3.0 is held at 1, the line's end.
    const Case cases[] = {
        {1, {10, 0, 0}, 0.5f, {5, -2, 0}},   // odd: a quarter turn clockwise
        {2, {10, 0, 0}, 0.5f, {5, 2, 0}},    // even: a quarter turn anticlockwise
        {2, {10, 0, 0}, 3.0f, {10, 2, 0}},   // the distance stays within the line
        {1, {0, 0, 0}, 0.5f, {0, 0, 0}},     // no line, no side
    };
    for (const Case& c : cases) {
        // Tells the two draws apart by their upper bound: the one that picks the side reaches 100
        // or more and gets the case's number, the side step gets the middle of its range. Changing
        // the side draw's range to end below 100 would make this stub answer with the wrong value.
        const auto random = [&c](float from, float to) { return to >= 100 ? c.draw : (from + to) / 2; };
        const engine::Vector3 point = OrdersHelicopterWindow::GetCurvePoint({0, 0, 0}, c.end, c.distance, 1, 3, random);
        // The tolerance allows for rounding in the direction and the turn, which are computed in
        // floats.
        EXPECT_NEAR(point.x, c.expected.x, 1e-4) << c.draw << " " << c.distance;
        EXPECT_NEAR(point.y, c.expected.y, 1e-4) << c.draw << " " << c.distance;
    }
}

} // namespace
