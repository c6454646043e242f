// The run's items in their least layout: the pool, patterns leaving the
// screen, boosts and their badges, fish, bonuses, and the contact pass.

#include "SubmarineRunHost.h"

#include "engine/scene/Physics2D.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

namespace {

using submarinetest::PatternItem;
using submarinetest::SubmarineRunHost;

// Checks the life of an item: taken from the pool, placed in a pattern, touched, flown or left
// behind, and given back. The tests place the figure or scroll the container by hand, then call
// the contact pass or the frame update themselves. An item is at rest in the pool, held by a
// pattern or counted as flying, so many checks compare the pool's count with the flying count.
// Flights need ticks to finish, and the battery counter on the window depends on what is still in
// the air.
class SubmarineGameItemsTest : public SubmarineRunHost {
protected:
    // The first middle pattern: placed at x 996 by the run.
    SubmarineGameItemsPattern& FirstPattern() { return *Items->Patterns(false).front().Get(); }

    // The figure's upgraded box grown to cover `size` around the point.
    void FigureOver(engine::Vector3 at, engine::Vector2 size)
    {
        PlaceFigure(at.x, at.y);
        // Both boxes get the size, so the contact is the same whichever of them the figure is
        // using.
        Figure->_upgradedBoxCollider->SetSize(size);
        Figure->_normalBoxCollider->SetSize(size);
    }

