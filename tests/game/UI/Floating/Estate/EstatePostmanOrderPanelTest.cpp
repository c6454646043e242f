// The postman's order panel from its template: the progress row by order
// number and time limit, the deals shown only as far as the record and the
// template both go, the count colour checked without the bank, and serving a
// deal through the postman model's command before the panel closes.

#include "game/UI/Floating/Estate/EstatePostmanFixture.h"

#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"
#include "UI/Floating/Estate/EstatePostmanOrderTimer.h"
#include "UI/Floating/Estate/EstatePostmanPanelWithOrder.h"
#include "UI/General/ItemCountView.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using State = EstatePostmanOrderProgressIndicator::State;

// The contrast of two opaque colours, from 1 (alike) to 21 (black on white).
float Contrast(const engine::Color& a, const engine::Color& b)
{
    // Each channel is made linear before it is weighted. The weights add up to 1, so black has
    // luminance 0 and white 1, which gives (1 + 0.05) / (0 + 0.05) = 21. Alpha is not looked at,
    // hence the need for opaque colours.
    const auto luminance = [](const engine::Color& c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // Sorting the two makes the result the same whichever colour is passed first.
    const float lighter = std::max(luminance(a), luminance(b));
    const float darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// Drives the panel through its private parts. A test first stores a record with Offer, then calls
// Open, and clicks a deal's sell button. The effects are read in three places: Queued for the
// commands, the user's items for what was taken, and _served for the rewards handed on. The record
// has to come first, because the panel shows what the postman model holds.
class EstatePostmanOrderPanelTest : public test::EstatePostmanFixture {
protected:
    EstatePostmanOrderPanel* Open()
    {
        auto* panel = Manager->VariablePanelInstance()->OpenPanel<EstatePostmanOrderPanel>(
            PanelType::EstatePostmanOrder, &Shown(1), true);
        Frames(2);
        return panel;
    }
    static std::vector<State> Indicators(const EstatePostmanOrderPanel& panel)
    {
        std::vector<State> states;
        for (const auto& indicator : panel._estatePostmanOrderProgress->_indicators) {
            // A hidden indicator is reported as Await whatever its own state says, so the expected
            // lists describe what the player sees.
            states.push_back(indicator->GetGameObject().ActiveSelf() ? indicator->CurrentState() : State::Await);
        }
        return states;
    }
    static EstatePostmanPanelWithOrder& Slot(const EstatePostmanOrderPanel& panel, std::size_t index)
    {
        // at() throws on a slot the template does not have, where [] would be undefined behaviour.
        return *panel._estatePostmanPanelWithOrders.at(index);
    }
    static ItemCountView& Need(const EstatePostmanOrderPanel& panel, std::size_t slot, std::size_t index)
    {
        return *Slot(panel, slot)._needOrderItems.at(index);
    }
    static void Click(ButtonText& button) { button.onClick().OnNext(engine::Unit{}); }
    // Records the rewards the panel hands on, as the postman receives them.
    void Watch(EstatePostmanOrderPanel& panel)
    {
        // The callback writes to the fixture and not to the panel, so a reward that arrives after
        // the panel has gone is still recorded.
        panel.OnOrderSuccessfullySellAction.Add([this](const std::vector<ItemCount>& rewards) { _served.push_back(rewards); });
    }

    // One entry for each call, so the size also tells how often a reward was handed on.
    std::vector<std::vector<ItemCount>> _served;
};

TEST_F(EstatePostmanOrderPanelTest, TheProgressShowsServedOrdersGreenAndTheRestRedOnlyOnceTheTimeLimitHasRunOut)
{
    struct Case {
        const char* Name;
        int Number;
        int NeedOrders;
        int Left;
        std::string More;
        std::vector<State> Shown;
        bool TimerShown;
    };
    // The number is that of the current order: 3 means that orders 1 and 2 are served, giving two
    // green marks. A limit of 0 seconds ends at NOW and so has already run out, while -1 leaves
    // the limit out of the record. With "end" set, order 5 itself counts as served, even though
    // the time is up.
    const std::vector<Case> cases = {
        {"order 3 of 5 with time left", 3, 5, 600, "", {State::Success, State::Success, State::Await, State::Await, State::Await}, true},
        {"time limit run out", 3, 5, 0, "", {State::Success, State::Success, State::Fail, State::Fail, State::Fail}, false},
        {"no time limit", 3, 5, -1, "", {State::Success, State::Success, State::Await, State::Await, State::Await}, false},
        {"series complete", 5, 5, 0, R"(, "end": true)", {State::Success, State::Success, State::Success, State::Success, State::Success}, false},
        {"a shorter series hides the extra indicators, which would read failed", 2, 3, 0, "", {State::Success, State::Fail, State::Fail, State::Await, State::Await}, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // More is pasted behind the last key of the record, so a text that is not empty has to
        // begin with a comma.
        Offer(item.Number, item.NeedOrders, item.Left, TwoSlots(), item.More);
        EstatePostmanOrderPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->_estatePostmanOrderProgress && panel->_orderTimer);
        EXPECT_EQ(Indicators(*panel), item.Shown);
        // The marks have no art here: a served order still reads green, a missed one red.
        for (const auto& indicator : panel->_estatePostmanOrderProgress->_indicators) {
            // Reads CurrentState directly and not through Indicators, so hidden indicators of a
            // shorter series are checked too. Only the waiting ones are left out.
            if (indicator->CurrentState() == State::Await) {
                continue;
            }
            const std::optional<engine::SpriteStandIn> mark =
                engine::SpriteStandIn::FromPath(indicator->_indicatorImage->GetSprite()->PicturePath);
            ASSERT_TRUE(mark.has_value()) << indicator->_indicatorImage->GetSprite()->PicturePath;
            // Stronger green than red has to go with Success and the reverse with Fail; the
            // equality tests both at once.
            EXPECT_EQ(mark->Fill.g > mark->Fill.r, indicator->CurrentState() == State::Success);
        }
        EXPECT_EQ(panel->_orderTimer->GetGameObject().ActiveSelf(), item.TimerShown);
        EXPECT_EQ(&panel->GetGameObject().GetChild(0), &panel->_estatePostmanOrderProgress->GetGameObject());
        if (item.TimerShown) {
            // The 600 seconds of the only case with a timer, shown as minutes and seconds.
            EXPECT_EQ(panel->_orderTimer->_timerValueField->GetText(), "10:00");
        }
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(EstatePostmanOrderPanelTest, DealsAndItemsShowOnlyAsFarAsBothTheRecordAndTheTemplateGo)
{
    // Four slots for three views; slot 0 asks for one item for two views and
    // gives three for two views; the template content of missing entries is hidden.
    Offer(1, 5, 600, R"([
        {"in_items": [{"id": 4, "cnt": 2}], "out_items": [{"id": 1, "cnt": 30}, {"id": 3, "cnt": 5}, {"id": 10, "cnt": 1}]},
        {"in_items": [{"id": 10, "cnt": 3}, {"id": 4, "cnt": 1}, {"id": 1, "cnt": 9}]},
        {"in_items": [], "out_items": [{"id": 1, "cnt": 1}]},
        {"in_items": [{"id": 4, "cnt": 1}], "out_items": [{"id": 1, "cnt": 1}]}])");
    EstatePostmanOrderPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The template has three deal views, so the record's fourth slot has nowhere to show.
    ASSERT_EQ(panel->_estatePostmanPanelWithOrders.size(), 3u);
    const EstatePostmanPanelWithOrder& first = Slot(*panel, 0);
    EXPECT_TRUE(first._needOrderItems[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first._needOrderItems[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first._rewardOrderItems[1]->GetGameObject().ActiveSelf());
    // The second reward is the experience; the third, item 10, has no view left.
    EXPECT_EQ(first._rewardOrderItems[1]->GetItemCount().ItemId, EXP);
    EXPECT_EQ(first.NeedItems(), std::vector<ItemCount>{ItemCount(EGG, 2)});
    const EstatePostmanPanelWithOrder& second = Slot(*panel, 1);
    // The slot asks for three items, but NeedItems gives just the two that have views, in the
    // record's order. The 9 coins are left out.
    EXPECT_EQ(second.NeedItems(), (std::vector<ItemCount>{ItemCount(MILK, 3), ItemCount(EGG, 1)}));
    EXPECT_FALSE(second._rewardOrderItems[0]->GetGameObject().ActiveSelf()) << "a slot without out_items shows no reward";
    EXPECT_TRUE(Slot(*panel, 2).NeedItems().empty());
    EXPECT_FALSE(Slot(*panel, 2)._needOrderItems[0]->GetGameObject().ActiveSelf());
    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);

    // Now the record is the shorter side: one slot for three views.
    Offer(1, 5, 600, R"([{"in_items": [{"id": 4, "cnt": 2}], "out_items": [{"id": 1, "cnt": 30}]}])");
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Slot(*panel, 0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Slot(*panel, 1).GetGameObject().ActiveSelf()) << "a view without its slot is hidden";
    EXPECT_FALSE(Slot(*panel, 2).GetGameObject().ActiveSelf());
}

TEST_F(EstatePostmanOrderPanelTest, TheCountColourComesFromTheStockAndAShortfallNeitherOpensTheBankNorClosesThePanel)
{
    struct Case {
        const char* Name;
        std::string Slots;
        std::string Count;
        bool Enough;
    };
    // Set once for all the cases, since no deal is served here and nothing uses the eggs up. Item
    // 2 is not given, so the last case counts from 0.
    Hold({{EGG, 3}});
    const std::vector<Case> cases = {
        {"enough eggs", R"([{"in_items": [{"id": 4, "cnt": 2}], "out_items": [{"id": 1, "cnt": 30}]}])", "3/2", true},
        {"too few eggs", R"([{"in_items": [{"id": 4, "cnt": 5}], "out_items": [{"id": 1, "cnt": 30}]}])", "3/5", false},
        {"crystals alone, which the bank sells", R"([{"in_items": [{"id": 2, "cnt": 50}], "out_items": [{"id": 1, "cnt": 30}]}])",
            "0/50", false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Offer(1, 5, 600, item.Slots);
        EstatePostmanOrderPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        const EstatePostmanPanelWithOrder& slot = Slot(*panel, 0);
        const engine::Text& count = *Need(*panel, 0, 0).count;
        EXPECT_EQ(count.GetText(), item.Count);
        EXPECT_EQ(count.GetColor(), item.Enough ? slot._enoughFontMaterial : slot._notEnoughFontMaterial);
        // Matching the expected colour is not enough if it cannot be read, so the text is also
        // measured against the card's own image colour.
        EXPECT_GE(Contrast(count.GetColor(), slot.GetGameObject().GetComponent<engine::Image>()->GetColor()), 3.0f)
            << "the count reads on the deal's card";
        // Colouring the count must be a plain comparison of stock and need. Going through a check
        // that offers the bank would leave an entry here, above all in the case with crystals
        // alone.
        EXPECT_TRUE(Windows->Banks.empty());
        EXPECT_FALSE(panel->IsClosing());
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(EstatePostmanOrderPanelTest, ServingADealSendsItsCommandMarksTheOrderGreenThenHandsTheRewardOnAndCloses)
{
    Hold({{MILK, 4}});
    Offer(3, 5, 600, TwoSlots());
    EstatePostmanOrderPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Watch(*panel);
    Queued.clear();
    // Slot 1 takes 3 milk, so the 4 held cover it and no offer for missing items comes up. One is
    // left over, as checked below.
    Click(*Slot(*panel, 1)._orderSellButton);
    EXPECT_EQ(Actions(), std::vector<std::string>{"estate2_order_end"});
    // Slots count from 0 in the command. The default of -1 turns a missing key into a failed check
    // instead of an exception.
    EXPECT_EQ(Queued.front().value("slot_id", -1), 1);
    EXPECT_EQ(Held(MILK), 1);
    EXPECT_TRUE(panel->_touchLocker->ActiveSelf());
    // Index 2 is order number 3, the one being served; its mark turns to Success at the click,
    // before any frame has run.
    const engine::Handle<EstatePostmanOrderProgressIndicator> served = panel->_estatePostmanOrderProgress->_indicators[2];
    const engine::Handle<engine::Image> mark = served->_indicatorImage;
    EXPECT_EQ(served->CurrentState(), State::Success);
    EXPECT_TRUE(served->GetGameObject().ActiveSelf());
    // The mark starts at four times its size and fully transparent, then shrinks while it fades
    // in.
    EXPECT_FLOAT_EQ(mark->GetGameObject().GetTransform().LocalScale().x, 4.0f);
    EXPECT_FLOAT_EQ(mark->GetColor().a, 0.0f);
    // A quarter of a second puts the animation part of the way through, and the second frame adds
    // an update without adding time. The checks below use bounds, so they do not rest on the exact
    // curve.
    Frame(0.25f);
    Frame(0.0f);
    EXPECT_GT(mark->GetColor().a, 0.2f);
    EXPECT_LT(mark->GetGameObject().GetTransform().LocalScale().x, 4.0f);
    EXPECT_TRUE(_served.empty()) << "the reward waits for the animation";
    EXPECT_FALSE(panel->IsClosing());
    // The panel is destroyed during the frames below, and a raw pointer could not tell. The handle
    // can be asked whether its target is still alive.
    const engine::Handle<EstatePostmanOrderPanel> open(panel);
    Frames(20);
    ASSERT_EQ(_served.size(), 1u);
    // Slot 1 gives 40 coins and 5 experience. The reward of 500 in the record belongs to the
    // series and is not part of this.
    EXPECT_EQ(_served[0], (std::vector<ItemCount>{ItemCount(COINS, 40), ItemCount(EXP, 5)}));
    EXPECT_FALSE(open.IsAlive()) << "the panel closed after the animation";
}

TEST_F(EstatePostmanOrderPanelTest, AShortfallSellsOnlyAfterTheMissingItemsAreBoughtAndACancelSendsNothing)
{
    // The cancelled pass runs first and takes nothing, so the second pass starts from the same
    // stock without eggs.
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "cancelled");
        Offer(1, 5, 600, TwoSlots());
        EstatePostmanOrderPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        Watch(*panel);
        Queued.clear();
        Windows->Offers.clear();
        Click(*Slot(*panel, 0)._orderSellButton);
        ASSERT_EQ(Windows->Offers.size(), 1u);
        // With no eggs held the whole need of 2 is missing. No command may be queued until the
        // offer is answered.
        EXPECT_EQ(Windows->Offers[0].Missing, std::vector<ItemCount>{ItemCount(EGG, 2)});
        EXPECT_TRUE(Actions().empty());
        // The window closes the panel before the player answers.
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
        if (buy) {
            // The recording window buys nothing by itself, so the test adds the 2 eggs before it
            // runs the callback that goes on with the sale.
            Hold({{EGG, 2}});
            // The panel has already been closed, so both callbacks have to work without it.
            Windows->Offers[0].Buy();
        } else {
            Windows->Offers[0].Cancel();
        }
        Frames(2);
        EXPECT_EQ(Actions(), buy ? std::vector<std::string>{"estate2_order_end"} : std::vector<std::string>{});
        EXPECT_EQ(_served.size(), buy ? 1u : 0u) << "the reward reaches the postman though the panel went";
        // _served outlives the pass, and its size is compared afresh for each answer.
        _served.clear();
    }
}

TEST_F(EstatePostmanOrderPanelTest, ATutorialSeriesCannotBeGivenUpCountsTheNeedAsHeldAndTakesNothing)
{
    Hold({{EGG, 1}});
    Offer(1, 3, -1, TwoSlots(), R"(, "tutor": true)");
    EstatePostmanOrderPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->_cancelOrderButton->GetGameObject().ActiveSelf());
    // The hand points at the first deal's button only.
    EXPECT_NE(Slot(*panel, 0)._orderSellButton->GetGameObject().Find(TutorHand::HAND_NAME), nullptr);
    EXPECT_EQ(Slot(*panel, 1)._orderSellButton->GetGameObject().Find(TutorHand::HAND_NAME), nullptr);
    const engine::Text& count = *Need(*panel, 0, 0).count;
    // The need is added to the stock: 1 egg held and 2 needed show as 3 of 2. The second deal has
    // 0 milk and needs 3, so it counts 3 of 3 and also has the colour for enough.
    EXPECT_EQ(count.GetText(), "3/2");
    EXPECT_EQ(count.GetColor(), Slot(*panel, 0)._enoughFontMaterial);
    EXPECT_EQ(Need(*panel, 1, 0).count->GetColor(), Slot(*panel, 1)._enoughFontMaterial);
    Queued.clear();
    Click(*Slot(*panel, 0)._orderSellButton);
    // The real stock of 1 egg is short of 2, yet no offer for missing items may appear in the
    // tutorial.
    EXPECT_TRUE(Windows->Offers.empty());
    EXPECT_EQ(Actions(), std::vector<std::string>{"estate2_order_end"});
    // Still the 1 egg from the start, so serving the deal took nothing.
    EXPECT_EQ(Held(EGG), 1);
}

TEST_F(EstatePostmanOrderPanelTest, ASeriesOutOfTimeOffersNoDealToServeOnlyGivingItUp)
{
    // Enough for both deals, so the hidden buttons can only come from the time limit and not from
    // a shortfall.
    Hold({{EGG, 3}, {MILK, 4}});
    Offer(2, 3, 0, TwoSlots());
    EstatePostmanOrderPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        EXPECT_TRUE(Slot(*panel, slot).GetGameObject().ActiveSelf()) << "the deals still show";
        EXPECT_FALSE(Slot(*panel, slot)._orderSellButton->GetGameObject().ActiveSelf()) << "the server takes no more";
    }
    EXPECT_TRUE(panel->_cancelOrderButton->GetGameObject().ActiveSelf());
    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);

    // The same series, slots and stock with time left: the limit is the only difference, and the
    // button is back.
    Offer(2, 3, 600, TwoSlots());
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Slot(*panel, 0)._orderSellButton->GetGameObject().ActiveSelf()) << "with time left the deals are served";
}

TEST_F(EstatePostmanOrderPanelTest, ThePanelClosesByItselfWhenTheSeriesTimeLimitEnds)
{
    Offer(2, 5, 3, TwoSlots());
    EstatePostmanOrderPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_orderTimer->_timerValueField->GetText(), "00:03");
    // Waiting may destroy the panel, so its game object is held by a handle that can be tested
    // before the panel is touched.
    const engine::Handle<engine::GameObject> shown(&panel->GetGameObject());
    // Two of the three seconds have passed, so the panel must still be there and must not have
    // begun to close.
    Wait(2);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(panel->IsClosing());
    // Four seconds in all, one past the limit of three.
    Wait(2);
    // Its closing may already have ended it.
    EXPECT_TRUE(!shown || panel->IsClosing());
}

