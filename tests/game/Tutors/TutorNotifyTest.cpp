// The notification tutorial: the settings window that opens while it runs
// pulses its notification button, later ones do not; started off the farm it
// leaves the running list at once.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Tutors/TutorNotify.h"
#include "UI/Screens/Settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class TutorNotifyTest : public FeatureTutorFixture {
protected:
    // The smallest scale the settings window's notification button shows over a second.
    float SmallestNotifyScale()
    {
        auto* window = Windows->ScreenChange<SettingsWindow>();
        EXPECT_NE(window, nullptr);
        engine::RectTransform* button = window != nullptr ? window->NotifyBtnRect() : nullptr;
        EXPECT_NE(button, nullptr);
        float smallest = 1.0f;
        for (int frame = 0; frame < 60 && button != nullptr; ++frame) {
            Frame();
            smallest = std::min(smallest, button->LocalScale().x);
        }
        window->Close();
        Frames(30);
        return smallest;
    }
};

TEST_F(TutorNotifyTest, OnlyTheSettingsWindowOpenedWhileItRunsPulsesAndTheKeyIsWritten)
{
    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorNotify>());
    EXPECT_EQ(Thought(), "tutor_notif_1");
    EXPECT_TRUE(Held());

    EXPECT_LT(SmallestNotifyScale(), 0.95f);
    EXPECT_EQ(Flag("tutor_notif"), 1);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorNotify>());
    EXPECT_FALSE(Held()) << "the character walks again";
    EXPECT_FLOAT_EQ(SmallestNotifyScale(), 1.0f) << "a later settings window stays still";
}

TEST_F(TutorNotifyTest, StartedOffTheFarmItIsDroppedAndCanStartLaterOnTheFarm)
{
    Game::Instance()->GoToUserZoo(nullptr).Done();
    Frames(5);
    Tutor->AddTutorAndStart(std::make_shared<TutorNotify>());
    EXPECT_FALSE(Tutor->TutorsHasType<TutorNotify>()) << "kept without listeners, it would block its class until a restart";

    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorNotify>());
    EXPECT_TRUE(Tutor->TutorsHasType<TutorNotify>());
    Game::Instance()->GoToUserZoo(nullptr).Done();
    Frames(5);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorNotify>()) << "leaving the farm ends it";
}

} // namespace
