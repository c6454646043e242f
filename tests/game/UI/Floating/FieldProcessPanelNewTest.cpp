// The growth panel over a planted field: the watering can's count, a tap that
// waters the field, a drag that waters the running fields it passes once it
// has left the panel, a refused watering, and a closed panel that hears no
// more of the finger.

#include "game/UI/Floating/ProcessPanelsFixture.h"

#include "UI/Floating/FieldProcessPanelNew.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "game/User/Offers/ScriptedFoodOffer.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tests the growth panel by opening it over planted fields and feeding the watering can taps and
// hand-made drag events. PassOver then plays the finger crossing a field, and the results are read
// from the tickets held, the running productions and the queued commands. AlertWindows replaces
// the real windows in one test and records what the missing-tickets alert was asked to show. A
// drag runs in a fixed order: DragCan, then PassOver for the fields, then Release.
class AlertWindows : public GameChecksWindows {
public:
    void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()>, std::function<void()>,
        bool closeAllOthers, bool needCloseWindow) override
    {
        for (const ItemCount& entry : missing) {
            Missing.push_back({entry.ItemId, entry.Count});
        }
        ClosedOthers = closeAllOthers;
        ClosedItself = needCloseWindow;
    }
    std::vector<std::pair<int, int>> Missing;
    // Both flags start opposite to what the test expects, so they match only if the alert was
    // really opened with the right arguments.
    bool ClosedOthers = false;
    bool ClosedItself = true;
};

class FieldProcessPanelNewTest : public test::ProcessPanelsFixture {
protected:
    // Gives null when no panel opens, which the last test uses for an object without production.
    FieldProcessPanelNew* Open(int fieldId)
    {
        return dynamic_cast<FieldProcessPanelNew*>(Manager->OpenVariablePanel(PanelType::FieldProcess, Shown(fieldId), true));
    }
    static bool Running(int fieldId) { return FieldOf(fieldId).ProductionModel()->IsAnyRunning(); }
    static std::string CanText(FieldProcessPanelNew& panel)
    {
        return panel.wateringDragItem->itemCountView->count->GetText();
    }
    // Presses the can and moves the finger `widths` screen widths away.
    static void DragCan(FieldProcessPanelNew& panel, float widths)
    {
        // The distance is a share of the screen width, so the result does not depend on the
        // resolution: on a screen 1000 wide, 0.07 moves the finger from x = 100 to 170.
        auto press = std::make_shared<engine::PointerEventData>();
        press->PressPosition = {100, 100};
        press->Position = press->PressPosition;
        DragItem& can = *panel.wateringDragItem->drag;
        can.ManualBeginDrag(press);
        // A copy keeps the press position, from which the length of the drag can be measured,
        // while the first event stays as it was.
        auto moved = std::make_shared<engine::PointerEventData>(*press);
        moved->Position = {100 + widths * static_cast<float>(engine::Screen::Width()), 100};
        can.ManualDrag(moved);
    }
    static void Release(FieldProcessPanelNew& panel) { panel.wateringDragItem->drag->ManualOnEndDrag(nullptr); }
};

TEST_F(FieldProcessPanelNewTest, TheCanShowsTheBoostsTicketsThenThePlayersAndTurnsGreenOnceThoseReach)
{
    Plant(FIELD_A);
    Give(WATER, 1);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    // Tickets needed come first and tickets held second: watering takes two and the player has
    // one.
    EXPECT_EQ(CanText(*panel), "2/1");
    EXPECT_EQ(panel->wateringBackground->GetColor(), engine::Color::White());
    EXPECT_TRUE(Shows(panel->wateringContainer.Get()));

    Give(WATER, 1);
    // The open panel picks up the new ticket count as time passes, so a second goes by before the
    // label is read.
    Later(1);
    EXPECT_EQ(CanText(*panel), "2/2");
    EXPECT_NE(panel->wateringBackground->GetColor(), engine::Color::White());
}

TEST_F(FieldProcessPanelNewTest, TheFieldsBoostOfferMarksTheCanWhileThePlayerHoldsTooFewTickets)
{
    // The test keeps its own pointer to the offer and changes it between rounds, while the same
    // panel stays open.
    auto offer = std::make_shared<test::ScriptedFoodOffer>();
    offer->SoldItem = WATER;
    offer->Free = true;
    Plant(FIELD_A);
    Give(WATER, 1);
    FieldOf(FIELD_A).OfferFieldBoost = offer;
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    // `more` is added to the tickets already held, so the rounds build on each other: one ticket
    // through the first four, two in the last. That case has to stay last, since enough tickets
    // hide both marks. An adPoint of -1 means no position for an advert, and a free position wins
    // over an advert.
    struct Case {
        const char* what;
        bool free;
        int adPoint;
        bool available;
        int more;
        bool freeMark;
        bool adMark;
    };
    for (const Case& c : {Case{"a free position", true, 4, true, 0, true, false},
             Case{"a position for an advert", false, 4, true, 0, false, true},
             Case{"a bought position only", false, -1, true, 0, false, false},
             Case{"an ended offer", true, 4, false, 0, false, false},
             Case{"tickets enough", true, 4, true, 1, false, false}}) {
        offer->Free = c.free;
        offer->AdPoint = c.adPoint;
        offer->Available = c.available;
        Give(WATER, c.more);
        Later(1);
        EXPECT_EQ(Shows(panel->_boostFreeAlarm.Get()), c.freeMark) << c.what;
        EXPECT_EQ(Shows(panel->_boostAdAlarm.Get()), c.adMark) << c.what;
    }
}

