// The older growth panel, built by hand over a planted field: the ticket
// speed-up offered only while the player holds the tickets, the premium one on
// a confirming second tap, and no watering while the house holds no charge.

#include "game/UI/Floating/ProcessPanelsFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/FieldProcessPanel.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Tests the older growth panel without a template: Make builds the object with the parts these
// tests need, and the test calls Init with the field's map object. Taps then go to the ticket or
// diamond button, and the outcome shows in the field's production, the tickets left and the
// panel's closing.
class FieldProcessPanelTest : public test::ProcessPanelsFixture {
protected:
    // The members are assigned before Init, which fills in the label and shows or hides the
    // buttons and the row.
    FieldProcessPanel& Make()
    {
        engine::GameObject& root = engine::GameObject::Create("FieldProcessPanel");
        auto& panel = root.AddComponent<FieldProcessPanel>();
        panel.growTimerText = &engine::GameObject::Create("growTimerText", &root).AddComponent<engine::Text>();
        panel.wateringRow = &engine::GameObject::Create("wateringRow", &root);
        panel.ticketButton = Button(root, "ticketButton");
        panel.diamondButton = Button(root, "diamondButton");
        return panel;
    }
    static ButtonTextIcon* Button(engine::GameObject& root, const char* name)
    {
        engine::GameObject& node = engine::GameObject::Create(name, &root);
        auto& button = node.AddComponent<ButtonTextIcon>();
        // The button's label has to be set by hand, as Text() is read from it later.
        button.text = &engine::GameObject::Create("text", &node).AddComponent<engine::Text>();
        return &button;
    }
    static bool Running() { return FieldOf(FIELD_A).ProductionModel()->IsAnyRunning(); }
};

TEST_F(FieldProcessPanelTest, TheTicketSpeedUpIsOfferedOnlyWithEnoughTicketsAndSpendsThem)
{
    Plant(FIELD_A);
    Give(FIELD_TICKET, 1);
    FieldProcessPanel& shortOfTickets = Make();
    shortOfTickets.Init(&Shown(FIELD_A));
    EXPECT_FALSE(Shows(&shortOfTickets.ticketButton->GetGameObject())) << "one ticket of two";
    EXPECT_FALSE(Shows(shortOfTickets.wateringRow.Get())) << "the pump house holds no charge";

    Give(FIELD_TICKET, 1);
    // A new panel is made because the first was initialised with one ticket; now 1 + 1 = 2 meets
    // the price of two.
    FieldProcessPanel& panel = Make();
    panel.Init(&Shown(FIELD_A));
    ASSERT_TRUE(Shows(&panel.ticketButton->GetGameObject()));
    EXPECT_EQ(panel.ticketButton->Text(), "2/2");
    Click(*panel.ticketButton);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Held(FIELD_TICKET), 0);
    EXPECT_TRUE(panel.IsClosing());
}

TEST_F(FieldProcessPanelTest, ThePremiumSpeedUpTakesASecondTap)
{
    Plant(FIELD_A);
    Give(CRYSTALS, 10);
    FieldProcessPanel& panel = Make();
    panel.Init(&Shown(FIELD_A));
    EXPECT_EQ(panel.diamondButton->Text(), "10");
    // The first tap only asks for confirmation and the field keeps growing; the second one
    // finishes it and closes the panel. The ten crystals given match the price on the button.
    Click(*panel.diamondButton);
    EXPECT_TRUE(Running());
    Click(*panel.diamondButton);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(panel.IsClosing());
}

} // namespace
