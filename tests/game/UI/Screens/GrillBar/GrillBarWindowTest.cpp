// The grill bar window: the button's and the bubble's mode for the selected
// slot, cooking that waits for the answer, a refused purchase that cooks
// nothing, a cooldown ending while the window is open, and the selection kept
// across openings.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/GrillBar/GrillBarBoardElement.h"
#include "UI/Screens/GrillBar/GrillBarBubble.h"
#include "UI/Screens/GrillBar/GrillBarHelpWindow.h"
#include "UI/Screens/GrillBar/GrillBarWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Has to match the id 62 in the item catalogue loaded by the constructor and in each slot's
// in_items; change them together.
constexpr int BURGER = 62;
// The fixture's time zero. Slot 1's "tm" of 1700000060 is written out as this value plus 60, so
// moving one without the other changes how long the slot rests.
constexpr std::int64_t NOW = 1'700'000'000;

// At namespace scope so that the device clock lambda can read it without a capture. Tick moves it
// and the constructor puts it back to NOW, so one test's waiting never reaches the next.
std::int64_t Clock = NOW;

// Drives the real window against a user record built from JSON and a clock that only Tick moves.
// The constructor loads the catalogue, then the three slots, then the windows controller; a test
// sets the stock with Hold, opens the window, selects with Choose and taps. What the taps send is
// read from Queued or Actions(), while cooldowns pass by calling Tick and then running frames.
class GrillBarWindowTest : public test::MapFixture {
protected:
    GrillBarWindowTest()
    {
        Clock = NOW;
        GameTime::SetDeviceClock([] { return Clock; });
        GameTime::SetDirty();
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "burger", "type": "silos", "def_money2": 2}}})"}});
        Game::User->GrillBar = std::make_shared<UserGrillBar>();
        // Slot 1 rests for a minute more; slot 2 asks for 4 burgers; slot 3 for 1.
        Apply(R"({"orders": {"slots": {
            "1": {"icon": "grill_a", "in_items": [{"id": 62, "cnt": 2}], "out_items": [{"id": 1, "cnt": 50}],
                  "tm": 1700000060, "speedup": [{"id": 2, "cnt": 3}]},
            "2": {"icon": "grill_b", "in_items": [{"id": 62, "cnt": 4}], "out_items": [{"id": 1, "cnt": 90}]},
            "3": {"icon": "grill_c", "in_items": [{"id": 62, "cnt": 1}], "out_items": [{"id": 1, "cnt": 20}]}}}})");
        // Points the query manager at the loopback address, so a test depends on no real server.
        // The tests look at what is queued and at the state before an answer.
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        // The selected slot is a static of the window class and outlives each window, so it is
        // cleared here and again in the destructor; otherwise a test would open with the slot of
        // the one before.
        GrillBarWindow::CurrentSlotIndex = 0;
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    ~GrillBarWindowTest() override
    {
        GrillBarWindow::CurrentSlotIndex = 0;
        GameTime::SetDeviceClock(nullptr);
        GameTime::SetDirty();
    }

    // A failed ASSERT_TRUE returns from this function only, so the caller goes on with the old
    // record. The macro needs a function that returns void, which is why the constructor parses
    // through here.
    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerGrillBar>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Game::User->GrillBar->Update(&*record);
    }
    // Sets the stock and does not add to it: Hold(1) followed by Hold(5) leaves 5 burgers. The 10
    // crystals cover slot 1's speed-up price of 3.
    static void Hold(int burgers)
    {
        Items().Set(*Game::Static->Items->Get(BURGER), 1, burgers);
        Items().Set(*Game::Static->Items->Get(CRYSTALS), 1, 10);
    }
    // Moves only the time. An open window shows the change after the test has also run frames.
    static void Tick(std::int64_t seconds)
    {
        Clock += seconds;
        GameTime::SetDirty();
    }

    GrillBarWindow* Open()
    {
        GrillBarWindow* window = Windows->ScreenChange<GrillBarWindow>(
            false, [](GrillBarWindow& opened) { opened.Init(); }, true);
        Frames(3);
        // Drops whatever opening the window queued, so that later checks on Queued and Actions()
        // see only the test's own taps.
        Queued.clear();
        return window;
    }
    // Runs frames after closing, so that a test that opens the window again starts with the old
    // one gone.
    void Close(GrillBarWindow* window)
    {
        window->Close();
        Frames(40);
    }
    // Emits the click on the button's own stream, so no pointer position or layout takes part.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // Slots count from 1 and board elements from 0, so slot 2 is element 1. Slot 0 means no
    // selection and has no element; at() would throw for it.
    static void Choose(GrillBarWindow& window, int slot) { Tap(*window.boardElements.at(slot - 1)->btn); }
    static bool Shown(const engine::Component* part) { return part->GetGameObject().ActiveSelf(); }
    static bool IconShown(const GrillBarWindow& window) { return Shown(window.buyBtn->Icon()); }
    static std::string Desc(const GrillBarWindow& window) { return window.bubble->bubbleDesc->GetText(); }

    WindowsController* Windows = nullptr;
};