TEST_F(FieldProcessPanelNewTest, ATapOnTheCanWatersTheFieldAndClosesThePanel)
{
    Plant(FIELD_A);
    Give(WATER, 2);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    panel->wateringDragItem->btn->OnClick().OnNext(engine::Unit{});
    EXPECT_FALSE(Running(FIELD_A));
    EXPECT_EQ(Held(WATER), 0);
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(FieldProcessPanelNewTest, AShortDragWatersNothingAndKeepsThePanel)
{
    Plant(FIELD_A);
    Plant(FIELD_B);
    Give(WATER, 4);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    // Just under the distance at which the can leaves the panel; the next test uses 0.08, which is
    // just over it. The four tickets would pay for the field, so only the short distance prevents
    // the watering.
    DragCan(*panel, 0.07f);
    PassOver(FIELD_B);
    EXPECT_TRUE(Shows(panel->bubbleContainer.Get())) << "still near the panel";
    EXPECT_FALSE(panel->CanBoost());
    Release(*panel);
    EXPECT_TRUE(Running(FIELD_B));
    EXPECT_EQ(Held(WATER), 4);
    EXPECT_FALSE(panel->IsClosing());
}

TEST_F(FieldProcessPanelNewTest, ADragAwayWatersEachRunningFieldItPassesOnceAndClosesOnRelease)
{
    Plant(FIELD_A);
    Plant(FIELD_B);
    Plant(FIELD_C);
    Give(WATER, 7);
    FieldProcessPanelNew* panel = Open(FIELD_B);
    ASSERT_NE(panel, nullptr);
    // Planting may have queued commands already, so only the growth of the list is compared.
    const std::size_t before = Commands().size();
    DragCan(*panel, 0.08f);
    EXPECT_FALSE(Shows(panel->bubbleContainer.Get())) << "the bubble hides once the can left the panel";
    // A and B are passed twice. Seven tickets go 5, 3, 3, 1, 1 along the way: the second pass over
    // A finds three tickets, enough to pay again, so it is skipped because the field no longer
    // runs.
    for (int id : {FIELD_A, FIELD_B, FIELD_A, FIELD_C, FIELD_B}) {
        PassOver(id);
    }
    EXPECT_FALSE(Running(FIELD_A));
    EXPECT_FALSE(Running(FIELD_B));
    EXPECT_FALSE(Running(FIELD_C));
    EXPECT_EQ(Held(WATER), 1) << "two tickets per field";
    EXPECT_EQ(Commands().size(), before + 3);
    // This holds even though the panel's own field, B, has been watered by now.
    EXPECT_FALSE(panel->IsClosing()) << "open while the finger is down";
    Release(*panel);
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(FieldProcessPanelNewTest, TooFewTicketsOfferTheMissingOnesAndWaterNothing)
{
    auto windows = std::make_shared<AlertWindows>();
    // Set before the panel opens, so that the refused watering reports to the recording windows.
    Game::Checks = std::make_shared<GameChecks>(windows);
    Plant(FIELD_A);
    Plant(FIELD_B);
    Give(WATER, 1);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    DragCan(*panel, 0.2f);
    PassOver(FIELD_B);
    EXPECT_TRUE(Running(FIELD_B));
    EXPECT_EQ(Held(WATER), 1);
    // Two needed less one held leaves one to offer.
    EXPECT_EQ(windows->Missing, (std::vector<std::pair<int, int>>{{WATER, 1}}));
    EXPECT_TRUE(windows->ClosedOthers);
    EXPECT_FALSE(windows->ClosedItself);
    Release(*panel);
    EXPECT_TRUE(panel->IsClosing()) << "a field was taken, so the drag ends the panel as the offer opens";
}

TEST_F(FieldProcessPanelNewTest, AClosedPanelHearsNoMoreOfTheFinger)
{
    Plant(FIELD_A);
    Plant(FIELD_B);
    Give(WATER, 4);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    // Well beyond the panel, with tickets for two fields, so without the closing the pass over B
    // would water it.
    DragCan(*panel, 0.2f);
    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);
    // The panel may be destroyed by now, so from here the test asks only the field and the ticket
    // count.
    PassOver(FIELD_B);
    EXPECT_TRUE(Running(FIELD_B));
    EXPECT_EQ(Held(WATER), 4);
}

TEST_F(FieldProcessPanelNewTest, AFieldWhoseCropIsRipeClosesItsPanelAndAnObjectWithoutProductionGetsNone)
{
    Plant(FIELD_A);
    FieldProcessPanelNew* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->growTimerText->GetText(), TextFormatting::GetNumericTime(300, true, true));
    // Exactly the remaining 300 seconds. The manager is asked afterwards, not the panel, whose
    // pointer may no longer be valid.
    Later(300);
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels());

    EXPECT_EQ(Open(PUMP_ID), nullptr);
}

} // namespace
