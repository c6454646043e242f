// The idle hints on a story island: the obstacle at the end of the clouded
// road gets a tappable hand that a tap removes, an energy chest comes next,
// and with nothing to clear the hand goes to the home button; a quit while the
// tappable hand shows.

#include "game/Map/IdleIslandFixture.h"

#include "Core/Controllers/IdleController.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"

#include "engine/core/TweenRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// 50 * 16 + 25 is 825 frames, or 16.5 seconds at fifty frames a second: half a second past the
// sixteenth.
constexpr int IDLE_ISLAND_FRAMES = 50 * 16 + 25;

class IdleControllerIslandTest : public test::IdleIslandFixture {
protected:
    // The chest has an energy count of 0 and drops one milk, so what makes it an energy chest here
    // is the model id of the item inside it.
    IdleControllerIslandTest()
    {
        // The milk of the fixture's catalogue stands in for the island's energy item.
        Game::Static->Items->Get(MILK)->ModelId = "island_add_energy";
        auto chest = DefineStory(CHEST, "container");
        chest->EnergyCount = 0;
        chest->OutItems = {{MILK, 1}};
    }
    // This body runs before the members and the base fixture are destroyed, so the controller lets
    // go of its hand while the island still exists.
    ~IdleControllerIslandTest() override { Idle.Free(); }

    // Compares whole lines, so a longer message that merely contains the text does not count.
    bool Logged(const std::string& line) const
    {
        const std::vector<std::string> lines = Log.Texts(engine::LogLevel::Debug);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The hint is logged first and its hand comes a little later; the 20 extra frames leave room
    // for that.
    void UntilIdle()
    {
        Frames(IDLE_ISLAND_FRAMES);
        Frames(20);
    }

    static constexpr int CHEST = 950;

    LogRecord Log;
    IdleController Idle;
};

TEST_F(IdleControllerIslandTest, TheRoadObstacleGetsAHandThatATapRemoves)
{
    ShowIsland();
    Idle.OnLoad();
    ASSERT_TRUE(Idle.IsTimerRunning());
    UntilIdle();
    EXPECT_TRUE(Logged("[IdleController] OnIslandIdle"));
    EXPECT_TRUE(Logged("[IdleController] RemoveObject"));
    // The pointer is kept because the controller forgets the hand on the tap, while the closing
    // hand is still checked afterwards.
    TutorHand* hand = Idle.CurrentHand();
    ASSERT_NE(hand, nullptr);
    MapObject& hedge = *Object(103);
    EXPECT_NE(hedge.GetGameObject().Find("RemoveObject"), nullptr);
    auto* click = hedge.GetMapComponent<MapObjectClickComponent>();
    ASSERT_NE(click, nullptr) << "the obstacle takes the tap";

    click->ClickAction.Invoke();
    EXPECT_EQ(Idle.CurrentHand(), nullptr);
    EXPECT_TRUE(hand->IsClosing());
    EXPECT_EQ(hedge.GetMapComponent<MapObjectClickComponent>(), nullptr) << "the clean-up took the click away";
}

TEST_F(IdleControllerIslandTest, WithoutObstaclesTheNearestFreeEnergyChestComesFirst)
{
    // With no energy left the obstacle is passed over and the search goes on to the chests.
    Energy->Left = 0;
    ShowIsland("[1,950,16,16],[2,950,13,11],[3,950,12,14]");
    // The lock key is what rules chest 3 out, so the hint must land on chest 2.
    Object(3)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("pers");
    Idle.OnLoad();
    UntilIdle();
    EXPECT_TRUE(Logged("[IdleController] OpenEnergyChest"));
    EXPECT_NE(Object(2)->GetGameObject().Find("OpenEnergyChest"), nullptr) << "the nearest chest without a lock key";
    EXPECT_EQ(Object(3)->GetGameObject().Find("OpenEnergyChest"), nullptr);
}

TEST_F(IdleControllerIslandTest, WithNothingToDoTheHandGoesHome)
{
    // This is the island of the first test with its obstacle still there; the missing energy alone
    // turns the hint from the obstacle to the home button.
    Energy->Left = 0;
    ShowIsland();
    Idle.OnLoad();
    UntilIdle();
    EXPECT_TRUE(Logged("[IdleController] OnIslandIdle"));
    EXPECT_TRUE(Logged("[IdleController] Home"));
    EXPECT_FALSE(Logged("[IdleController] RemoveObject"));
}

TEST_F(IdleControllerIslandTest, AQuitWhileTheTappableHandShowsClosesItWithoutAFade)
{
    ShowIsland();
    Idle.OnLoad();
    UntilIdle();
    TutorHand* hand = Idle.CurrentHand();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(Object(103)->GetMapComponent<MapObjectClickComponent>(), nullptr);

    // Stopping comes before Free, as at the end of a run. The count must then still be zero, since
    // a fade begun by closing the hand would show up in it.
    _application.Tweens().Stop();
    EXPECT_NO_THROW(Idle.Free());
    EXPECT_TRUE(hand->IsClosing());
    EXPECT_EQ(_application.Tweens().Count(), 0u) << "closing the hand started no fade";
}

} // namespace