TEST_F(GrillBarWindowTest, TheButtonAndTheBubbleFollowTheSelectedSlot)
{
    struct Case {
        const char* what;
        int slot;
        int burgers;
        bool buttonShown;
        bool iconShown;
        std::string label;
        std::string bubble;
        bool counterShown;
    };
    // The unselected case has to come first: the selection survives Close, so after any other case
    // the window would open with a slot already chosen. Slot 2 asks for 4 burgers, so holding 1
    // leaves 3 to buy and holding 4 is enough to cook.
    const std::vector<Case> cases{
        {"none selected", 0, 4, false, false, "", "grill_bar_bubble_choose_desc", false},
        {"resting: the speed-up price", 1, 4, true, true, "3", "grill_bar_bubble_timer_desc", false},
        {"input short: the price of the 3 missing", 2, 1, true, true, "price", "grill_bar_bubble_buy_res_desc", true},
        {"input held: cook", 2, 4, true, false, "party_cook", "grill_bar_bubble_reward_desc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.burgers);
        GrillBarWindow* window = Open();
        ASSERT_NE(window, nullptr);
        if (c.slot != 0) {
            Choose(*window, c.slot);
            Frames(2);
        }
        EXPECT_EQ(GrillBarWindow::CurrentSlotIndex, c.slot);
        EXPECT_EQ(Shown(window->buyBtn.Get()), c.buttonShown);
        if (c.buttonShown) {
            EXPECT_EQ(IconShown(*window), c.iconShown);
            // The missing input's price is computed from catalogue data, so it is asked of the
            // same record the window shows; the other labels are fixed texts or slot 1's speed-up
            // count.
            EXPECT_EQ(window->buyBtn->Text(),
                c.label == "price" ? std::to_string(Game::User->GrillBar->GetSlotAddBuyPrice(c.slot)) : c.label);
        }
        EXPECT_EQ(Desc(*window), c.bubble);
        EXPECT_EQ(Shown(window->bowlCouner.Get()), c.counterShown);
        EXPECT_TRUE(Queued.empty()) << "choosing sends nothing";
        Close(window);
    }
}

TEST_F(GrillBarWindowTest, TheSlotsShowTheirCountsAndTheRestingOneItsClock)
{
    Hold(1);
    GrillBarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->boardElements.size(), 3U);
    const GrillBarBoardElement& resting = *window->boardElements[0];
    EXPECT_TRUE(Shown(resting.infoText.Get()));
    // Slot 1 ends its rest at NOW + 60 and the clock has not moved, hence exactly one minute.
    EXPECT_EQ(resting.infoText->GetText(), "01:00");
    EXPECT_FALSE(Shown(resting.counter.Get()));
    const GrillBarBoardElement& short_ = *window->boardElements[1];
    EXPECT_FALSE(Shown(short_.infoText.Get()));
    EXPECT_EQ(short_.counter->count->GetText(), "1/4");
    // Held 1 of 4 is short and drawn red; slot 3 below asks for 1, so the same single burger is
    // just enough and drawn green.
    EXPECT_EQ(short_.counter->count->GetColor(), short_.redText);
    EXPECT_EQ(window->boardElements[2]->counter->count->GetText(), "1/1");
    EXPECT_EQ(window->boardElements[2]->counter->count->GetColor(), short_.greenText);
    // The board may have more elements than the three slots in the record, but need not, so the
    // check runs only when a fourth exists.
    if (window->boardElements.size() > 3) {
        EXPECT_EQ(window->boardElements[3]->index, 0) << "a board element past the server's slots stays untouched";
    }

    // No frame runs between the change and the check: the counter has to react to the stock change
    // itself, not to a later redraw.
    Hold(5);
    EXPECT_EQ(short_.counter->count->GetText(), "5/4") << "the count follows the player's stock";
}

TEST_F(GrillBarWindowTest, CookingWaitsForTheAnswerWithTheButtonDisabled)
{
    Hold(4);
    GrillBarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Choose(*window, 2);
    // Slot 2 asks for 4 and 4 are held, so a single tap sends the order without a purchase to
    // confirm.
    Tap(*window->buyBtn);
    Frames(2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"grillbar_order_end"});
    EXPECT_FALSE(window->buyBtn->ButtonEnabled()) << "disabled until the answer is applied";
    EXPECT_FALSE(Shown(window->bowlCouner.Get())) << "the input counter is hidden while cooking";
    EXPECT_EQ(Game::User->Items->Get(BURGER, 1), 4) << "the input goes with the answer, not before";
}