TEST_F(EstatePostmanOrderPanelTest, AHeadlessScreenshotShowsTheOrderPanelOverTheFarm)
{
    // The host is started before the panel opens, and the frames stepped after that give it
    // something to capture.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 960, 540);
    Hold({{EGG, 3}});
    Offer(3, 5, 600, TwoSlots());
    ASSERT_NE(Open(), nullptr);
    Frames(5);
    // The name is fixed, so each run writes to the same place in the temporary directory. The path
    // is printed so that the picture can be looked at.
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate_postman_order_panel.png";
    ASSERT_TRUE(host->Screen().SaveScreenshot(shot));
    std::cout << "postman order panel: " << shot << '\n';
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // The template's sell buttons and the timer's box.
    const engine::Color sell{0.34f, 0.64f, 0.25f, 1};
    const engine::Color timer{0.3f, 0.3f, 0.35f, 1};
    bool sellShown = false;
    bool timerShown = false;
    // Looks at every second pixel in both directions, a quarter of the picture. That is enough, as
    // any patch of at least 2 by 2 pixels is hit.
    for (int y = 0; y < image.Height(); y += 2) {
        for (int x = 0; x < image.Width(); x += 2) {
            const engine::Color colour = image.At(x, y);
            // Each channel may differ by just under 0.03, about 7 steps of 255, so small rounding
            // in drawing and saving does not matter.
            auto near = [&colour](const engine::Color& wanted) {
                return std::abs(colour.r - wanted.r) < 0.03f && std::abs(colour.g - wanted.g) < 0.03f
                    && std::abs(colour.b - wanted.b) < 0.03f;
            };
            // Once found, a colour stays found; the `||` also skips further comparisons for it.
            sellShown = sellShown || near(sell);
            timerShown = timerShown || near(timer);
        }
    }
    EXPECT_TRUE(sellShown);
    EXPECT_TRUE(timerShown);
}

} // namespace