    void TickSeconds(float seconds)
    {
        // Part of a frame counts as a whole one, so at least the time asked for passes: 1.32
        // seconds are 27 frames of 0.05.
        const int frames = static_cast<int>(std::ceil(seconds / 0.05f));
        Tick(0.05f, frames);
    }
};

TEST_F(SubmarineGameItemsTest, ThePoolStartsWithItsCountsAndGrowsByOneWhenATypeRunsDry)
{
    Pool->Init(*Controller);
    EXPECT_EQ(Pool->Count("coin"), 50);
    EXPECT_EQ(Pool->Count("fish"), 5);
    EXPECT_EQ(Pool->Count("bonus"), 10);
    EXPECT_EQ(Pool->Count("never_asked"), 0);

    std::vector<SubmarineGameItem*> taken;
    // One more than the 50 at the start, so the last request meets an empty pool.
    for (int i = 0; i < 51; ++i) {
        taken.push_back(Pool->GetItemFromPoolByType("coin", *Templates));
    }
    EXPECT_EQ(std::set<SubmarineGameItem*>(taken.begin(), taken.end()).size(), 51u) << "a 51st coin is made";
    EXPECT_EQ(Pool->Count("coin"), 0);
    // Given back in a changed look, handed out first and reset.
    SubmarineGameItem* first = taken.front();
    first->GetTransform().SetLocalPosition({40, 40, 0});
    first->GetTransform().SetLocalRotation(30);
    first->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    // The items go back in the order they were taken. That puts the altered coin at the front of
    // the queue, so the next request must return it with place, rotation and scale reset.
    for (SubmarineGameItem* item : taken) {
        Pool->AddItemToPool(*item);
    }
    // The additional coin stays in the pool, which is now larger by one.
    EXPECT_EQ(Pool->Count("coin"), 51);
    EXPECT_TRUE(first->IsInPool());
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    SubmarineGameItem* again = Pool->GetItemFromPoolByType("coin", *Templates);
    EXPECT_EQ(again, first) << "first in, first out";
    EXPECT_TRUE(again->IsNormal());
    EXPECT_EQ(again->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(again->GetTransform().LocalRotation(), 0);
    EXPECT_EQ(again->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(Pool->GetItemFromPoolByType("ingredient", *Templates), nullptr) << "a type without a template";
}

TEST_F(SubmarineGameItemsTest, APatternLeavingTheScreenGivesBackOnlyItsUntouchedItems)
{
    AddPattern(1, 300, false, {{"coin", {0, 100}}, {"coin", {100, 100}}, {"coin", {200, 100}}});
    Init();
    SubmarineGameItemsPattern& pattern = FirstPattern();
    ASSERT_EQ(pattern.GetItems().size(), 3u);
    // Comparing addresses shows that both calls return the same list, not two equal ones.
    EXPECT_EQ(&pattern.GetItems(), &pattern.GetItems()) << "kept after the first call";
    SubmarineGameItem* touched = pattern.GetItems()[1];
    // The middle coin is touched without a figure: it is entered among the flying items and its
    // collecting is triggered directly.
    Items->AddToFly(*touched);
    touched->OnTrigger(*Items, nullptr, nullptr, nullptr);
    EXPECT_EQ(touched->GetTransform().Parent(), &Window->GetTransform()) << "it flies over the run window";
    const int resting = Pool->Count("coin");

    // The pattern starts at 996 and is 300 wide, so it ends at 1296 and has left the screen at
    // 1400. Its two resting coins go back at once, the flying one only after its flight.
    View->_scrollContainer->SetLocalPosition({-1400, 0, 0});
    Items->OnEnterFrame();
    EXPECT_EQ(Pool->Count("coin"), resting + 2);
    EXPECT_TRUE(touched->IsCollectAnim());
    Tick(0.05f);
    TickSeconds(1.3f);
    EXPECT_EQ(Pool->Count("coin"), resting + 3) << "the flown coin comes back once its flight is over";
    EXPECT_EQ(Items->GetFlyingCount("coin"), 0);
}

TEST_F(SubmarineGameItemsTest, ABoostGathersItsCoinsInOneBadgeThatCountsUpAndFliesOnce)
{
    // High above the bottom row, whose items are out of the boost's reach.
    Config->BoostRadius = 350;
    // The coins lie 100, 200 and 300 from the boost at the same height, all within its radius of
    // 350.
    AddPattern(1, 900, false, {{"boost", {0, 700}}, {"coin", {100, 700}}, {"coin", {200, 700}}, {"coin", {300, 700}}});
    Init();
    SubmarineGameItemsPattern& pattern = FirstPattern();
    SubmarineGameItem* boost = pattern.GetItems()[0];
    // The figure is only 20 wide and touches the boost alone, so the coins can come only through
    // the boost's reach.
    FigureOver(boost->GetTransform().Position(), {20, 20});
    const std::vector<SubmarineGameItem*> touched = Items->GetIntersectsItems(*Figure);
    ASSERT_EQ(touched.size(), 4u);
    EXPECT_EQ(touched[0], boost);
    auto* badge = PlayerContainer->GetGameObject().GetComponentInChildren<SubmarineGameBoostHelperItem>(true);
    ASSERT_NE(badge, nullptr);
    // The badge is destroyed during the loop below. The handle turns false then, while the plain
    // pointer would go on pointing at a dead object.
    engine::Handle<SubmarineGameBoostHelperItem> alive(badge);

    std::vector<std::string> shown;
    std::vector<int> flying;
    for (int frame = 0; frame < 120 && alive; ++frame) {
        Tick(0.05f);
        // The handle is asked again because the tick just before may have destroyed the badge.
        // Only changes are noted, so a text shown for many frames appears once in the list.
        if (alive && badge->_text != nullptr && (shown.empty() || shown.back() != badge->_text->GetText())
            && !badge->_text->GetText().empty()) {
            shown.push_back(badge->_text->GetText());
        }
        if (flying.empty() || flying.back() != Items->GetFlyingCount("coin")) {
            flying.push_back(Items->GetFlyingCount("coin"));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x1", "x2", "x3"}));
    // The count falls from 3 to 0 without passing 2 or 1, which separate landings would show.
    EXPECT_EQ(flying, (std::vector<int>{3, 0})) << "all three land with the badge's one flight";
    EXPECT_FALSE(alive) << "the badge goes after its flight";
}

// One boost's area holds another; the figure touches everything at once. Each
// item must come out once, or the controller counts it twice.
TEST_F(SubmarineGameItemsTest, ABoostInsideAnothersAreaTakesEachItemOnce)
{
    Config->BoostRadius = 450;
    // The first boost reaches 450 and so holds the second at 400. The second reaches on to 850 and
    // holds both coins, which the first does not.
    AddPattern(1, 1200, false, {{"boost", {0, 700}}, {"boost", {400, 700}}, {"coin", {500, 700}}, {"coin", {600, 700}},
                                   {"fish", {450, 700}}});
    Init();
    SubmarineGameItemsPattern& pattern = FirstPattern();
    const std::vector<SubmarineGameItem*> items = pattern.GetItems();
    const engine::Vector3 first = items[0]->GetTransform().Position();
    // The box is 700 wide around 300, so it covers -50 to 650 from the first boost and touches all
    // five items directly as well.
    FigureOver({first.x + 300, first.y, 0}, {700, 100});
    const std::vector<SubmarineGameItem*> touched = Items->GetIntersectsItems(*Figure);
    EXPECT_EQ(std::set<SubmarineGameItem*>(touched.begin(), touched.end()).size(), touched.size());
    EXPECT_EQ(touched.size(), 5u) << "two boosts, two coins and the fish the figure touched";
    EXPECT_EQ(std::count(touched.begin(), touched.end(), items[4]), 1);
    // The list goes through the controller too, since a repeated item would show there as a third
    // coin or boost.
    for (SubmarineGameItem* item : touched) {
        Controller->AddToCollected(*item);
    }
    EXPECT_EQ(Controller->Collected().at("coin"), 2);
    EXPECT_EQ(Controller->Collected().at("boost"), 2);
}

TEST_F(SubmarineGameItemsTest, FishTakeTheirTwoShapesInTurnAcrossRuns)
{
    // The variant is static and keeps its value from test to test, so the sequence needs a fixed
    // start.
    SubmarineGameFish::CUR_VARIANT = 1;
    std::vector<int> variants;
    auto spawn = [&] {
        Pool->Init(*Controller);
        auto* fish = static_cast<SubmarineGameFish*>(Pool->GetItemFromPoolByType("fish", *Templates));
        fish->SpawnWithConfig(nullptr, *View);
        variants.push_back(fish->_collider1->GetGameObject().ActiveSelf() ? 1 : 2);
        // The box used for contacts has to be that of the shape shown, or the fish would be hit
        // where it is not seen.
        EXPECT_EQ(fish->GetCollisionBounds(), variants.back() == 1 ? fish->_collider1 : fish->_collider2);
        EXPECT_GE(fish->Speed(), Config->FishSpeedX[0]);
        EXPECT_LE(fish->Speed(), Config->FishSpeedX[1]);
    };
    spawn();
    spawn();
    StartOver();
    spawn();
    EXPECT_EQ(variants, (std::vector<int>{1, 2, 1}));
}

// A touched fish flies nowhere: it must still land when it leaves the screen,
// or it stays flying, never returns, and a pause walks it after it is gone.
TEST_F(SubmarineGameItemsTest, ATouchedFishLandsWhenItLeavesTheScreenAndReturnsToThePool)
{
    // The fish at 996 is gone after a scroll of 1200, while the pattern reaches to 3996 and stays.
    // The fish must therefore be returned on its own account and not with its pattern.
    AddPattern(1, 3000, false, {{"fish", {0, 300}}, {"coin", {2900, 300}}});
    Init();
    SubmarineGameItem* fish = FirstPattern().GetItems()[0];
    const int resting = Pool->Count("fish");
    FigureOver(fish->GetTransform().Position(), {20, 20});
    ASSERT_EQ(Items->GetIntersectsItems(*Figure).size(), 1u);
    // A touched fish is counted as flying although it stays where it is.
    EXPECT_EQ(Items->GetFlyingCount("fish"), 1);
    View->_scrollContainer->SetLocalPosition({-1200, 0, 0});
    Items->OnEnterFrame();
    Tick(0.05f);
    EXPECT_EQ(Items->GetFlyingCount("fish"), 0);
    EXPECT_EQ(Pool->Count("fish"), resting + 1);
    EXPECT_TRUE(fish->IsInPool());
    // The pause goes through the items once the fish is back in the pool; the test only has to get
    // through it.
    Controller->SetPause(true);
    Controller->SetPause(false);
}

TEST_F(SubmarineGameItemsTest, ABonusRisesOnceVisibleAndStopsBelowTheSurface)
{
    Init();
    Pool->Init(*Controller);
    auto* bonus = static_cast<SubmarineGameBonus*>(Pool->GetItemFromPoolByType("bonus", FirstPattern().GetGameObject()));
    bonus->GetTransform().SetLocalPosition({100, 200, 0});
    bonus->SpawnWithConfig(&FirstPattern(), *View);
    EXPECT_GE(bonus->Speed(), 4);
    EXPECT_LE(bonus->Speed(), 8);
    const float lowerEdge = View->TopBoxCollider()->Bounds().y;
    // Until OnVisible is called an update moves nothing, so the bonus keeps its height of 200.
    bonus->OnFrameUpdate();
    EXPECT_EQ(bonus->GetTransform().LocalPosition().y, 200) << "not before it has come into view";
    bonus->OnVisible();
    float highest = 0;
    for (int i = 0; i < 400; ++i) {
        bonus->OnFrameUpdate();
        // The highest point of the whole way is kept, so rising too far and coming back would be
        // noticed too.
        highest = std::max(highest, bonus->GetTransform().Position().y);
    }
    EXPECT_NEAR(highest, lowerEdge - SubmarineGameBonus::OFFSET_Y, 1e-3);
    EXPECT_EQ(bonus->Value(), Config->BonusCount);
}

TEST_F(SubmarineGameItemsTest, TheBatteryCounterLeavesOutWhatIsStillFlyingAndNeverGoesBelowZero)
{
    Init();
    SubmarineGameItem* battery = Pool->GetItemFromPoolByType("battery", *Templates);
    battery->Config = Config;
    // The controller adds the battery's charge at once, but the window must not show it until the
    // item has landed.
    Controller->AddToCollected(*battery);
    Items->AddToFly(*battery);
    View->UpdateBatteryCount();
    EXPECT_EQ(Window->Battery(), Config->Battery);
    // Taking the starting charge and one more leaves 0 if a battery is worth 1. Less the one still
    // flying that would be -1, and the window shows 0.
    Controller->IncreaseDecreaseBattery(-Config->Battery - 1);
    View->UpdateBatteryCount();
    EXPECT_EQ(Window->Battery(), 0);
    Items->AfterFlyItems(battery);
    EXPECT_EQ(Window->Battery(), 0);
    Controller->IncreaseDecreaseBattery(5);
    // Even a landing without items refreshes the counter, which takes the 5 over. The vector is
    // written out to choose the overload for lists, as bare braces could also stand for a null
    // item.
    Items->AfterFlyItems(std::vector<SubmarineGameItem*>{});
    EXPECT_EQ(Window->Battery(), 5);
}

} // namespace
