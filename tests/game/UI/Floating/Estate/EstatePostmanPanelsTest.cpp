// The postman's tap and his other panels from their templates: which panel a
// tap opens, the give-up confirmation with its two answers, the rest's
// speed-up price paid through the model, and the failed-series and reward
// panels' buttons.

#include "game/UI/Floating/Estate/EstatePostmanFixture.h"

#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/Estate/EstatePostmanCancelPanel.h"
#include "UI/Floating/Estate/EstatePostmanCantWaitPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownTimerSpeedUp.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"
#include "UI/Floating/Estate/EstatePostmanRewardPanel.h"
#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the postman's panels through a character placed on the map, and checks which panel is
// current, which commands are queued and what the buttons show. Each test first writes his state
// with Offer or Resting, then either taps him with Tap or opens a panel by its type through the
// manager. Buttons are pressed by pushing into their click streams. All steps of a test share one
// panel host, so a further tap comes only after CloseAll and two frames.
class EstatePostmanPanelsTest : public test::EstatePostmanFixture {
protected:
    EstatePostmanPanelsTest()
    {
        // The instance is global and holds a handle to this fixture's Manager, so the destructor
        // sets it back to null; otherwise the next test would start with panels bound to a manager
        // that is gone.
        MapObjectPanels::SetInstance(std::make_unique<MapObjectPanels>(engine::Handle<FloatingPanelsManager>(Manager)));
        Character = &Game::Map()->CreateIsoObject<MapObjectEstatePostman>({1, 1});
        Game::Map()->AddChild(*Character);
    }
    ~EstatePostmanPanelsTest() override { MapObjectPanels::SetInstance(nullptr); }

    // A panel that is closing can still be the host's current one, so it counts as none here. That
    // lets a test expect null without waiting for the object to be destroyed.
    UiPanelBase* Current() const
    {
        UiPanelBase* panel = Manager->VariablePanelInstance()->CurrentPanel();
        return panel != nullptr && !panel->IsClosing() ? panel : nullptr;
    }
    // Null means either that nothing is open or that the open panel is of another type.
    // Tap<UiPanelBase> accepts every panel, so null from it means that nothing opened.
    template <class T>
    T* Tap()
    {
        Character->OnClick();
        Frames(2);
        return dynamic_cast<T*>(Current());
    }
    // Resting for `left` seconds, called back for `price` crystals.
    static void Resting(int left, int price)
    {
        // The record holds the end of the rest as an absolute time: Resting(300, 10) writes NOW +
        // 300 as "tm" and 10 as the "cnt" of the speed-up.
        Record(R"("tm": )" + std::to_string(NOW + left) + R"(, "need_orders": 5, "number": 2, "global_speed_up": [{"id": 2, "cnt": )"
            + std::to_string(price) + "}]");
    }
    static void Click(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    // Not owned here; the character is a child of the map.
    MapObjectEstatePostman* Character = nullptr;
};

TEST_F(EstatePostmanPanelsTest, ATapOpensTheOrderPanelWhileAnOrderIsOnOfferAndTheRestPanelWhileHeRests)
{
    Offer(1, 5, 600, TwoSlots());
    EXPECT_NE(Tap<EstatePostmanOrderPanel>(), nullptr);
    // He is busy while his panel is open, and the check after the later CloseAll expects him free
    // again.
    EXPECT_TRUE(Character->IsBusy());

    // A tap elsewhere closes the open panel before the next tap on him.
    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);
    Offer(1, 5, 0, TwoSlots());
    EXPECT_NE(Tap<EstatePostmanOrderPanel>(), nullptr) << "a failed series still shows its order, to be given up";

    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);
    Resting(300, 10);
    EXPECT_NE(Tap<EstatePostmanCooldownPanel>(), nullptr);

    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);
    EXPECT_FALSE(Character->IsBusy());
    // The same offer opened the order panel at the start of this test, so only the dirty mark on
    // the order can keep the tap from opening one now.
    Offer(1, 5, 600, TwoSlots());
    Postman().Order->SetDirty();
    EXPECT_EQ(Tap<UiPanelBase>(), nullptr) << "a sent command's answer is awaited first";
}

