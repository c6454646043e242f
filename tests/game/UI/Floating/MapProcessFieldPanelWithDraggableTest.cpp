// The field timer panel with a booster: offered only by a pump house past its
// first level; a tap boosts the tapped field, and a drag boosts it only once
// the finger reaches it, whatever other fields it passed first.

#include "game/UI/Floating/ProcessPanelsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/MapProcessFieldPanelWithDraggable.h"
#include "UI/General/DragItem.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMapObject.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plants two fields, opens the booster panel over the first and checks which field stops running
// and how many charges are left. The pump house has to be upgraded before the panel opens for the
// booster to be there. A tap goes through the drag button, while a drag starts with PickUp and
// then passes over fields one by one, the second field showing that a field the panel was not
// opened for stays untouched.
class MapProcessFieldPanelWithDraggableTest : public test::ProcessPanelsFixture {
protected:
    MapProcessFieldPanelWithDraggableTest()
    {
        Plant(FIELD_A);
        Plant(FIELD_B);
        Give(WATER, 4);
    }
    MapProcessFieldPanelWithDraggable* Open(int fieldId)
    {
        // The cast gives null when another kind of panel was opened, so callers assert the result
        // before using it.
        return dynamic_cast<MapProcessFieldPanelWithDraggable*>(
            Manager->OpenVariablePanel(PanelType::FieldProcessWithDrag, Shown(fieldId), true));
    }
    static void UpgradePump()
    {
        UserMapObject& pump = *Shown(PUMP_ID).UserMapObject;
        // One step up is enough, since the booster is offered past the first level.
        pump.SetLevel(pump.NextLevel());
    }
    static bool Running(int fieldId) { return FieldOf(fieldId).ProductionModel()->IsAnyRunning(); }
    static void PickUp(MapProcessFieldPanelWithDraggable& panel)
    {
        auto press = std::make_shared<engine::PointerEventData>();
        panel.drag->ManualBeginDrag(press);
    }
};

TEST_F(MapProcessFieldPanelWithDraggableTest, OnlyAnUpgradedPumpHouseOffersTheBoosterWithItsCharges)
{
    MapProcessFieldPanelWithDraggable* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shows(panel->dragContent.Get()));
    EXPECT_EQ(panel->ProductionHoverController(), nullptr);

    // The panel is closed and opened again because the upgrade is only expected to count for a
    // panel opened after it.
    Manager->VariablePanelInstance()->CloseAll();
    UpgradePump();
    panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shows(panel->dragContent.Get()));
    EXPECT_EQ(panel->count->GetText(), "4");
    // The timer's speed-up keeps its own price of 10, apart from the 4 charges of the booster.
    EXPECT_EQ(panel->Button()->Text(), "10");
}

TEST_F(MapProcessFieldPanelWithDraggableTest, ATapBoostsTheTappedFieldAndTheSpentChargeShows)
{
    UpgradePump();
    MapProcessFieldPanelWithDraggable* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    Click(*panel->dragButton);
    EXPECT_FALSE(Running(FIELD_A));
    EXPECT_TRUE(Running(FIELD_B));
    // A boost costs two charges: 4 - 2 = 2, and the open panel shows the new count without being
    // reopened.
    EXPECT_EQ(Held(WATER), 2);
    EXPECT_EQ(panel->count->GetText(), "2");
}

TEST_F(MapProcessFieldPanelWithDraggableTest, ADragBoostsNothingBeforeItReachesTheTappedFieldThenBoostsItAndCloses)
{
    UpgradePump();
    MapProcessFieldPanelWithDraggable* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    PickUp(*panel);
    EXPECT_FALSE(Shows(panel->notDragContent.Get())) << "the timer hides while the booster is dragged";
    // The other field is crossed first and is growing too, so it could be boosted; it is left
    // alone because the panel belongs to the first field.
    PassOver(FIELD_B);
    EXPECT_TRUE(Running(FIELD_B));
    EXPECT_FALSE(panel->IsClosing());

    PassOver(FIELD_A);
    // Reaching the field is enough: the boost happens and the panel closes while the booster is
    // still held, with no release.
    EXPECT_FALSE(Running(FIELD_A));
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(MapProcessFieldPanelWithDraggableTest, ReleasingTheBoosterShortOfTheFieldKeepsThePanel)
{
    UpgradePump();
    MapProcessFieldPanelWithDraggable* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    PickUp(*panel);
    PassOver(FIELD_B);
    panel->drag->ManualOnEndDrag(nullptr);
    EXPECT_FALSE(panel->IsClosing());
    EXPECT_TRUE(Shows(panel->notDragContent.Get()));
    EXPECT_TRUE(Running(FIELD_A));
    // Charges are spent by a boost and not by picking the booster up, so a drag that falls short
    // costs nothing.
    EXPECT_EQ(Held(WATER), 4);
}

} // namespace