TEST_F(GrillBarWindowTest, AConfirmedSpeedUpEndsTheRestAndTheRefusedPurchaseCooksNothing)
{
    Hold(1);
    GrillBarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Choose(*window, 1);
    Tap(*window->buyBtn);
    Frames(2);
    EXPECT_TRUE(Queued.empty()) << "the first tap only asks to confirm";
    Tap(*window->buyBtn);
    Frames(2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"grillbar_order_speedup"});
    // 10 crystals less the speed-up price of 3. Unlike cooking, which leaves the items alone until
    // the answer, the price is taken and the rest ended within two frames of the tap.
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), 7);
    EXPECT_FALSE(Game::User->GrillBar->IsSlotOnCD(1));
    EXPECT_EQ(window->buyBtn->Text(), std::to_string(Game::User->GrillBar->GetSlotAddBuyPrice(1)))
        << "1 of 2 held: the button offers the missing one";
    EXPECT_EQ(Desc(*window), "grill_bar_bubble_buy_res_desc");

    // No shop offer sells burgers here: the purchase fails and nothing is cooked.
    Queued.clear();
    Frames(60);
    // Two taps, as for the speed-up above, where the first asks and the second confirms.
    Tap(*window->buyBtn);
    Tap(*window->buyBtn);
    Frames(2);
    EXPECT_TRUE(Queued.empty());
    // Nothing was sent, so there is no answer to wait for and the button must not stay disabled as
    // it does while cooking.
    EXPECT_TRUE(window->buyBtn->ButtonEnabled());
}

TEST_F(GrillBarWindowTest, ACooldownEndingWhileOpenRedrawsTheSlotAndTheBubbleButNotTheButton)
{
    Hold(4);
    GrillBarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Choose(*window, 1);
    Frames(2);
    ASSERT_EQ(Desc(*window), "grill_bar_bubble_timer_desc");
    const GrillBarBoardElement& element = *window->boardElements[0];

    // The minute is passed in two halves: the first shows both timers counting, the second lands
    // exactly on the slot's end time, which already counts as rested.
    Tick(30);
    Frames(55);
    EXPECT_EQ(element.infoText->GetText(), "00:30");
    EXPECT_EQ(window->bubble->bubbleTimer->GetText(), "00:30");

    Tick(30);
    Frames(55);
    EXPECT_FALSE(Shown(element.infoText.Get()));
    EXPECT_TRUE(Shown(element.counter.Get()));
    // Slot 1 asks for 2 burgers and 4 are held, so the bubble moves straight to the reward, the 50
    // in out_items.
    EXPECT_EQ(element.counter->count->GetText(), "4/2");
    EXPECT_EQ(Desc(*window), "grill_bar_bubble_reward_desc");
    EXPECT_EQ(window->bubble->bubbleEnergyCount->GetText(), "+50");
    EXPECT_EQ(window->buyBtn->Text(), "3") << "the button keeps its speed-up mode until the next selection";

    // Choosing the slot that is already selected still recomputes the button, which is how it
    // leaves the speed-up price.
    Choose(*window, 1);
    EXPECT_EQ(window->buyBtn->Text(), "party_cook");
}

TEST_F(GrillBarWindowTest, TheSelectionIsKeptAcrossOpenings)
{
    Hold(4);
    GrillBarWindow* first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->boardElements[1]->selector->ActiveSelf());
    Choose(*first, 2);
    EXPECT_TRUE(first->boardElements[1]->selector->ActiveSelf());
    Close(first);

    GrillBarWindow* second = Open();
    ASSERT_NE(second, nullptr);
    // The new window takes the slot from the static index, without a tap, and must draw selector,
    // button and bubble from it.
    EXPECT_EQ(GrillBarWindow::CurrentSlotIndex, 2);
    EXPECT_TRUE(second->boardElements[1]->selector->ActiveSelf());
    EXPECT_FALSE(second->boardElements[0]->selector->ActiveSelf());
    EXPECT_EQ(second->buyBtn->Text(), "party_cook");
    EXPECT_EQ(Desc(*second), "grill_bar_bubble_reward_desc");

    Choose(*second, 3);
    EXPECT_FALSE(second->boardElements[1]->selector->ActiveSelf()) << "one selector at a time";
    EXPECT_TRUE(second->boardElements[2]->selector->ActiveSelf());
}

TEST_F(GrillBarWindowTest, TheHelpButtonOpensTheHelpText)
{
    GrillBarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Tap(*window->helpBtn);
    Frames(3);
    const GrillBarHelpWindow* help = Windows->GetOpenWindow<GrillBarHelpWindow>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->desc->GetText(), "grillbar_help_window_desc");
    EXPECT_FALSE(window->WasClose()) << "the grill bar stays under its help";
}

} // namespace
