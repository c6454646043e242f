// The build panel over a building under construction: the free speed-up, the
// premium one with its confirming second tap, the advert buttons, and the
// count-down after a watched advert, stepped on the fake clock with input
// locked meanwhile.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/BuildProcessPanel.h"
#include "User/Map/UserMapObject.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::int64_t BUILD_NOW = 1'716'400'000;
constexpr int BUILD_CRYSTALS = 2;

// The tests share one building, object 1, a pinned clock and a real Locker. Time left on the
// building changes only when a test or the panel changes it, while the count-down animation moves
// with the frames.
class BuildProcessPanelTest : public test::FloatingPanelsFixture {
protected:
    BuildProcessPanelTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return BUILD_NOW; });
        GameTime::SetDirty();
        // The count-down locks input through Game::Locker, so a locker has to be in place before a
        // panel can animate. The destructor clears the global again.
        auto& locker = engine::GameObject::Create("Locker").AddComponent<Locker>();
        Game::Locker = &locker;
        Model = Shown(1).UserMapObject.get();
        // A full build of 100 seconds costs 10 crystals. The tests rely on the price falling with
        // the time left: 50 seconds cost 5.
        Model->Level->BuildTime = 100;
        Model->Level->BuildSpeedUpPrice = ItemCount(BUILD_CRYSTALS, 10);
    }
    ~BuildProcessPanelTest() override
    {
        Game::Locker = nullptr;
        GameTime::Reset();
    }

    // Under construction with that many seconds left.
    void Building(std::int64_t left)
    {
        // The model counts as under construction only in this state. Its BuildTime is the moment
        // the build ends, unlike the level's BuildTime, which is a duration.
        Model->State.SetValue(UserMapObject::STATE_BUILD);
        Model->BuildTime = BUILD_NOW + left;
    }
    BuildProcessPanel* Open()
    {
        // A refused panel comes back as null, and the cast passes null through, so callers can
        // test for it.
        return dynamic_cast<BuildProcessPanel*>(Manager->OpenBuildingBuildNewPanel(Shown(1)));
    }
    // Sends the click straight into the button's stream, with no pointer or hit test, so it works
    // wherever the button is drawn.
    static void Click(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // A missing node counts as hidden. Only the node's own flag is read, so a hidden parent does
    // not make it false.
    static bool Shows(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    static int Crystals() { return Game::User->Items->GetCount(BUILD_CRYSTALS, false, 1); }

    UserMapObject* Model = nullptr;
};

TEST_F(BuildProcessPanelTest, AFreeSpeedUpActsOnOneTapWithoutIconOrAdvertButtons)
{
    // An advert is configured as well, so the hidden advert row and button show that the free
    // speed-up takes precedence over it.
    Model->Level->FreeBuildSpeedUp = true;
    Model->Level->BuildSpeedUpAdvId = 7;
    Model->Level->BuildSpeedUpAdvTime = 30;
    Building(50);
    BuildProcessPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->diamondButton->Text(), Game::Localize("free_btn"));
    EXPECT_FALSE(Shows(&panel->diamondButton->Icon()->GetGameObject()));
    EXPECT_FALSE(Shows(panel->advRow.Get()));
    EXPECT_FALSE(Shows(&panel->advInstantButton->GetGameObject()));
    EXPECT_EQ(panel->buildTimerText->GetText(), TextFormatting::GetNumericTime(50, true, true));

    Click(*panel->diamondButton);
    EXPECT_FALSE(Model->IsUnderConstruction());
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(BuildProcessPanelTest, APremiumSpeedUpNeedsASecondTapAndClosesTheBuildPanelEvenWhenShort)
{
    // Half of the 100 seconds remain, so the price is 5 while the player is given only 3 crystals.
    Building(50);
    Game::User->Items->AddItems({ItemCount(BUILD_CRYSTALS, 3)}, 1);
    BuildProcessPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->diamondButton->Text(), "5");
    EXPECT_TRUE(Shows(&panel->diamondButton->Icon()->GetGameObject()));
    Click(*panel->diamondButton);
    EXPECT_FALSE(panel->IsClosing()) << "the first tap only arms the button";
    Click(*panel->diamondButton);
    EXPECT_TRUE(panel->IsClosing());
    EXPECT_TRUE(Model->IsUnderConstruction()) << "three crystals do not pay five";
    // The object's flag is checked only after a frame, since closing may finish later than the
    // tap.
    Frame();
    EXPECT_FALSE(Shown(1).BuildPanelOpenned);

    // The failed attempt took nothing: 3 and 10 make 13, and paying 5 leaves the 8 checked below.
    Game::User->Items->AddItems({ItemCount(BUILD_CRYSTALS, 10)}, 1);
    panel = Open();
    Click(*panel->diamondButton);
    Click(*panel->diamondButton);
    EXPECT_FALSE(Model->IsUnderConstruction());
    EXPECT_EQ(Crystals(), 8);
}

