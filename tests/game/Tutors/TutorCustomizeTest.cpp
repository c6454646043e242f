// The customisation tutorial: a touchable character under its thought until
// the customisation window opens.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Tutors/TutorCustomize.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts the customisation tutorial on a loaded farm and follows it to its end. While it waits,
// the character stands still and takes taps. Opening an unrelated window changes nothing, and
// opening the customisation window removes the tutorial, sets its flag to 1, drops the thought and
// lets the character wander again.
class TutorCustomizeTest : public FeatureTutorFixture {};

TEST_F(TutorCustomizeTest, CustomizationWaitsWithATouchableCharacterUntilItsWindowOpens)
{
    ShowFarm();
    ASSERT_NE(Player(), nullptr);
    Tutor->AddTutorAndStart(std::make_shared<TutorCustomize>());
    Frames(3);
    EXPECT_EQ(Thought(), "tutor_notif_1");
    ASSERT_NE(Walk(), nullptr);
    EXPECT_FALSE(Walk()->IsRandomMoving());
    EXPECT_TRUE(Player()->IsTouchAvailable()) << "its tap is what the tutorial asks for";

    // Both windows are registered before either is opened, and the unrelated one goes first, so
    // the wait is shown to depend on which window opens.
    RegisterPlainWindows({"CustomizeCharacterWindow", "ShopScreen"});
    Windows->ScreenChange("ShopScreen", RegisteredWindow::AttacherFor("ShopScreen"), nullptr, false, true, std::nullopt, false);
    EXPECT_TRUE(Tutor->TutorsHasType<TutorCustomize>()) << "another window leaves it waiting";
    Windows->ScreenChange("CustomizeCharacterWindow", RegisteredWindow::AttacherFor("CustomizeCharacterWindow"), nullptr,
        false, true, std::nullopt, false);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorCustomize>());
    EXPECT_EQ(Flag("customize_tut"), 1);
    EXPECT_EQ(Tutor->BubbleThoughts(), nullptr);
    EXPECT_TRUE(Walk()->IsRandomMoving());
}

} // namespace
