// The timer panel over a growing field and over a building under
// construction: what it shows as the clock moves, the confirming second tap of
// its speed-up, and its closing once the work is done.

#include "game/UI/Floating/ProcessPanelsFixture.h"

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/Floating/MapProgressPanelExtensions.h"
#include "User/Map/UserMapObject.h"
#include "Utils/TextFormatting.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Opens the timer panel over a planted field or a building under construction, moves the clock
// with Later and compares the texts, the slider and the price. The speed-up takes two clicks on
// one button, and the crystals held afterwards show whether it was paid for. Once the clock has
// run out, the tests ask the loader through PanelOpen and no longer touch the panel, which may be
// gone by then.
class MapProcessPanelTest : public test::ProcessPanelsFixture {
protected:
    bool PanelOpen() { return Manager->VariablePanelInstance()->HasOppenedPanels(); }
};

TEST_F(MapProcessPanelTest, AFieldPanelFollowsTheGrowingCropAndClosesOnceItIsRipe)
{
    Plant(FIELD_A);
    MapProcessPanel* panel = Manager->OpenCropsProcessPanel(FieldOf(FIELD_A));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nameText->GetText(), Game::Static->Items->Get(WHEAT)->Name());
    EXPECT_EQ(panel->timeText->GetText(), TextFormatting::GetNumericTime(300, true, true));
    EXPECT_FLOAT_EQ(panel->progressSlider->Value(), 0.0f);
    EXPECT_EQ(panel->Button()->Text(), "10");

    // Half of the crop's 300 seconds: 150 remain, the slider stands at 0.5 and the price falls
    // with the time from 10 to 5.
    Later(150);
    EXPECT_EQ(panel->timeText->GetText(), TextFormatting::GetNumericTime(150, true, true));
    EXPECT_FLOAT_EQ(panel->progressSlider->Value(), 0.5f);
    EXPECT_EQ(panel->Button()->Text(), "5");
    EXPECT_TRUE(PanelOpen());

    Later(150);
    EXPECT_FALSE(PanelOpen()) << "a ripe crop closes its panel";
}

TEST_F(MapProcessPanelTest, TheSpeedUpNeedsAConfirmingSecondTapAndAFinishedCropClosesThePanel)
{
    Plant(FIELD_A);
    // Exactly the full price, so a speed-up that goes through leaves 0 and one made by the first
    // tap would show at once.
    Give(CRYSTALS, 10);
    MapProcessPanel* panel = Manager->OpenCropsProcessPanel(FieldOf(FIELD_A));
    ASSERT_NE(panel, nullptr);
    Click(*panel->Button());
    EXPECT_EQ(Held(CRYSTALS), 10) << "the first tap only arms the button";
    EXPECT_FALSE(panel->IsClosing());

    Click(*panel->Button());
    EXPECT_EQ(Held(CRYSTALS), 0);
    EXPECT_EQ(Commands().back(), "contrendforce");
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(MapProcessPanelTest, ARefusedSpeedUpLeavesThePanelOpen)
{
    Plant(FIELD_A);
    // Three crystals are fewer than the price of 10, so even a confirmed speed-up has to be
    // refused.
    Give(CRYSTALS, 3);
    MapProcessPanel* panel = Manager->OpenCropsProcessPanel(FieldOf(FIELD_A));
    ASSERT_NE(panel, nullptr);
    Click(*panel->Button());
    // The second tap confirms, so the refusal comes from the missing crystals and not from a
    // missing confirmation.
    Click(*panel->Button());
    EXPECT_EQ(Held(CRYSTALS), 3);
    EXPECT_FALSE(panel->IsClosing());
}

TEST_F(MapProcessPanelTest, ABuildingPanelShowsTheBuildTimeInLettersAndItsPriceEvenWhenFree)
{
    UserMapObject& pump = *Shown(PUMP_ID).UserMapObject;
    // The building is put under construction by hand: the level's BuildTime is the whole duration,
    // 100 seconds, while the object's own BuildTime below is the moment it ends. Set to START +
    // 50, it leaves 50 seconds to show.
    pump.Level->BuildTime = 100;
    pump.Level->BuildSpeedUpPrice = ItemCount(CRYSTALS, 10);
    pump.State.SetValue(UserMapObject::STATE_BUILD);
    pump.BuildTime = START + 50;
    MapProcessPanel* panel = Manager->OpenBuildingBuildPanel(Shown(PUMP_ID));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nameText->GetText(), pump.Entity->Name());
    EXPECT_EQ(panel->timeText->GetText(), TextFormatting::GetCharNumericTime(50, true, -1, false, false));
    // Progress and price are taken from the model, so the test checks that the panel passes them
    // on and not how they are worked out.
    EXPECT_FLOAT_EQ(panel->progressSlider->Value(), static_cast<float>(pump.GetBuildTimeProgress()) / 100.0f);
    EXPECT_EQ(panel->Button()->Text(), std::to_string(pump.GetMoney2ForBuildSpeedUp()));

    // The flag changes while the panel is open, and the refresh a second later has to bring the
    // new price.
    pump.Level->FreeBuildSpeedUp = true;
    Later(1);
    EXPECT_EQ(panel->Button()->Text(), "0") << "a building's price starts below 0, so 0 is written";

    // With the second already passed this makes 50, the moment the construction ends and the panel
    // closes by itself.
    Later(49);
    EXPECT_FALSE(PanelOpen());
}

} // namespace