TEST_F(BuildProcessPanelTest, AnUnsuitableObjectGetsNoPanel)
{
    // Building was not called, so the object is not in the build state.
    BuildProcessPanel* panel = Open();
    EXPECT_EQ(panel, nullptr) << "built already";
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels());
}

TEST_F(BuildProcessPanelTest, AfterAnAdvertThePanelReopensAndCountsDownInTwoSecondsWithInputLocked)
{
    Model->Level->BuildSpeedUpAdvTime = 30;
    Building(50);
    Open();
    AdOptions watched;
    // The advert cuts 30 of the 50 seconds. The model drops to 20 at once, and only the displayed
    // time runs down to it.
    BuildProcessPanel::AfterAdvert(Manager, Shown(1), 30, watched);
    auto* panel = dynamic_cast<BuildProcessPanel*>(Manager->VariablePanelInstance()->CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Model->BuildTimeLeft(), 20);
    EXPECT_TRUE(Shown(1).BuildPanelOpenned);
    EXPECT_TRUE(panel->IsAnim());
    EXPECT_TRUE(Game::Locker->IsLockedByKey(BuildProcessPanel::LOCK_KEY));

    // The display runs from 50 to 18, two seconds below the new 20, as the animation itself takes
    // two seconds. Halfway between them is 34.
    Frames(50); // halfway through the 2 s, the quartic curve is halfway too
    EXPECT_EQ(panel->buildTimerText->GetText(), TextFormatting::GetNumericTime(34, true, true));
    // Together with the 50 before, this makes 101 frames. A hundred cover the two seconds, and one
    // more steps past the end so that the lock is released.
    Frames(51);
    EXPECT_FALSE(panel->IsAnim());
    EXPECT_FALSE(Game::Locker->IsLockedByKey(BuildProcessPanel::LOCK_KEY));
    EXPECT_EQ(panel->buildTimerText->GetText(), TextFormatting::GetNumericTime(18, true, true))
        << "it stops two seconds short of the new time";
}

TEST_F(BuildProcessPanelTest, ACountDownNeverAimsBelowZeroAndACutThatFinishesTheBuildShowsNoCountDown)
{
    // Cutting 49 of 50 leaves 1 second, and two less would be -1, so the display must stop at 0.
    Model->Level->BuildSpeedUpAdvTime = 49;
    Building(50);
    Open();
    BuildProcessPanel::AfterAdvert(Manager, Shown(1), 49, AdOptions());
    auto* panel = dynamic_cast<BuildProcessPanel*>(Manager->VariablePanelInstance()->CurrentPanel());
    ASSERT_NE(panel, nullptr);
    Frames(101);
    EXPECT_EQ(panel->buildTimerText->GetText(), TextFormatting::GetNumericTime(0, true, true));
    EXPECT_FALSE(Game::Locker->IsLocked());

    // Now the cut of 60 exceeds the 50 seconds left, so the build is over and there is nothing to
    // count down.
    Model->Level->BuildSpeedUpAdvTime = 60;
    Building(50);
    // The panel from the first half must be closed first, or the last check could not tell it from
    // a reopened one.
    Manager->VariablePanelInstance()->CloseAll();
    BuildProcessPanel::AfterAdvert(Manager, Shown(1), 60, AdOptions());
    // Either outcome passes: the build state has been left, or the state remains with no time
    // left.
    EXPECT_FALSE(Model->IsUnderConstruction() && Model->BuildTimeLeft() > 0);
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels()) << "no reopening for a finished build";
}

TEST_F(BuildProcessPanelTest, ClosingDuringTheCountDownReleasesTheLock)
{
    Model->Level->BuildSpeedUpAdvTime = 30;
    Building(50);
    BuildProcessPanel* panel = Open();
    // Starts the same 50 to 18 run directly, without an advert. The lock must be held at once,
    // before any frame.
    panel->StartAnim(50, 18);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(BuildProcessPanel::LOCK_KEY));
    // No frame of the run has passed, so the lock can only be released by the closing and not by
    // the animation's end. Checking IsLocked without a key shows that no other lock remains
    // either.
    Manager->VariablePanelInstance()->CloseAll();
    Frame();
    EXPECT_FALSE(Game::Locker->IsLocked());
}

} // namespace
