// Reward flights over the built HUD: they land on the HUD's own counters,
// which ride on the top layer while their items fly, and a teardown in flight
// loses nothing.

#include "game/UI/HUD/HudFixture.h"

#include "Core/BasePrefabs.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"
#include "User/UserItems.h"

#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The player's counts already include a reward when it is dropped: a drop takes the amount off at
// once and the landing gives it back, so a finished flight ends at the starting 100 or 40. The
// camera, the view template and the counts are in place before HudInit builds the counters.
class HudDropsTest : public test::HudFixture {
protected:
    HudDropsTest()
    {
        MakeFlightViews();
        SetCount(COINS, 100);
        SetCount(CRYSTALS, 40);
        Hud->HudInit();
        Frame();
    }

    static int Count(int id) { return Game::User->Items->Get(id, 1); }
    // The sum of both axis distances, which is never less than the straight line: 3 across and 4
    // up give 7, not 5. A bound on it therefore bounds the real distance too.
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
};

TEST_F(HudDropsTest, CoinsLandOnTheCoinCounterWhichRidesOnTopWhileTheyFly)
{
    ASSERT_TRUE(Hud->Content->money1 && Hud->Content->Money1Icon);
    const Money1Display& coins = *Hud->Content->money1;
    // Read before the drop, while the counter still rests in its own place.
    const engine::Vector3 target = Hud->Content->Money1Icon->GetTransform().Position();

    Hud->DropController().DropItems(ItemCount(COINS, 30), engine::Vector3{10, 10, 0}, false);
    EXPECT_EQ(Label(coins.textField), "70") << "the flying coins are off the count";
    EXPECT_TRUE(coins.IsOnTop());
    EXPECT_FALSE(Hud->Content->money2->IsOnTop()) << "only the counter of the flying item rides on top";

    engine::GameObject* view = nullptr;
    // The lifted counter shares this layer with the flight, so the view is told apart by its
    // component.
    for (engine::GameObject* child : Hud->hudTopLayer->Children()) {
        if (child->GetComponent<ItemCountViewWithName>() != nullptr) {
            view = child;
        }
    }
    ASSERT_NE(view, nullptr) << "the flight is on the HUD's top layer";
    // Starts huge, so the distance check fails if the loop below never runs.
    float lastDistance = 1e9f;
    // The position is read before each frame, so the last value is from just before the landing
    // and the view is not touched once the coins are credited. The limit of 200 frames ends a
    // flight that never lands.
    for (int frame = 0; frame < 200 && Count(COINS) != 100; ++frame) {
        lastDistance = Distance(view->GetTransform().Position(), target);
        Frame();
    }
    EXPECT_EQ(Count(COINS), 100);
    EXPECT_LT(lastDistance, 40.0f) << "the coins are credited where the coin counter is";
    EXPECT_EQ(Label(coins.textField), "100");
    EXPECT_FALSE(coins.IsOnTop());
}

TEST_F(HudDropsTest, ExperienceAndCrystalsAimAtTheirOwnIcons)
{
    const DropController& drops = Hud->DropController();
    const struct {
        int item;
        engine::Handle<engine::GameObject> icon;
    } cases[] = {{COINS, Hud->Content->Money1Icon}, {CRYSTALS, Hud->Content->Money2Icon},
        {EXP, Hud->Content->ExpIcon}, {4, Hud->Content->SiloAndShed}};
    // Item 4, the egg, stands for goods without a counter of their own: it aims at the storage
    // group.
    for (const auto& c : cases) {
        ASSERT_TRUE(c.icon) << c.item;
        EXPECT_EQ(drops.GetTargetPosition(*ItemOf(c.item)), c.icon->GetTransform().Position()) << c.item;
    }
}

TEST_F(HudDropsTest, TearingTheContentDownInFlightCreditsWhatWasHeldBack)
{
    Hud->DropController().DropItems(ItemCount(COINS, 30), engine::Vector3{10, 10, 0});
    Hud->DropController().DropItems(ItemCount(CRYSTALS, 5), engine::Vector3{10, 10, 0});
    ASSERT_EQ(Count(COINS), 70);
    // No frame has passed since the drops, so both flights are still in the air, with 30 coins and
    // 5 crystals held back. The teardown itself has to credit them.
    Hud->DestroyContent();
    EXPECT_EQ(Count(COINS), 100);
    EXPECT_EQ(Count(CRYSTALS), 40);
    EXPECT_TRUE(Hud->DropController().floatingItems.empty());
}

} // namespace