TEST_F(EstatePostmanPanelsTest, GivingUpAsksFirstAndOnlyTheConfirmationSendsTheCancelWhileNoGoesBackToTheOrder)
{
    // Both answers start from the same failed series. The round with "no" leaves the order panel
    // open, hence the CloseAll at the end of each round.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "yes" : "no");
        Offer(2, 5, 0, TwoSlots());
        auto* order = Tap<EstatePostmanOrderPanel>();
        ASSERT_NE(order, nullptr);
        ASSERT_TRUE(order->_cancelOrderButton->GetGameObject().ActiveSelf());
        // Cleared after the tap, so that Actions() holds only what the buttons send. The empty
        // list checked below then shows that the give-up button sends nothing by itself.
        Queued.clear();
        Click(*order->_cancelOrderButton);
        Frames(2);
        auto* cancel = dynamic_cast<EstatePostmanCancelPanel*>(Current());
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(Actions().empty());
        Click(confirm ? *cancel->yesBtn : *cancel->noBtn);
        Frames(2);
        EXPECT_EQ(Actions(), confirm ? std::vector<std::string>{"estate2_order_cancel"} : std::vector<std::string>{});
        EXPECT_EQ(dynamic_cast<EstatePostmanOrderPanel*>(Current()) != nullptr, !confirm);
        // Needed beside the check above, which after a "yes" would also pass if some other panel
        // were open.
        EXPECT_EQ(Current() == nullptr, confirm);
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(EstatePostmanPanelsTest, TheRestPanelShowsTheSpeedUpPriceAndPaysItThroughTheModelOnlyWithEnoughCrystals)
{
    // Sent is the list of expected commands, empty when the payment is refused, and Banks is how
    // many bank windows the press should open.
    struct Case {
        const char* Name;
        int Crystals;
        std::vector<std::string> Sent;
        bool Closed;
        std::size_t Banks;
    };
    const std::vector<Case> cases = {
        {"too few crystals", 5, {}, false, 1},
        {"enough crystals", 20, {"estate2_order_global_speedup"}, true, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // Sets the amount instead of adding to it: the second round starts with 20 whatever the
        // first one left, and 20 - 15 gives the 5 checked at the end.
        Hold({{CRYSTALS, item.Crystals}});
        // Both rounds use the same Windows, so the bank opened in the first would otherwise count
        // in the second, which expects none.
        Windows->Banks.clear();
        Resting(300, 15);
        auto* panel = Tap<EstatePostmanCooldownPanel>();
        ASSERT_NE(panel, nullptr);
        EstatePostmanCooldownTimerSpeedUp& speedUp = *panel->_cooldownTimerSpeedUp;
        EXPECT_EQ(speedUp.price, 15);
        EXPECT_EQ(speedUp._speedUpButton->Text(), "15");
        Queued.clear();
        speedUp.OnGlobalSpeedUpButton();
        EXPECT_EQ(Actions(), item.Sent);
        EXPECT_EQ(panel->IsClosing(), item.Closed);
        EXPECT_EQ(Windows->Banks.size(), item.Banks);
        // Reading the front of an empty queue is undefined, so the command's price is looked at
        // only in the case that sends one.
        if (!item.Sent.empty()) {
            EXPECT_EQ(Queued.front().value("global_speed_up", 0), 15);
            EXPECT_EQ(Held(CRYSTALS), 5);
        }
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(EstatePostmanPanelsTest, TheRestPanelClosesByItselfWhenTheRestEnds)
{
    Resting(2, 10);
    auto* panel = Tap<EstatePostmanCooldownPanel>();
    ASSERT_NE(panel, nullptr);
    // The handle is taken while the panel is alive, because the raw pointer dangles once the panel
    // is destroyed. The last check asks the handle first and touches the panel only if it still
    // exists.
    const engine::Handle<engine::GameObject> shown(&panel->GetGameObject());
    Wait(1);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(panel->IsClosing());
    // One second of the two-second rest was left before this; 1 + 2 = 3 seconds puts the clock
    // past its end.
    Wait(2);
    // Its closing may already have ended it.
    EXPECT_TRUE(!shown || panel->IsClosing());
}

TEST_F(EstatePostmanPanelsTest, TheFailedSeriesPanelRestartsItAndTheRewardPanelShowsTheFullProgressBeforeTakingTheReward)
{
    Offer(3, 5, 0, TwoSlots());
    // Opened by type, since a tap on a failed series brings up the order panel instead.
    auto* failed = Manager->VariablePanelInstance()->OpenPanel<EstatePostmanCantWaitPanel>(
        PanelType::EstatePostmanCantWait, Character, true);
    ASSERT_NE(failed, nullptr);
    // Progress states count from zero: order 3 is at index 2, and order 5 below is at index 4.
    EXPECT_EQ(failed->_estatePostmanOrderProgress->GetState(2), EstatePostmanOrderProgress::State::Fail);
    Queued.clear();
    Click(*failed->_okButton);
    EXPECT_EQ(Actions(), std::vector<std::string>{"estate2_order_restart"});
    EXPECT_TRUE(failed->IsClosing());
    Frames(2);

    // The extra text is appended to the record's other fields, which is why it begins with a
    // comma.
    Offer(5, 5, 0, TwoSlots(), R"(, "end": true, "advert_id": 7)");
    auto* reward = Manager->VariablePanelInstance()->OpenPanel<EstatePostmanRewardPanel>(
        PanelType::EstatePostmanTakeReward, Character, true);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(EstatePostmanRewardPanel::AdvertId(), 7);
    EXPECT_EQ(reward->_estatePostmanOrderProgress->GetState(4), EstatePostmanOrderProgress::State::Success);
    EXPECT_EQ(reward->_takeRewardButton->Text(), Utils::Localize("take_it"));
    const engine::GameObject* present = reward->_estatePostmanRewardPresent->_presentButton->GetGameObject().Find("text");
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->GetComponent<engine::Text>()->GetText(), Utils::Localize("stand_in_gift"))
        << "the present without its art says what it is";
}

} // namespace
