// The speed-up house's charge panel: a full house shows no timer and no "+1",
// one that is charging shows both, and the charge bar follows the time left.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Core/GameTime.h"
#include "UI/Floating/BoostPanel.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t BOOST_NOW = 1'716'400'000;

class BoostPanelTest : public test::FloatingPanelsFixture {
protected:
    BoostPanelTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return BOOST_NOW; });
        GameTime::SetDirty();
        House = dynamic_cast<UserMapObjectSpeedUpHouse*>(Shown(3).UserMapObject.get());
        House->MaxCount = 3;
        House->OneItemChargeTime = 100;
    }
    ~BoostPanelTest() override { GameTime::Reset(); }

    BoostPanel* Open()
    {
        return Manager->VariablePanelInstance()->OpenPanel<BoostPanel>(PanelType::Boost, &Shown(3), true);
    }

    UserMapObjectSpeedUpHouse* House = nullptr;
};

TEST_F(BoostPanelTest, AFullHouseShowsNoTimerAndNoPlusOne)
{
    House->TimeFull = BOOST_NOW;
    BoostPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtTimer->GetText(), "");
    EXPECT_FALSE(panel->txtPlusOne->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->txtAmount->GetText(), std::to_string(House->CurrentCountWithItem()) + "/3");
}

TEST_F(BoostPanelTest, AChargingHouseShowsTheTimeToTheNextChargeAndFillsTheBar)
{
    House->TimeFull = BOOST_NOW + 150;
    ASSERT_FALSE(House->IsFull());
    BoostPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::int64_t left = House->TimeLeft();
    EXPECT_NE(panel->txtTimer->GetText(), "");
    EXPECT_TRUE(panel->txtPlusOne->GetGameObject().ActiveSelf());
    EXPECT_NEAR(panel->slider->Value(), 1.0f - static_cast<float>(left) / 100.0f, 1e-4f);
}

} // namespace
