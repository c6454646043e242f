// The catch panel over a running production without a premium skin: the
// entity's name, no use timer and no bonus, the premium speed-up on a
// confirming second tap, and its closing when the catch is in.

#include "game/UI/Floating/ProcessPanelsFixture.h"

#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/FishProcessPanel.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/TextFormatting.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class FishProcessPanelTest : public test::ProcessPanelsFixture {
protected:
    FishProcessPanel* Open(int id)
    {
        return dynamic_cast<FishProcessPanel*>(Manager->OpenVariablePanel(PanelType::FishProcess, Shown(id), true));
    }
};

TEST_F(FishProcessPanelTest, WithoutAPremiumSkinThePanelShowsTheEntityAndNeitherUseTimerNorBonus)
{
    Plant(FIELD_A);
    FishProcessPanel* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fieldName->GetText(), Shown(FIELD_A).UserMapObject->Entity->Name());
    EXPECT_FALSE(Shows(&panel->fieldLifeTimerText->GetGameObject()));
    EXPECT_FALSE(Shows(&panel->buffValue->GetGameObject()));
    EXPECT_EQ(panel->resultContractCountText->GetText(), "+2");
    EXPECT_EQ(panel->growTimerText->GetText(), TextFormatting::GetNumericTime(300, true, true));
    EXPECT_EQ(panel->diamondButton->Text(), "10");

    Later(300);
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels());
}

TEST_F(FishProcessPanelTest, TheSpeedUpTakesASecondTapAndClosesThePanel)
{
    Plant(FIELD_A);
    Give(CRYSTALS, 10);
    FishProcessPanel* panel = Open(FIELD_A);
    ASSERT_NE(panel, nullptr);
    Click(*panel->diamondButton);
    EXPECT_EQ(Held(CRYSTALS), 10);
    Click(*panel->diamondButton);
    EXPECT_EQ(Held(CRYSTALS), 0);
    EXPECT_FALSE(FieldOf(FIELD_A).ProductionModel()->IsAnyRunning());
    EXPECT_TRUE(panel->IsClosing());
}

} // namespace
